// Mounts the input as an archive, then reads and seeks in whatever it claims to hold.

#include "libs/vfs/paths.h"
#include "libs/vfs/physical.h"

#include <fcntl.h>

#include <algorithm>

namespace ovn {
namespace {

// Serves the input from memory as a file handle, so that zip_mount can read it without touching
// the disk. If the archive is accepted, Visit walks it from the root, asking for the status of
// each path, reading it if it opens as a file, and descending into whatever it lists.
class MemoryFile final : public uio_Handle {
public:
    explicit MemoryFile(ByteSpan bytes) : bytes_(bytes) {}

    std::optional<std::size_t> read(std::span<std::uint8_t> buffer) override
    {
        // A position past the end is cut back to the end, so such a read returns zero bytes.
        const ByteSpan rest = bytes_.subspan(std::min(position_, std::ssize(bytes_)));
        const ByteSpan taken = rest.first(std::min(rest.size(), buffer.size()));
        std::ranges::copy(taken, buffer.begin());
        position_ += std::ssize(taken);
        return taken.size();
    }

    std::optional<std::int64_t> seek(std::int64_t offset, int whence) override
    {
        return position_ = offset + (whence == SEEK_CUR ? position_ : 0);
    }

    std::optional<uio_Stat> status() override { return uio_Stat{.st_size = std::ssize(bytes_)}; }

private:
    ByteSpan bytes_;
    std::int64_t position_ = 0;
};

void Visit(uio_PRoot& root, const std::string& path)
{
    root.status(path);
    if (const HandlePtr file = root.open(path, O_RDONLY, 0)) {
        // Going to the end and then back to the second byte makes the member's reader move
        // backwards before it reads the rest.
        file->seek(-1, SEEK_END);
        file->seek(1, SEEK_SET);
        uio_readToEnd(*file);
    }
    for (const std::string& name : root.list(path))
        Visit(root, joinPaths(path, name));
}

} // namespace
} // namespace ovn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ovn;
    // The handle only refers to the input's bytes, which outlive the mount because root ends with
    // this statement.
    if (const auto root = zip_mount(std::make_unique<MemoryFile>(ByteSpan(data, size)), true))
        Visit(*root, "");
    return 0;
}
