// The "stdio" type: the host's own tree, from "/" on. It remembers nothing, so what other programs
// do to the files shows at once.

#include "libs/platform/host_file.h"
#include "libs/vfs/physical.h"

#include <cerrno>

namespace ovn {
namespace {

// Serves a mount straight from the host's calls: the root puts a slash before each mount path to
// make it absolute, then asks the host anew. Opening gives a handle that owns its HostFile, so the
// handle needs nothing from the root afterwards. When a status call fails, kindOf reads the errno
// it left to tell two kinds of absence apart.
class HostHandle final : public uio_Handle {
public:
    explicit HostHandle(HostFile file) : file_(std::move(file)) {}

    std::optional<std::size_t> read(std::span<std::uint8_t> buffer) override
    {
        return file_.read(buffer);
    }

    std::optional<std::int64_t> seek(std::int64_t offset, int whence) override
    {
        return file_.seek(offset, whence);
    }

    std::optional<std::size_t> write(ByteSpan bytes) override { return file_.write(bytes); }
    std::optional<uio_Stat> status() override { return file_.status(); }
    bool commit() override { return file_.commit(); }

private:
    HostFile file_;
};

// The empty path, which is the root of the mount, becomes "/", and "home/a" becomes "/home/a".
std::string HostPath(const std::string& path)
{
    return '/' + path;
}

class HostRoot final : public uio_PRoot {
public:
    EntryKind kindOf(const std::string& path) override
    {
        const auto found = status(path);
        // This reads errno before another call can change it. With a file at "a", asking for "a/b"
        // gives ENOTDIR and so BelowFile, which ends a search of the mounts; Missing lets the
        // search go on to the next one.
        if (!found)
            return errno == ENOTDIR ? EntryKind::BelowFile : EntryKind::Missing;
        if (S_ISDIR(found->st_mode))
            return EntryKind::Directory;
        // Devices, pipes and sockets count as missing.
        return S_ISREG(found->st_mode) ? EntryKind::File : EntryKind::Missing;
    }

    std::optional<uio_Stat> status(const std::string& path) override
    {
        return HostStat(HostPath(path));
    }

    std::vector<std::string> list(const std::string& directory) override
    {
        return HostListDirectory(HostPath(directory));
    }

    HandlePtr open(const std::string& path, int flags, mode_t mode) override
    {
        auto file = HostFile::Open(HostPath(path), flags, mode);
        return file ? std::make_unique<HostHandle>(std::move(*file)) : nullptr;
    }

    bool makeDirectory(const std::string& path, mode_t mode) override
    {
        return HostMakeDirectory(HostPath(path), mode);
    }

    bool removeDirectory(const std::string& path) override
    {
        return HostRemoveDirectory(HostPath(path));
    }

    bool removeFile(const std::string& path) override { return HostRemoveFile(HostPath(path)); }

    bool rename(const std::string& from, const std::string& to) override
    {
        return HostRename(HostPath(from), HostPath(to));
    }
};

} // namespace

// Neither argument matters here: the mount entry keeps the read-only flag, and WriteAccess goes by
// that.
std::shared_ptr<uio_PRoot> stdio_mount(HandlePtr /*archive*/, bool /*readOnly*/)
{
    return std::make_shared<HostRoot>();
}

} // namespace ovn
