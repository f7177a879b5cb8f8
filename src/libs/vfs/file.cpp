/*
 * Turns paths in the repository into places in its mounts and carries out file operations there.
 * The functions that take a path have it resolved to a location to read from, one to write to, or
 * all directories that match, and then call the root of the mount concerned. Those that take an
 * open handle pass the call on under the lock. Failure is false, null or an empty optional with
 * the cause in errno, so the order of calls matters wherever a later one could overwrite that
 * cause.
 */
#include "libs/vfs/file.h"

#include "libs/platform/host_file.h"
#include "libs/vfs/failure.h"
#include "libs/vfs/lock.h"
#include "libs/vfs/mounts.h"
#include "libs/vfs/paths.h"

#include <fcntl.h>

#include <algorithm>

namespace ovn {

using namespace vfs;

namespace {

// O_EXCL makes an existing target an error, so copying never overwrites a file.
constexpr int kNewFile = O_WRONLY | O_CREAT | O_EXCL;
constexpr std::size_t kCopyBufferSize = 65536;

/// A damaged archive can claim any size, so memory is taken only as bytes really arrive.
constexpr std::size_t kLargestRead = std::size_t{4} << 20;

// One write may take only part of the bytes, so the rest is offered again: if 4 of 10 are taken,
// the next turn passes the last 6.
bool WriteAll(uio_Handle& file, ByteSpan bytes)
{
    while (!bytes.empty()) {
        const auto written = file.write(bytes);
        if (!written)
            return false;
        bytes = bytes.subspan(*written);
    }
    return true;
}

bool CopyContents(uio_Handle& from, uio_Handle& to)
{
    std::vector<std::uint8_t> buffer(kCopyBufferSize);
    // A read of 0 bytes is the end of the file and means success; no count at all is a read error,
    // which ends the loop and fails.
    while (const auto count = from.read(buffer)) {
        if (*count == 0)
            return true;
        if (!WriteAll(to, ByteSpan(buffer).first(*count)))
            return false;
    }
    return false;
}

/// Removes a half-written file, and fails for the reason that it was left so.
bool Abandon(uio_PRoot& root, const std::string& path)
{
    // Saved first, as removing the file can change errno.
    const int error = errno;
    root.removeFile(path);
    return Refuse(error);
}

/// A writer that was killed between making its temporary file and renaming it left the file behind.
/// The next replacement in that directory clears such files away, but never another running
/// program's.
void RemoveAbandonedTemporaries(uio_PRoot& root, const std::string& directory)
{
    for (const std::string& name : root.list(directory)) {
        if (HostIsAbandonedTemporaryName(name))
            root.removeFile(joinPaths(directory, name));
    }
}

bool uio_copyFilePhysical(const Location& from, const Location& to)
{
    const HandlePtr source = from.root().open(from.path, O_RDONLY, 0);
    const auto status = source ? source->status() : std::nullopt;
    if (!status)
        return false;
    // The copy keeps only the owner's permissions, so 0644 becomes 0600.
    const HandlePtr target = to.root().open(to.path, kNewFile, status->st_mode & S_IRWXU);
    // Abandon() is reached only when this call made the target. If the open failed because the
    // file existed, that file is left alone.
    return target && (CopyContents(*source, *target) || Abandon(to.root(), to.path));
}

bool RemoveEntry(const Location& entry, EntryKind found, EntryKind wanted)
{
    // Unlinking a directory gives EISDIR, and rmdir on a file gives ENOTDIR.
    if (found != wanted)
        return Refuse(wanted == EntryKind::File ? EISDIR : ENOTDIR);
    if (entry.mount->readOnly)
        return Refuse(EROFS);
    return wanted == EntryKind::File ? entry.root().removeFile(entry.path)
                                     : entry.root().removeDirectory(entry.path);
}

// Looks in each mount's version of the parent directory, because removing only the uppermost entry
// would let one from a lower mount show through.
bool RemoveEverywhere(const uio_DirHandle& dir, std::string_view path, EntryKind wanted)
{
    const auto lock = Lock();
    const std::string_view name = LastPathComponent(path);
    // Only the parent is resolved: "a/b/c" is split into "a/b/" and "c". A path that ends in a
    // slash leaves no name and is refused below.
    const auto parents = uio_getPathPhysicalDirs(dir, path.substr(0, path.size() - name.size()));
    if (!parents || name.empty() || !validPathName(name))
        return Refuse(ENOENT);

    bool removed = false;
    for (const Location& parent : *parents) {
        const Location entry{.mount = parent.mount, .path = joinPaths(parent.path, name)};
        const EntryKind found = entry.kind();
        if (found == EntryKind::Missing)
            continue;
        if (!RemoveEntry(entry, found, wanted))
            return false;
        removed = true;
    }
    return removed || Refuse(ENOENT);
}

} // namespace

HandlePtr uio_open(const uio_DirHandle& dir, std::string_view path, int flags, mode_t mode)
{
    const auto lock = Lock();
    const auto access = uio_getPhysicalAccess(dir, path, flags);
    if (!access)
        return nullptr;
    const auto& [read, write] = *access;
    // No write location means that the file is opened only for reading.
    if (!write.mount)
        return read.root().open(read.path, flags, mode);
    // Different mounts mean that the file must first be copied to where it will be written. With
    // O_TRUNC the old contents would be thrown away at once, so the copy is skipped.
    if (read.mount != write.mount && !(flags & O_TRUNC) && !uio_copyFilePhysical(read, write))
        return nullptr;
    return write.root().open(write.path, flags, mode);
}

std::optional<std::size_t> uio_read(uio_Handle& file, std::span<std::uint8_t> buffer)
{
    const auto lock = Lock();
    return file.read(buffer);
}

std::optional<std::size_t> uio_write(uio_Handle& file, ByteSpan bytes)
{
    const auto lock = Lock();
    return file.write(bytes);
}

std::optional<std::int64_t> uio_lseek(uio_Handle& file, std::int64_t offset, int whence)
{
    const auto lock = Lock();
    return file.seek(offset, whence);
}

std::optional<uio_Stat> uio_fstat(uio_Handle& file)
{
    const auto lock = Lock();
    return file.status();
}

std::optional<uio_Stat> uio_stat(const uio_DirHandle& dir, std::string_view path)
{
    const auto lock = Lock();
    if (const auto access = uio_getPhysicalAccess(dir, path, O_RDONLY))
        return access->read.root().status(access->read.path);
    // Not available as a file, so it may be a directory. Several mounts can hold it, and the
    // status is that of the first one listed.
    const auto directories = uio_getPathPhysicalDirs(dir, path);
    if (!directories || directories->empty())
        return NoResult(ENOENT);
    return directories->front().root().status(directories->front().path);
}

bool uio_isDirectory(const uio_DirHandle& dir, std::string_view path)
{
    const auto status = uio_stat(dir, path);
    return status && S_ISDIR(status->st_mode);
}

bool uio_access(const uio_DirHandle& /*dir*/, std::string_view /*path*/, int /*mode*/)
{
    return Refuse(ENOSYS);
}

bool uio_mkdir(const uio_DirHandle& dir, std::string_view path, mode_t mode)
{
    const auto lock = Lock();
    const auto access = uio_getPhysicalAccess(dir, path, kNewFile);
    // The lookup is made as if for a new file and says EISDIR when a directory has the name; for
    // mkdir that means EEXIST.
    if (!access)
        return Refuse(errno == EISDIR ? EEXIST : errno);
    return access->write.root().makeDirectory(access->write.path, mode);
}

bool uio_rmdir(const uio_DirHandle& dir, std::string_view path)
{
    return RemoveEverywhere(dir, path, EntryKind::Directory);
}

bool uio_unlink(const uio_DirHandle& dir, std::string_view path)
{
    return RemoveEverywhere(dir, path, EntryKind::File);
}

bool uio_rename(const uio_DirHandle& oldDir, std::string_view oldPath, const uio_DirHandle& newDir,
                std::string_view newPath)
{
    const auto lock = Lock();
    const auto from = uio_getPhysicalAccess(oldDir, oldPath, O_RDONLY);
    if (!from)
        return false;
    const auto to = uio_getPhysicalAccess(newDir, newPath, kNewFile, MissingDirectories::Fail);
    if (!to)
        return false;
    // A rename works inside a single mount. For any other move the caller gets EXDEV, as from the
    // host's own rename, and has to copy and remove.
    if (from->read.mount != to->write.mount)
        return Refuse(EXDEV);
    return to->write.root().rename(from->read.path, to->write.path);
}

bool uio_copyFile(const uio_DirHandle& fromDir, std::string_view fromPath,
                  const uio_DirHandle& toDir, std::string_view toPath)
{
    const auto lock = Lock();
    const auto from = uio_getPhysicalAccess(fromDir, fromPath, O_RDONLY);
    // Skipped when the source was not found, so that errno still tells why.
    const auto to = from ? uio_getPhysicalAccess(toDir, toPath, kNewFile) : std::nullopt;
    return from && to && uio_copyFilePhysical(from->read, to->write);
}

// Takes the lock anew for each call, so other threads get a turn between the parts of a large
// file. Nobody else may move this handle's position meanwhile.
std::optional<std::vector<std::uint8_t>> uio_readToEnd(uio_Handle& file)
{
    const auto status = uio_fstat(file);
    const auto position = uio_lseek(file, 0, SEEK_CUR);
    if (!status || !position)
        return std::nullopt;
    // With size 100 and position 40 this is 60; a position past the end gives 0 and so an empty
    // result.
    const auto size = static_cast<std::size_t>(std::max<off_t>(status->st_size - *position, 0));

    std::vector<std::uint8_t> contents;
    for (std::size_t filled = 0; filled < size;) {
        // Grows by at most 4 MiB beyond what has arrived: with full reads, a 10 MiB file takes
        // buffers of 4, 8 and 10 MiB.
        contents.resize(std::min(size, filled + kLargestRead));
        const auto count = uio_read(file, std::span(contents).subspan(filled));
        // A count of 0 here means that the file ended before its stated size, hence EIO; a failed
        // read keeps its own errno.
        if (!count || *count == 0)
            return NoResult(count ? EIO : errno);
        filled += *count;
    }
    return contents;
}

std::optional<std::vector<std::uint8_t>> uio_readFile(const uio_DirHandle& dir,
                                                      std::string_view path)
{
    const HandlePtr file = uio_open(dir, path, O_RDONLY);
    return file ? uio_readToEnd(*file) : std::nullopt;
}

bool uio_replaceFile(const uio_DirHandle& dir, std::string_view path, ByteSpan contents)
{
    auto lock = Lock();
    const auto access = uio_getPhysicalAccess(dir, path, O_WRONLY | O_CREAT);
    if (!access)
        return false;
    // A shared pointer of its own keeps the root alive while the lock is released below, even if
    // the mount goes away.
    const std::shared_ptr<uio_PRoot> root = access->write.mount->root;
    const std::string& target = access->write.path;
    const std::string directory(ParentPath(target));
    RemoveAbandonedTemporaries(*root, directory);
    // In the target's own directory, so that the final step is a plain rename within one root.
    const std::string temporary = joinPaths(directory, HostTemporaryName());
    const HandlePtr file = root->open(temporary, O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    if (!file)
        return false;

    // Nobody else knows this file, and the music must not stall while the disk catches up.
    lock.unlock();
    // The commit must succeed before the rename, or a crash could leave the target's name on
    // contents that never reached the disk.
    const bool written = WriteAll(*file, contents) && file->commit();
    lock.lock();
    // Until the rename the target is untouched, so any failure costs only the temporary file.
    return (written && root->rename(temporary, target)) || Abandon(*root, temporary);
}

} // namespace ovn
