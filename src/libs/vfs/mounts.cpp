/*
 * Turns a path of the repository into places in the storage of its mounts. The path is resolved
 * against a directory handle, each mount that covers it gives one candidate, highest first, and
 * the kinds of the candidates decide the outcome. Reading takes the first file found, while
 * writing may choose a higher mount and make the directories that it lacks. The results point into
 * the repository's mount list, so they hold only while the lock keeps those mounts in place.
 */
#include "libs/vfs/mounts.h"

#include "libs/vfs/failure.h"
#include "libs/vfs/paths.h"

#include <fcntl.h>

namespace ovn::vfs {
namespace {

constexpr mode_t kNewDirectoryMode = 0777;

/// What a walk down the mounts met, up to the first one that holds the file.
struct Search {
    std::optional<Location> file;
    std::optional<Location> firstWritable;
    const uio_MountHandle* firstWithParent = nullptr;
};

// The walk ends at the first file, so firstWritable is that file's mount or one above it. A file
// written to a lower mount would stay hidden.
std::optional<Search> SearchMounts(const std::vector<Location>& locations, bool forWriting)
{
    Search search;
    for (const Location& location : locations) {
        const EntryKind kind = location.kind();
        if (kind == EntryKind::Directory)
            return NoResult(EISDIR);
        if (kind == EntryKind::BelowFile)
            return NoResult(ENOTDIR);
        if (forWriting && !search.firstWritable && !location.mount->readOnly)
            search.firstWritable = location;
        if (kind == EntryKind::File) {
            search.file = location;
            break;
        }
        // A new file needs its parent directory in some mount, even a read-only one.
        if (forWriting && !search.firstWithParent &&
            location.root().kindOf(std::string(ParentPath(location.path))) == EntryKind::Directory)
            search.firstWithParent = location.mount;
    }
    return search;
}

bool PrepareParents(const Location& file, MissingDirectories missing)
{
    std::string directory = file.mount->directory;
    // With the mount's directory "home/u" and the file "home/u/a/b/c", rest is "a/b", so the loop
    // makes "home/u/a" and then "home/u/a/b".
    std::string_view rest = PathBelow(directory, ParentPath(file.path)).value_or("");
    if (!rest.empty() && missing == MissingDirectories::Fail)
        return Refuse(ENOENT);
    while (!rest.empty()) {
        directory = joinPaths(directory, TakePathComponent(rest));
        // ENOSYS comes from a type that cannot make directories, and is reported as an I/O error.
        if (file.root().kindOf(directory) != EntryKind::Directory &&
            !file.root().makeDirectory(directory, kNewDirectoryMode))
            return Refuse(errno == ENOSYS ? EIO : errno);
    }
    return true;
}

std::optional<FileAccess> WriteAccess(const Search& search, int flags, MissingDirectories missing)
{
    if (search.file && (flags & O_CREAT) && (flags & O_EXCL))
        return NoResult(EEXIST);
    if (!search.file && !(search.firstWithParent && (flags & O_CREAT)))
        return NoResult(ENOENT);
    if (!search.firstWritable)
        return NoResult(EPERM);

    const Location& write = *search.firstWritable;
    // The holder is known to have the parent directory, so only another mount needs preparing.
    const uio_MountHandle* holder = search.file ? search.file->mount : search.firstWithParent;
    if (holder != write.mount && !PrepareParents(write, missing))
        return std::nullopt;
    return FileAccess{.read = search.file.value_or(write), .write = write};
}

} // namespace

std::vector<Location> CoveringLocations(const uio_Repository& repository, std::string_view path)
{
    std::vector<Location> locations;
    for (const uio_MountHandle& mount : repository.mounts) {
        // A mount of "usr/share" at "content" turns "content/a" into "usr/share/a".
        if (const auto rest = PathBelow(mount.mountPoint, path))
            locations.push_back({.mount = &mount, .path = joinPaths(mount.directory, *rest)});
    }
    return locations;
}

std::optional<std::vector<Location>> uio_getPathPhysicalDirs(const uio_DirHandle& dir,
                                                             std::string_view path)
{
    const auto resolved = uio_resolvePath(dir, path);
    if (!resolved)
        return std::nullopt;
    std::vector<Location> directories;
    for (Location& location : CoveringLocations(*dir.repository, *resolved)) {
        // Missing entries are skipped, but a file hides the directories of lower mounts. No
        // directory at all gives an empty list, not a failure.
        const EntryKind kind = location.kind();
        if (kind == EntryKind::Directory)
            directories.push_back(std::move(location));
        else if (kind != EntryKind::Missing)
            break;
    }
    return directories;
}

std::optional<FileAccess> uio_getPhysicalAccess(const uio_DirHandle& dir, std::string_view path,
                                                int flags, MissingDirectories missing)
{
    const auto resolved = uio_resolvePath(dir, path);
    if (!resolved)
        return std::nullopt;
    const bool forWriting = (flags & O_ACCMODE) != O_RDONLY;
    auto search = SearchMounts(CoveringLocations(*dir.repository, *resolved), forWriting);
    if (!search)
        return std::nullopt;
    if (forWriting)
        return WriteAccess(*search, flags, missing);
    if (!search->file)
        return NoResult(ENOENT);
    return FileAccess{.read = std::move(*search->file)};
}

} // namespace ovn::vfs
