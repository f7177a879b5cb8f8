// Unbuffered files and directory operations, in the manner of the host's own calls and with its
// flags (O_RDONLY, SEEK_SET and so on), and whole files in one call.

#pragma once

#include "libs/bytes/byte_order.h"
#include "libs/vfs/repository.h"

#include <sys/stat.h>

#include <vector>

namespace ovn {

using uio_Stat = struct stat;

/// An open file, as a file system type implements it. Callers use the functions below.
class uio_Handle {
public:
    virtual ~uio_Handle() = default;

    virtual std::optional<std::size_t> read(std::span<std::uint8_t> buffer) = 0;
    virtual std::optional<std::int64_t> seek(std::int64_t offset, int whence) = 0;
    virtual std::optional<uio_Stat> status() = 0;

    /// These two fail with ENOSYS unless the type can write.
    virtual std::optional<std::size_t> write(ByteSpan bytes);
    virtual bool commit(); ///< Puts what was written on the disk, and closes the file.
};

/// Closes the file when it goes.
using HandlePtr = std::unique_ptr<uio_Handle>;

/// A file that is opened for writing but lies in a lower mount is first copied into the highest
/// writable mount above it.
HandlePtr uio_open(const uio_DirHandle& dir, std::string_view path, int flags, mode_t mode = 0);

/// The number of bytes read: 0 at the end of the file.
std::optional<std::size_t> uio_read(uio_Handle& file, std::span<std::uint8_t> buffer);
std::optional<std::size_t> uio_write(uio_Handle& file, ByteSpan bytes);

/// The new position.
std::optional<std::int64_t> uio_lseek(uio_Handle& file, std::int64_t offset, int whence);

std::optional<uio_Stat> uio_fstat(uio_Handle& file);
std::optional<uio_Stat> uio_stat(const uio_DirHandle& dir, std::string_view path);
bool uio_isDirectory(const uio_DirHandle& dir, std::string_view path);

/// Not supported: always fails with ENOSYS.
bool uio_access(const uio_DirHandle& dir, std::string_view path, int mode);

bool uio_mkdir(const uio_DirHandle& dir, std::string_view path, mode_t mode);

/// These two remove the entry from every mount that holds it.
bool uio_rmdir(const uio_DirHandle& dir, std::string_view path);
bool uio_unlink(const uio_DirHandle& dir, std::string_view path);

/// Moves a file within one mount. The target must not exist.
bool uio_rename(const uio_DirHandle& oldDir, std::string_view oldPath, const uio_DirHandle& newDir,
                std::string_view newPath);

/// The target must not exist.
bool uio_copyFile(const uio_DirHandle& fromDir, std::string_view fromPath,
                  const uio_DirHandle& toDir, std::string_view toPath);

/// What is left of an open file. Fails with EIO when that is less than the file's size promises.
std::optional<std::vector<std::uint8_t>> uio_readToEnd(uio_Handle& file);

/// All of a file.
std::optional<std::vector<std::uint8_t>> uio_readFile(const uio_DirHandle& dir,
                                                      std::string_view path);

/// Makes or replaces a file in one step: after a full disk or a crash it holds either all of
/// `contents` or what it held before. Everything the player would miss is saved this way.
[[nodiscard]] bool uio_replaceFile(const uio_DirHandle& dir, std::string_view path,
                                   ByteSpan contents);

} // namespace ovn
