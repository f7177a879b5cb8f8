// What a file system type implements, and the registry of types.

#pragma once

#include "libs/vfs/file.h"

namespace ovn {

enum class EntryKind {
    Missing,
    BelowFile, ///< A file stands where the path needs a directory.
    File,
    Directory,
};

/// One mounted instance of a type. Paths run from its root, with no slash at either end. Files
/// that it has opened outlive it.
class uio_PRoot {
public:
    virtual ~uio_PRoot() = default;

    virtual EntryKind kindOf(const std::string& path) = 0;
    virtual std::optional<uio_Stat> status(const std::string& path) = 0;
    virtual std::vector<std::string> list(const std::string& directory) = 0;
    virtual HandlePtr open(const std::string& path, int flags, mode_t mode) = 0;

    /// These fail with ENOSYS unless the type can write.
    virtual bool makeDirectory(const std::string& path, mode_t mode);
    virtual bool removeDirectory(const std::string& path);
    virtual bool removeFile(const std::string& path);
    virtual bool rename(const std::string& from, const std::string& to); ///< Replaces `to`.
};

struct uio_FileSystemInfo {
    std::string name;

    /// `archive` is the file to read from, or null.
    std::shared_ptr<uio_PRoot> (*mount)(HandlePtr archive, bool readOnly) = nullptr;
};

/// The id of the new type; Any asks for the first free one from 16 on. Fails with EEXIST when the
/// id is taken.
std::optional<uio_FileSystemID> uio_registerFileSystem(uio_FileSystemID id,
                                                       uio_FileSystemInfo info);
bool uio_unRegisterFileSystem(uio_FileSystemID id);
std::optional<uio_FileSystemInfo> uio_getFileSystemInfo(uio_FileSystemID id);

/// The built-in types.
std::shared_ptr<uio_PRoot> stdio_mount(HandlePtr archive, bool readOnly);
std::shared_ptr<uio_PRoot> zip_mount(HandlePtr archive, bool readOnly);

} // namespace ovn
