// The shape of raw sound, as decoders deliver it and the mixer takes it.

#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace ovn {

/// 8-bit samples are unsigned; 16-bit ones are signed, in the machine's byte order. A frame is one
/// sample of each channel, left first.
struct PcmFormat {
    std::uint32_t rate = 0; ///< Frames a second.
    std::uint32_t channels = 1;
    std::uint32_t sampleSize = 2; ///< In bytes.

    [[nodiscard]] constexpr std::size_t frameSize() const
    {
        return std::size_t{channels} * sampleSize;
    }
};

/// The 8-bit sample that is silence.
inline constexpr int kSilence8 = 0x80;

/// The sample that starts at `bytes`, on the signed 16-bit scale.
inline int SampleAt(const std::uint8_t* bytes, const PcmFormat& format)
{
    if (format.sampleSize == 1)
        return (*bytes - kSilence8) * 256;
    std::int16_t sample = 0;
    std::memcpy(&sample, bytes, sizeof sample);
    return sample;
}

/// The nearest value that a 16-bit sample can hold.
constexpr std::int16_t ClipSample(int value)
{
    return static_cast<std::int16_t>(std::clamp(value, INT16_MIN, INT16_MAX));
}

/// Stores a 16-bit sample at `bytes`.
inline void PutSample(std::uint8_t* bytes, std::int16_t sample)
{
    std::memcpy(bytes, &sample, sizeof sample);
}

} // namespace ovn
