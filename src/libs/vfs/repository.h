// The virtual file system's name space: host directories and archives laid over one another, so
// that a file in a higher mount hides the same file in a lower one.
//
// Throughout libs/vfs a call that fails gives false, null or nothing and sets errno. Any thread may
// call in, each with open files of its own.

#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ovn {

struct uio_Repository;
struct uio_MountHandle;

/// A directory of a repository; every file is named by one of these and a path relative to it.
/// It is a plain value that needs no closing. Every call on a default-made one fails.
struct uio_DirHandle {
    std::shared_ptr<uio_Repository> repository;
    std::string root; ///< What ".." and a leading slash cannot leave; empty for the whole tree.
    std::string path; ///< From `root` on, with no slash at either end.
};

enum class uio_FileSystemID { Any = 0, Stdio = 1, Zip = 2 };

enum class uio_MountPosition { Bottom, Top, Below, Above };

struct uio_MountOptions {
    std::string_view mountPoint = "/";
    uio_FileSystemID type = uio_FileSystemID::Stdio;
    const uio_DirHandle* sourceDir = nullptr; ///< With `sourcePath`, names the archive to mount.
    std::string_view sourcePath;
    std::string_view inPath =
        "/";               ///< A host directory's absolute path, or a folder of the archive.
    bool readOnly = false; ///< Archives must be.
    uio_MountPosition position = uio_MountPosition::Top;
    const uio_MountHandle* relative = nullptr; ///< For Below and Above only.
};

enum class uio_DirRoot { Inherited, Own };

/// Registers, and unregisters, the host and zip file systems.
void uio_init();
void uio_unInit();

std::shared_ptr<uio_Repository> uio_openRepository();

/// Unmounts everything and lets go of the repository.
void uio_closeRepository(std::shared_ptr<uio_Repository>& repository);

/// The handle belongs to the repository and lasts until it is unmounted.
uio_MountHandle* uio_mountDir(uio_Repository& repository, const uio_MountOptions& options);

/// Files that were opened through the mount stay usable.
void uio_unmountDir(uio_MountHandle* mount);
void uio_unmountAllDirs(uio_Repository& repository);

struct uio_Unmounter {
    void operator()(uio_MountHandle* mount) const { uio_unmountDir(mount); }
};

/// A mount that lasts for a scope: `ScopedMount mount(uio_mountDir(...))`.
using ScopedMount = std::unique_ptr<uio_MountHandle, uio_Unmounter>;

uio_FileSystemID uio_getMountFileSystemType(const uio_MountHandle& mount);

/// One line a mount, the highest first.
void uio_printMounts(std::FILE* out, const uio_Repository& repository);

std::optional<uio_DirHandle> uio_openDir(const std::shared_ptr<uio_Repository>& repository,
                                         std::string_view path,
                                         uio_DirRoot root = uio_DirRoot::Inherited);
std::optional<uio_DirHandle> uio_openDirRelative(const uio_DirHandle& dir, std::string_view path,
                                                 uio_DirRoot root = uio_DirRoot::Inherited);

} // namespace ovn
