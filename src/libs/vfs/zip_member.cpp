/*
 * Turns one member of an archive into a handle that can be read and sought in. OpenMember has
 * ReadLocalHeader find where the bytes start, then makes a StoredHandle, which passes them
 * through, or a DeflatedHandle, which inflates them with zlib and must pass start() before it is
 * read. Both draw on a RawData, which keeps its own position and seeks the archive before each
 * read, so that several open members can take turns on one archive handle. MemberHandle answers
 * status and seek for both, through the position and moveTo that each supplies.
 */
#include "libs/vfs/zip_member.h"

#include "libs/vfs/failure.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ovn::zip {

using namespace vfs;

namespace {

constexpr std::uint32_t kChunkSize = 65536;
// Negative window bits tell zlib to expect bare deflate data, as zip holds it. With a positive
// value inflate would look for a zlib header and reject the member.
constexpr int kRawDeflate = -MAX_WBITS;

[[noreturn]] void ZlibBroke(const char* message)
{
    std::fputs(message, stderr);
    std::abort();
}

void ReportZlibError(const char* message, const z_stream& stream)
{
    std::fprintf(stderr, "Error: %s\n", message);
    if (stream.msg)
        std::fprintf(stderr, "ZLib reports: %s\n", stream.msg);
}

/// Only a wrong library or a lack of memory can stop a stream from starting.
void ReportStartError(int result, const z_stream& stream)
{
    switch (result) {
    case Z_VERSION_ERROR:
        return ReportZlibError("Incompatible version problem for  decompression.", stream);
    case Z_MEM_ERROR:
        return ReportZlibError("Not enough memory available for  decompression.", stream);
    default:
        ZlibBroke("Fatal: unknown error from inflateInit().\n");
    }
}

/// A damaged member is an error; a result that zlib does not give for data is a fault of ours.
void ReportInflateError(int result, const z_stream& stream)
{
    switch (result) {
    // inflate could make no progress. As read leaves it room for output and refills empty input
    // first, this means that the raw bytes ran out before the deflate stream ended.
    case Z_BUF_ERROR:
        std::fputs("Error: When decompressing: premature end of input file.\n", stderr);
        return;
    case Z_DATA_ERROR:
        return ReportZlibError("Compressed file is corrupted.", stream);
    case Z_NEED_DICT:
        return ReportZlibError("Decompressing requires preset dictionary.", stream);
    case Z_VERSION_ERROR:
        return ReportZlibError("Incompatible version problem for  decompression.", stream);
    case Z_MEM_ERROR:
        return ReportZlibError("Not enough memory available while decompressing.", stream);
    case Z_STREAM_ERROR:
        ZlibBroke("Fatal: internal error using zlib.\n");
    default:
        ZlibBroke("Fatal: unknown error from inflate().\n");
    }
}

/// A member's bytes as they lie in the archive.
class RawData {
public:
    RawData(std::shared_ptr<uio_Handle> archive, std::int64_t start, std::int64_t size)
        : archive_(std::move(archive)), start_(start), size_(size)
    {
    }

    std::optional<std::size_t> read(std::span<std::uint8_t> buffer)
    {
        // Keeps a read inside the member: with size 100, position 90 and a buffer of 64, 10 bytes
        // are wanted. At the end it is 0, which is a successful read of nothing. A failed read
        // leaves the position alone.
        const auto wanted = std::clamp<std::int64_t>(size_ - position_, 0, std::ssize(buffer));
        const auto count = ReadAt(*archive_, start_ + position_, buffer.first(wanted));
        position_ += static_cast<std::int64_t>(count.value_or(0));
        return count;
    }

    void moveTo(std::int64_t position) { position_ = position; }
    [[nodiscard]] std::int64_t position() const { return position_; }

private:
    std::shared_ptr<uio_Handle> archive_;
    std::int64_t start_;
    std::int64_t size_;
    std::int64_t position_ = 0;
};

class MemberHandle : public uio_Handle {
public:
    explicit MemberHandle(const Member& member) : member_(member) {}

    std::optional<uio_Stat> status() final { return member_.status(); }

    std::optional<std::int64_t> seek(std::int64_t offset, int whence) final
    {
        const std::int64_t base = whence == SEEK_CUR ? position() : whence == SEEK_END ? size() : 0;
        // Clamping the offset, not the sum, keeps a huge offset from overflowing. With size 100
        // and position 40, SEEK_CUR by -60 becomes -40 and lands on 0; SEEK_END by 5 stays at 100.
        moveTo(base + std::clamp(offset, -base, size() - base));
        // Asked anew, because a deflated member that fails on the way stops short of the target.
        return position();
    }

protected:
    [[nodiscard]] std::int64_t size() const { return member_.size; }
    [[nodiscard]] virtual std::int64_t position() const = 0;
    virtual void moveTo(std::int64_t target) = 0;

private:
    Member member_;
};

class StoredHandle final : public MemberHandle {
public:
    StoredHandle(const Member& member, RawData data) : MemberHandle(member), data_(std::move(data))
    {
    }

    std::optional<std::size_t> read(std::span<std::uint8_t> buffer) override
    {
        return data_.read(buffer);
    }

private:
    [[nodiscard]] std::int64_t position() const override { return data_.position(); }
    void moveTo(std::int64_t target) override { data_.moveTo(target); }

    RawData data_;
};

class DeflatedHandle final : public MemberHandle {
public:
    DeflatedHandle(const Member& member, RawData data)
        : MemberHandle(member), data_(std::move(data)),
          input_(std::min(member.compressedSize, kChunkSize))
    {
    }

    // zlib's internal state points back to the z_stream it was started with, so a copied stream
    // would not work and would share memory that inflateEnd frees.
    DeflatedHandle(const DeflatedHandle&) = delete;
    DeflatedHandle& operator=(const DeflatedHandle&) = delete;
    // Also runs when start() failed or was not called. The stream then has a null state, and
    // inflateEnd returns without freeing anything.
    ~DeflatedHandle() override { inflateEnd(&stream_); }

    bool start()
    {
        const int result = inflateInit2(&stream_, kRawDeflate);
        if (result != Z_OK)
            ReportStartError(result, stream_);
        return result == Z_OK;
    }

    std::optional<std::size_t> read(std::span<std::uint8_t> buffer) override
    {
        const std::int64_t before = position();
        stream_.next_out = buffer.data();
        // No more than the member's stated size is given out: with size 100 and position 90, a
        // buffer of 4096 gets room for 10 bytes.
        stream_.avail_out = static_cast<uInt>(std::min(std::ssize(buffer), size() - before));
        while (stream_.avail_out > 0) {
            // Input left from an earlier call is used up first. A refill of 0 bytes is no failure
            // here: inflate may still finish from what it holds, or else reports Z_BUF_ERROR.
            if (stream_.avail_in == 0 && !refill())
                return std::nullopt;
            const int result = inflate(&stream_, Z_SYNC_FLUSH);
            if (result == Z_STREAM_END)
                break;
            if (result != Z_OK) {
                ReportInflateError(result, stream_);
                return NoResult(EIO);
            }
        }
        return position() - before;
    }

private:
    [[nodiscard]] std::int64_t position() const override
    {
        // zlib's count of bytes put out is the only record of the position, and inflateReset sets
        // it to 0.
        return static_cast<std::int64_t>(stream_.total_out);
    }

    /// A deflated stream can only be walked forwards, so going back means starting again.
    void moveTo(std::int64_t target) override
    {
        if (target < position()) {
            if (inflateReset(&stream_) != Z_OK)
                ZlibBroke("Fatal: internal error using zlib.\n");
            // The input still waiting belongs to the old place in the stream. It must go, and the
            // raw data return to its start, or the reset stream would begin in the middle.
            stream_.avail_in = 0;
            data_.moveTo(0);
        }
        std::vector<std::uint8_t> skipped;
        while (position() < target) {
            // Skips by inflating into a buffer that is thrown away. From 0 to 150000 takes reads
            // of 65536, 65536 and 18928 bytes.
            skipped.resize(std::min<std::int64_t>(target - position(), kChunkSize));
            const auto count = read(skipped);
            if (!count)
                std::fprintf(stderr, "Warning: Could not read zipped file: %s\n",
                             std::strerror(errno));
            // A stream that ends before the target reads 0 bytes, and without this the loop would
            // not end.
            if (count.value_or(0) == 0)
                return;
        }
    }

    bool refill()
    {
        const auto count = data_.read(input_);
        // inflate moves next_in along as it consumes, so it is set back for each refill. The
        // buffer keeps its size, so the pointer holds between reads.
        stream_.next_in = input_.data();
        stream_.avail_in = static_cast<uInt>(count.value_or(0));
        return count.has_value();
    }

    RawData data_;
    std::vector<std::uint8_t> input_;
    z_stream stream_{};
};

} // namespace

HandlePtr OpenMember(const std::shared_ptr<uio_Handle>& archive, Member& member)
{
    if (!ReadLocalHeader(*archive, member))
        return nullptr;
    const std::int64_t start = member.dataOffset.value_or(0);
    if (member.method == Method::Stored) {
        // The smaller of the two sizes, so that a read passes neither the member's bytes in the
        // archive nor its stated size.
        const std::uint32_t size = std::min(member.compressedSize, member.size);
        return std::make_unique<StoredHandle>(member, RawData(archive, start, size));
    }
    auto handle =
        std::make_unique<DeflatedHandle>(member, RawData(archive, start, member.compressedSize));
    if (!handle->start())
        return NoHandle(EIO);
    return handle;
}

} // namespace ovn::zip
