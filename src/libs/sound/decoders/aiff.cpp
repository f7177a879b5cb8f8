// Uncompressed AIFF files, and AIFC files compressed with SDX2.

#include "libs/log/log.h"
#include "libs/sound/decoders/counted_codec.h"
#include "libs/sound/decoders/media_file.h"

#include <array>
#include <cstdlib>
#include <limits>

namespace ovn {
namespace {

constexpr ByteOrder kOrder = ByteOrder::Big;
constexpr long kLowestRate = 300;
constexpr long kHighestRate = 128000;

// ReadChunk fills this in from two chunks that may come in either order. The zeros matter: a data
// offset that is still 0 at the end tells IsPlayable that there was no SSND chunk.
struct AiffHeader {
    bool isCompressed = false;
    std::uint32_t compression = 0;
    unsigned channels = 0;
    std::uint32_t frames = 0;
    unsigned bits = 0;
    long rate = 0;
    std::uint64_t dataOffset = 0;

    [[nodiscard]] PcmFormat format() const
    {
        // Bits round up to whole bytes, so 12-bit samples take (12 + 7) / 8 = 2 bytes.
        return {.rate = static_cast<std::uint32_t>(rate),
                .channels = channels,
                .sampleSize = (bits + 7) / 8};
    }
};

// CountedCodec keeps the place and asks only for whole frames within the count, so the two readers
// have just to turn a frame number into a file offset. The stride is that of a decoded frame; in
// an SDX2 file a stored frame is half as long.
class AiffCodec final : public CountedCodec {
public:
    AiffCodec(MediaFile file, const AiffHeader& header)
        : CountedCodec(header.format(), header.frames, header.format().frameSize()),
          file_(std::move(file)), dataOffset_(header.dataOffset), isSdx2_(header.isCompressed)
    {
    }

private:
    std::size_t read(std::size_t first, std::span<std::uint8_t> buffer) override
    {
        return isSdx2_ ? readSdx2(first, buffer) : readPlain(first, buffer);
    }

    std::size_t readPlain(std::size_t first, std::span<std::uint8_t> buffer)
    {
        // The file may end early, so only the bytes that were read are converted and counted.
        const std::span samples = buffer.first(file_.read(dataOffset_ + first * stride(), buffer));
        if (format.sampleSize == 2) {
            file_.toHostOrder(samples);
        } else {
            // AIFF keeps 8-bit samples signed, and a stored 0 has to come out as kSilence8.
            for (std::uint8_t& sample : samples)
                sample ^= kSilence8;
        }
        return samples.size() / stride();
    }

    /// A byte is the signed square root of half a sample or, if it is odd, of half the change from
    /// the last one. The bytes are read into the second half of the buffer and expanded in place.
    std::size_t readSdx2(std::size_t first, std::span<std::uint8_t> buffer)
    {
        const std::size_t channels = format.channels;
        // Each code of one byte grows to a sample of two. Sample i is written at byte 2i, while
        // its code lies i bytes past the middle, so writing never overtakes a code that is still
        // unread.
        const std::span codes = buffer.last(buffer.size() / 2);
        const std::size_t frames = file_.read(dataOffset_ + first * channels, codes) / channels;
        for (std::size_t i = 0; i < frames * channels; ++i) {
            const int code = codes[i] < 0x80 ? codes[i] : codes[i] - 0x100;
            std::int16_t& sample = predictors_[i % channels];
            // Multiplying by the absolute value keeps the sign. After a sample of 100, code 10
            // gives 2 * 10 * 10 = 200, and code -3 gives -18 + 100 = 82. The test is against 0
            // because -3 % 2 is -1. A change can pass the 16-bit range, hence the clipping.
            sample = ClipSample(2 * code * std::abs(code) + (code % 2 != 0 ? sample : 0));
            PutSample(&buffer[i * sizeof sample], sample);
        }
        return frames;
    }

    MediaFile file_;
    std::uint64_t dataOffset_;
    bool isSdx2_;
    std::array<std::int16_t, 2> predictors_{}; ///< A seek leaves them as they are.
};

/// The whole part of an 80-bit floating-point number.
long ReadExtended(ByteReader& in)
{
    constexpr int kSignBit = 0x8000;
    constexpr int kExponentOfWholeMantissa = 16413;
    const int signAndExponent = in.u16();
    // Halving the mantissa leaves 31 bits, which a 32-bit long can hold. For 44100 the exponent is
    // 16398, so the shift is 15, and 44100 * 32768 comes back to 44100.
    const long mantissa = in.u32() / 2;
    in.u32(); // Far below the point, for any sample rate.

    const int shift = kExponentOfWholeMantissa - (signAndExponent & ~kSignBit);
    // A number of 2^31 or more becomes the largest 32-bit value, and a tiny one is shifted down to
    // 0. Both then fail the rate limits in IsPlayable, as does a negative one.
    const long value =
        shift < 0 ? std::numeric_limits<std::int32_t>::max() : mantissa >> std::min(shift, 31);
    return (signAndExponent & kSignBit) != 0 ? -value : value;
}

bool ReadChunk(MediaFile& file, const Chunk& chunk, AiffHeader& header)
{
    constexpr std::size_t kCommonSize = 22;
    constexpr std::size_t kSoundHeaderSize = 8;
    if (chunk.id == ChunkId("COMM", kOrder)) {
        // The compression type is the last of the 22 bytes' fields. A shorter chunk lacks it, so
        // no more is asked for than the chunk holds.
        ByteReader in = file.fields(chunk.offset, std::min<std::size_t>(chunk.size, kCommonSize));
        header.channels = in.u16();
        header.frames = in.u32();
        header.bits = in.u16();
        header.rate = ReadExtended(in);
        if (chunk.size >= kCommonSize)
            header.compression = in.u32();
        return in.ok();
    }
    if (chunk.id == ChunkId("SSND", kOrder)) {
        ByteReader in = file.fields(chunk.offset, kSoundHeaderSize);
        header.dataOffset = chunk.offset + kSoundHeaderSize + in.u32();
        return in.ok();
    }
    return true;
}

// Runs once the chunks have been visited. The codec counts on these limits: it has two predictors,
// so no more than two channels, and CountedCodec divides by the rate and the stride.
bool IsPlayable(const AiffHeader& header)
{
    constexpr LogLevel kLevel = LogLevel::Warning;
    const unsigned sampleSize = header.format().sampleSize;
    if (header.frames == 0)
        log_add(kLevel, "aifa_Open(): aiff file has no sound data");
    else if (sampleSize != 1 && sampleSize != 2)
        log_add(kLevel, "aifa_Open(): unsupported sample size %u", sampleSize * 8);
    else if (header.channels != 1 && header.channels != 2)
        log_add(kLevel, "aifa_Open(): unsupported number of channels %u", header.channels);
    else if (header.rate < kLowestRate || header.rate > kHighestRate)
        log_add(kLevel, "aifa_Open(): unsupported sampling rate %ld", header.rate);
    else if (header.dataOffset == 0)
        log_add(kLevel, "aifa_Open(): bad aiff file, no SSND chunk found");
    else if (!header.isCompressed && header.compression != 0)
        log_add(kLevel, "aifa_Open(): unsupported extension 0x%08x", header.compression);
    else if (header.isCompressed && header.compression != ChunkId("SDX2", kOrder))
        log_add(kLevel, "aifa_Open(): unsupported compression 0x%08x", header.compression);
    else if (header.isCompressed && sampleSize != 2)
        log_add(kLevel, "aifa_Open(): unsupported sample size %u for SDX2", header.bits);
    else
        return true;
    return false;
}

} // namespace

CodecPtr aifa_Open(const uio_DirHandle& dir, const std::string& name)
{
    MediaFile file(dir, name, kOrder);
    const std::optional<FormHeader> form = file.formHeader();
    if (!form)
        return nullptr;
    if (form->id != ChunkId("FORM", kOrder)) {
        log_add(LogLevel::Warning, "aifa_Open(): not an aiff file, ID 0x%08x", form->id);
        return nullptr;
    }
    AiffHeader header{.isCompressed = form->type == ChunkId("AIFC", kOrder)};
    if (!header.isCompressed && form->type != ChunkId("AIFF", kOrder)) {
        log_add(LogLevel::Warning, "aifa_Open(): unsupported aiff file, Type 0x%08x", form->type);
        return nullptr;
    }
    const auto readChunk = [&](const Chunk& chunk) { return ReadChunk(file, chunk, header); };
    if (!file.visitChunks(*form, readChunk) || !IsPlayable(header))
        return nullptr;
    return std::make_unique<AiffCodec>(std::move(file), header);
}

} // namespace ovn
