// The two formats that have no file: silence, and a sound that has already been decoded.

#include "libs/sound/decoders/counted_codec.h"

namespace ovn {
namespace {

constexpr PcmFormat kSilenceFormat{.rate = 11025, .channels = 1, .sampleSize = 2};

class SilenceCodec final : public CountedCodec {
public:
    explicit SilenceCodec(float seconds)
        : CountedCodec(kSilenceFormat, FramesInSeconds(seconds, kSilenceFormat),
                       kSilenceFormat.frameSize())
    {
        // The length stays exactly as asked, whatever whole number of frames it came to.
        length = seconds;
    }

private:
    std::size_t read(std::size_t /*first*/, std::span<std::uint8_t> buffer) override
    {
        // Zero is the midpoint of signed 16-bit samples, so zero bytes are silence in either byte
        // order.
        std::ranges::fill(buffer, 0);
        return buffer.size() / stride();
    }
};

class BufferCodec final : public CountedCodec {
public:
    // The base is built before sound_, so the size is taken before the vector is moved away. A
    // last partial frame is not counted: ten bytes of four-byte frames make two.
    BufferCodec(std::vector<std::uint8_t> sound, const PcmFormat& pcm)
        : CountedCodec(pcm, static_cast<std::uint32_t>(sound.size() / pcm.frameSize()),
                       pcm.frameSize()),
          sound_(std::move(sound))
    {
    }

private:
    std::size_t read(std::size_t first, std::span<std::uint8_t> buffer) override
    {
        // The range is not checked here, so the frames asked for must lie within the sound.
        std::copy_n(&sound_[first * stride()], buffer.size(), buffer.begin());
        return buffer.size() / stride();
    }

    std::vector<std::uint8_t> sound_;
};

} // namespace

CodecPtr nula_Open(float length)
{
    return std::make_unique<SilenceCodec>(length);
}

CodecPtr bufa_Open(std::vector<std::uint8_t> sound, const PcmFormat& format)
{
    return std::make_unique<BufferCodec>(std::move(sound), format);
}

} // namespace ovn
