/*
 * Finds the host path of a file, or makes a temporary copy that has one. The constructor first
 * asks the mounts and copies only when the answer is EXDEV; other failures leave the path empty.
 * The destructor undoes whatever the copying began.
 */
#include "libs/vfs/stdio_access.h"

#include "libs/platform/host_file.h"
#include "libs/vfs/failure.h"
#include "libs/vfs/lock.h"
#include "libs/vfs/mounts.h"
#include "libs/vfs/paths.h"

#include <fcntl.h>

namespace ovn {

using namespace vfs;

namespace {

/// Fails with EXDEV for a file that is not one of the host's own.
std::optional<std::string> HostPathOf(const uio_DirHandle& dir, std::string_view path)
{
    const auto lock = Lock();
    const auto access = uio_getPhysicalAccess(dir, path, O_RDONLY);
    if (!access)
        return std::nullopt;
    if (access->read.mount->type != uio_FileSystemID::Stdio)
        return NoResult(EXDEV);
    return '/' + access->read.path;
}

} // namespace

uio_StdioAccess::uio_StdioAccess(const uio_DirHandle& dir, std::string_view path,
                                 uio_DirHandle tempDir)
    : tempDir_(std::move(tempDir)), hostPath_(HostPathOf(dir, path))
{
    if (hostPath_ || errno != EXDEV)
        return;
    const std::string directory = HostTemporaryName();
    if (!uio_mkdir(tempDir_, directory, S_IRWXU))
        return;
    // Set before copying, so that the destructor also clears up after a failed copy. The file
    // keeps its own name within the new directory.
    copy_ = joinPaths(directory, LastPathComponent(path));
    if (uio_copyFile(dir, path, tempDir_, copy_))
        hostPath_ = HostPathOf(tempDir_, copy_);
}

uio_StdioAccess::~uio_StdioAccess()
{
    if (!copy_.empty()) {
        // The file goes first, since a directory must be empty to be removed.
        uio_unlink(tempDir_, copy_);
        uio_rmdir(tempDir_, ParentPath(copy_));
    }
}

} // namespace ovn
