// Uncompressed RIFF WAVE files.

#include "libs/log/log.h"
#include "libs/sound/decoders/counted_codec.h"
#include "libs/sound/decoders/media_file.h"

namespace ovn {
namespace {

constexpr ByteOrder kOrder = ByteOrder::Little;
constexpr std::uint16_t kPcmFormatTag = 1;

// What the walk over the chunks collects. The zeros stand for chunks not met yet, and IsPlayable()
// turns them down.
struct WaveHeader {
    std::uint16_t formatTag = 0;
    PcmFormat format{.channels = 0};
    std::uint16_t blockAlign = 0;
    Chunk data;
};

class WaveCodec final : public CountedCodec {
public:
    // IsPlayable() must have accepted the header, because a blockAlign of zero would divide by
    // zero here. Bytes after the last whole frame are left out: 1002 bytes in blocks of four make
    // 250 frames.
    WaveCodec(MediaFile file, const WaveHeader& header)
        : CountedCodec(header.format, header.data.size / header.blockAlign, header.blockAlign),
          file_(std::move(file)), dataOffset_(header.data.offset)
    {
    }

private:
    std::size_t read(std::size_t first, std::span<std::uint8_t> buffer) override
    {
        // A file cut short gives fewer bytes than asked. Just those are swapped, and the result
        // counts the whole frames among them.
        const std::size_t size = file_.read(dataOffset_ + first * stride(), buffer);
        if (format.sampleSize == 2)
            file_.toHostOrder(buffer.first(size));
        return size / stride();
    }

    MediaFile file_;
    std::uint64_t dataOffset_;
};

// Takes note of the two chunks that matter and passes over the others, in whatever order they
// come. If one of them occurs twice, the later one counts. False ends the walk, so an unreadable
// format chunk rejects the whole file.
bool ReadChunk(MediaFile& file, const Chunk& chunk, WaveHeader& header)
{
    // The fields read below take 2 + 2 + 4 + 4 + 2 + 2 bytes. A longer format chunk has its extra
    // bytes ignored.
    constexpr std::size_t kFormatSize = 16;
    if (chunk.id == ChunkId("data", kOrder))
        header.data = chunk;
    if (chunk.id != ChunkId("fmt ", kOrder))
        return true;
    ByteReader in = file.fields(chunk.offset, std::min<std::size_t>(chunk.size, kFormatSize));
    header.formatTag = in.u16();
    header.format.channels = in.u16();
    header.format.rate = in.u32();
    in.u32(); // Bytes a second.
    header.blockAlign = in.u16();
    header.format.sampleSize = in.u16() == 8 ? 1 : 2;
    return in.ok();
}

bool IsPlayable(const WaveHeader& header)
{
    const PcmFormat& format = header.format;
    // An empty data chunk ends up here too, as its size is the same zero as that of a missing one.
    if (header.data.size == 0)
        log_add(LogLevel::Warning, "wava_Open(): bad wave file, no DATA chunk found");
    else if (header.formatTag != kPcmFormatTag)
        log_add(LogLevel::Warning, "wava_Open(): unsupported format %x", header.formatTag);
    else if (format.channels != 1 && format.channels != 2)
        log_add(LogLevel::Warning, "wava_Open(): unsupported number of channels %u",
                format.channels);
    else
        return header.blockAlign != 0 && format.rate != 0;
    return false;
}

} // namespace

CodecPtr wava_Open(const uio_DirHandle& dir, const std::string& name)
{
    MediaFile file(dir, name, kOrder);
    const std::optional<FormHeader> form = file.formHeader();
    if (!form)
        return nullptr;
    if (form->id != ChunkId("RIFF", kOrder) || form->type != ChunkId("WAVE", kOrder)) {
        log_add(LogLevel::Warning, "wava_Open(): not a wave file, ID 0x%08x, Type 0x%08x", form->id,
                form->type);
        return nullptr;
    }
    WaveHeader header;
    const std::optional<std::uint64_t> end =
        file.visitChunks(*form, [&](const Chunk& chunk) { return ReadChunk(file, chunk, header); });
    if (!end || !IsPlayable(header))
        return nullptr;
    // A wrong total is no reason to refuse the sound. With a form size of 40 the end is 48, but a
    // last chunk at 36 with 100 bytes leads to 144.
    if (*end != MediaFile::endOf(*form)) {
        log_add(LogLevel::Warning, "wava_Open(): bad or unsupported wave file, size in header does "
                                   "not match read chunks");
    }
    return std::make_unique<WaveCodec>(std::move(file), header);
}

} // namespace ovn
