// Sound made ready for the mix, and the loops that bring it to the output's rate.

#pragma once

#include "libs/bytes/byte_order.h"
#include "libs/sound/pcm_format.h"

#include <vector>

namespace ovn {

/// A place in a waveform, in 1/65536 of a frame.
using WavePosition = std::uint64_t;
inline constexpr int kWaveFractionBits = 16;
inline constexpr WavePosition kWholeFrame = WavePosition{1} << kWaveFractionBits;

enum class Interpolation { Nearest, Linear, Cubic };

/// Signed 16-bit frames, with guard frames at both ends so that interpolation never tests for one.
class Waveform {
public:
    /// Stereo is averaged to mono for a mono output; mono stays mono.
    void assign(ByteSpan data, const PcmFormat& format, const PcmFormat& output,
                Interpolation upsampling);

    /// Takes only the length of `data`. Such a waveform is silent.
    void assignLength(ByteSpan data, const PcmFormat& format, const PcmFormat& output);

    /// Fills the guard frames from the waveforms played before and after this one, if any.
    void join(const Waveform* before, const Waveform* after);

    /// How many output frames there are from `position` to the end.
    [[nodiscard]] std::size_t outputFramesLeft(WavePosition position) const;

    /// Adds frames from `position` on to all of `sums`, which has the output's channels.
    void mixInto(std::span<float> sums, std::size_t outputChannels, WavePosition position,
                 float gain) const;

    /// How far one output frame moves the position.
    [[nodiscard]] WavePosition step() const { return step_; }

private:
    [[nodiscard]] bool hasSamples() const { return frames_ > 0 && !samples_.empty(); }
    [[nodiscard]] std::int16_t sample(std::size_t frame, std::size_t channel) const;

    std::vector<std::int16_t> samples_;
    std::size_t frames_ = 0;
    std::size_t channels_ = 1;
    WavePosition step_ = kWholeFrame;
    Interpolation interpolation_ = Interpolation::Nearest;
};

} // namespace ovn
