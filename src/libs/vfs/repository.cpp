/*
 * Keeps the ordered list of mounts and opens directory handles in the tree they form. Mounting
 * checks the options, builds the storage root, checks the directory inside it and only then
 * inserts the entry, so a failed mount leaves the list unchanged. Opening a directory resolves the
 * path as text and then asks the mounts whether it is one. The resulting handle stores names and a
 * share of the repository, but no mount, so later changes to the mounts show through it.
 */
#include "libs/vfs/repository.h"

#include "libs/vfs/failure.h"
#include "libs/vfs/lock.h"
#include "libs/vfs/mounts.h"
#include "libs/vfs/paths.h"

#include <fcntl.h>

#include <algorithm>

namespace ovn {

using namespace vfs;

namespace {

using MountList = std::list<uio_MountHandle>;

/// The mount before which a new one goes; nothing when position and relative mount disagree.
std::optional<MountList::iterator> PlaceFor(MountList& mounts, const uio_MountOptions& options)
{
    using enum uio_MountPosition;
    if (options.position == Top || options.position == Bottom) {
        if (options.relative)
            return std::nullopt;
        return options.position == Top ? mounts.begin() : mounts.end();
    }
    // The address is compared, so a null mount or one from another repository is not found and the
    // options are refused.
    const auto relative = std::ranges::find_if(
        mounts, [&](const uio_MountHandle& mount) { return &mount == options.relative; });
    if (relative == mounts.end())
        return std::nullopt;
    // Insertion goes before the returned place. In the list A, B, placing a mount below A returns
    // B and gives A, new, B.
    return options.position == Above ? relative : std::next(relative);
}

std::shared_ptr<uio_PRoot> MountRoot(const uio_MountOptions& options)
{
    // The two sides are equal when just one of directory and path was given; an archive needs both
    // and a host mount neither.
    if ((options.sourceDir != nullptr) == options.sourcePath.empty())
        return NoHandle(EINVAL);
    HandlePtr archive;
    if (options.sourceDir) {
        const int flags = options.readOnly ? O_RDONLY : O_RDWR;
        archive = uio_open(*options.sourceDir, options.sourcePath, flags);
        if (!archive)
            return nullptr;
    }
    // Any is never a registered id, so mounting with it fails with ENODEV.
    const auto type = uio_getFileSystemInfo(options.type);
    return type ? type->mount(std::move(archive), options.readOnly) : nullptr;
}

std::string MountedDirectory(std::string_view inPath)
{
    std::string path(inPath);
    std::ranges::replace(path, '\\', '/');
    std::string directory;
    // Rebuilding by components drops leading, trailing and doubled slashes: "/usr//share/" becomes
    // "usr/share", and "/" becomes the empty path.
    for (std::string_view rest = path; !rest.empty();)
        directory = joinPaths(directory, TakePathComponent(rest));
    return directory;
}

/// The root, a mount point and a place where the ways to two mount points part are directories,
/// whatever the mounts hold.
bool IsJunction(const uio_Repository& repository, std::string_view path)
{
    std::string_view wayOn;
    for (const uio_MountHandle& mount : repository.mounts) {
        auto rest = PathBelow(path, mount.mountPoint);
        if (!rest)
            continue;
        // An empty component means that the path is this mount point. With mounts at "a/b" and
        // "a/c", the path "a" sees "b" and then "c" and is a junction; with "a/b" alone it is not.
        const std::string_view next = TakePathComponent(*rest);
        if (next.empty() || (!wayOn.empty() && next != wayOn))
            return true;
        wayOn = next;
    }
    return path.empty();
}

bool uio_verifyPath(const uio_Repository& repository, std::string_view path)
{
    if (IsJunction(repository, path))
        return true;
    for (const Location& location : CoveringLocations(repository, path)) {
        const EntryKind kind = location.kind();
        // The highest mount that knows the path decides, so a file there hides a directory lower
        // down.
        if (kind != EntryKind::Missing)
            return kind == EntryKind::Directory || Refuse(ENOTDIR);
    }
    return Refuse(ENOENT);
}

} // namespace

std::shared_ptr<uio_Repository> uio_openRepository()
{
    return std::make_shared<uio_Repository>();
}

void uio_closeRepository(std::shared_ptr<uio_Repository>& repository)
{
    // Directory handles can keep the repository alive after this reset, so its mounts are removed
    // explicitly.
    if (repository)
        uio_unmountAllDirs(*repository);
    repository.reset();
}

uio_MountHandle* uio_mountDir(uio_Repository& repository, const uio_MountOptions& options)
{
    const auto lock = Lock();
    const auto place = PlaceFor(repository.mounts, options);
    const std::string_view mountPoint = options.mountPoint;
    // One leading slash is skipped because validPathName would take it for an empty component; "/"
    // becomes the empty path, which is valid.
    if (!place || !validPathName(mountPoint.substr(mountPoint.starts_with('/') ? 1 : 0)))
        return NoHandle(EINVAL);

    std::shared_ptr<uio_PRoot> root = MountRoot(options);
    if (!root)
        return nullptr;
    std::string directory = MountedDirectory(options.inPath);
    if (root->kindOf(directory) != EntryKind::Directory)
        return NoHandle(ENOENT);

    // List entries do not move, so the returned pointer stays good while other mounts come and go.
    return &*repository.mounts.insert(*place, {.repository = &repository,
                                               .mountPoint = std::string(TrimSlashes(mountPoint)),
                                               .type = options.type,
                                               .root = std::move(root),
                                               .directory = std::move(directory),
                                               .readOnly = options.readOnly});
}

// The handle must be a live one, as it leads to its own repository. It is destroyed here and must
// not be used again.
void uio_unmountDir(uio_MountHandle* mount)
{
    const auto lock = Lock();
    mount->repository->mounts.remove_if(
        [mount](const uio_MountHandle& candidate) { return &candidate == mount; });
}

// This ends every handle of the repository, so a ScopedMount for one of them must be gone or
// released first.
void uio_unmountAllDirs(uio_Repository& repository)
{
    const auto lock = Lock();
    repository.mounts.clear();
}

uio_FileSystemID uio_getMountFileSystemType(const uio_MountHandle& mount)
{
    return mount.type;
}

void uio_printMounts(std::FILE* out, const uio_Repository& repository)
{
    const auto lock = Lock();
    for (const uio_MountHandle& mount : repository.mounts) {
        // The type may have been unregistered while the mount lives on, in which case "?" is
        // printed. The lookup locks again, which the recursive mutex allows.
        const auto type = uio_getFileSystemInfo(mount.type);
        std::fprintf(out, "???:%s on /%s type %s (%s)\n", mount.directory.c_str(),
                     mount.mountPoint.c_str(), type ? type->name.c_str() : "?",
                     mount.readOnly ? "ro" : "rw");
    }
}

std::optional<uio_DirHandle> uio_openDir(const std::shared_ptr<uio_Repository>& repository,
                                         std::string_view path, uio_DirRoot root)
{
    return uio_openDirRelative({.repository = repository}, path, root);
}

std::optional<uio_DirHandle> uio_openDirRelative(const uio_DirHandle& dir, std::string_view path,
                                                 uio_DirRoot root)
{
    const auto lock = Lock();
    const auto resolved = uio_resolvePath(dir, path);
    if (!resolved || !uio_verifyPath(*dir.repository, *resolved))
        return std::nullopt;
    // If a handle with root "game" opens "b", Inherited gives root "game" and path "b", while Own
    // gives root "game/b" and an empty path.
    const std::string& newRoot = root == uio_DirRoot::Own ? *resolved : dir.root;
    return uio_DirHandle{.repository = dir.repository,
                         .root = newRoot,
                         .path = std::string(PathBelow(newRoot, *resolved).value_or(""))};
}

} // namespace ovn
