// The inside of a repository, and finding where in its mounts a path is stored. Callers hold the
// file system's lock.

#pragma once

#include "libs/vfs/physical.h"

#include <list>

namespace ovn {

struct uio_MountHandle {
    uio_Repository* repository = nullptr;
    std::string mountPoint;
    uio_FileSystemID type = uio_FileSystemID::Any;
    std::shared_ptr<uio_PRoot> root;
    std::string directory; ///< The one of `root` that shows at the mount point.
    bool readOnly = false;
};

struct uio_Repository {
    /// The highest first. There are only ever a handful, so every lookup simply walks them.
    std::list<uio_MountHandle> mounts;
};

namespace vfs {

/// A path in one mount's storage.
struct Location {
    const uio_MountHandle* mount = nullptr;
    std::string path;

    [[nodiscard]] uio_PRoot& root() const { return *mount->root; }
    [[nodiscard]] EntryKind kind() const { return root().kindOf(path); }
};

/// Where a file is read, and where it may be written. They differ for a file that lies below the
/// highest writable mount.
struct FileAccess {
    Location read;
    Location write;
};

enum class MissingDirectories { Make, Fail };

/// Where a resolved path would be in each mount that covers it, the highest first.
std::vector<Location> CoveringLocations(const uio_Repository& repository, std::string_view path);

/// The directories of that path in the mounts, down to the first mount that has a file in the way.
std::optional<std::vector<Location>> uio_getPathPhysicalDirs(const uio_DirHandle& dir,
                                                             std::string_view path);

/// Finds a file that is to be opened with `flags`; `write` is filled only when they ask for that.
std::optional<FileAccess>
uio_getPhysicalAccess(const uio_DirHandle& dir, std::string_view path, int flags,
                      MissingDirectories missing = MissingDirectories::Make);

} // namespace vfs
} // namespace ovn
