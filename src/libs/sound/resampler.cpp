/*
 * Converts decoded sound to signed 16-bit frames between guard frames, and adds it to float sums
 * at the output's rate. Waveform::assign converts the samples and sets the step; join must come
 * after it, because assign leaves the guards at zero. mixInto then picks a loop compiled for the
 * interpolation and channel counts. That loop gathers a block of samples into Taps, interpolates
 * them and applies the gain, block after block until the sums are used up.
 */
#include "libs/sound/resampler.h"

#include <algorithm>
#include <array>

namespace ovn {
namespace {

// Cubic interpolation reads one frame before the current one and two after it, so at the first and
// last frames it needs exactly these guards.
constexpr std::size_t kGuardFramesBefore = 1;
constexpr std::size_t kGuardFramesAfter = 2;

/// The samples round each place that a run of output reads: `current` is the one at or before the
/// place, which lies `fraction` of the way to `next`. Gathering them first leaves the arithmetic in
/// plain loops that the compiler turns into vector code.
struct Taps {
    // An even size, so that a stereo frame is never split between two blocks.
    static constexpr std::size_t kSize = 256;
    std::array<std::int16_t, kSize> previous;
    std::array<std::int16_t, kSize> current;
    std::array<std::int16_t, kSize> next;
    std::array<std::int16_t, kSize> afterNext;
    std::array<std::uint16_t, kSize> fraction;
};

template <Interpolation kKind>
float Interpolate(const Taps& taps, std::size_t i)
{
    const float p1 = taps.current[i];
    if constexpr (kKind == Interpolation::Nearest) {
        return p1;
    } else {
        const float p2 = taps.next[i];
        // At least 0 and always below 1. A fraction of 16384 gives 0.25, so the linear value
        // between 100 and 200 is 125.
        const float t = static_cast<float>(taps.fraction[i]) / kWholeFrame;
        if constexpr (kKind == Interpolation::Linear) {
            return p1 + t * (p2 - p1);
        } else {
            // Catmull-Rom.
            const float p0 = taps.previous[i];
            const float p3 = taps.afterNext[i];
            const float t2 = t * t;
            // The curve is p1 at t = 0 and would reach p2 at t = 1, so neighbouring stretches
            // meet. It can overshoot the 16-bit range, which the float sums can hold.
            return p1 + t * (p2 - p0) / 2 + t2 * (p0 + 2 * p2 - (p3 + 5 * p1) / 2) +
                   t2 * t * (3 * (p1 - p2) - p0 + p3) / 2;
        }
    }
}

struct MixRun {
    const std::int16_t* firstFrame;
    WavePosition position;
    WavePosition step;
    float gain;
};

template <Interpolation kKind, std::ptrdiff_t kChannels>
void Gather(Taps& taps, std::size_t count, MixRun& run)
{
    for (std::size_t i = 0; i < count; i += kChannels, run.position += run.step) {
        // The high bits choose the frame and the low 16 are the fraction: position 98304 is frame
        // 1 and fraction 32768, halfway to frame 2. `run` is a reference, so the next block goes
        // on where this one ended.
        const std::int16_t* frame =
            run.firstFrame + (run.position >> kWaveFractionBits) * kChannels;
        const auto copyFrame = [&](auto& tap, std::ptrdiff_t offset) {
            std::memcpy(&tap[i], frame + offset * kChannels, kChannels * sizeof *frame);
        };
        copyFrame(taps.current, 0);
        if constexpr (kKind != Interpolation::Nearest) {
            copyFrame(taps.next, 1);
            std::fill_n(&taps.fraction[i], kChannels, static_cast<std::uint16_t>(run.position));
        }
        if constexpr (kKind == Interpolation::Cubic) {
            copyFrame(taps.previous, -1);
            copyFrame(taps.afterNext, 2);
        }
    }
}

/// Each sample of the waveform goes to `kCopies` neighbouring samples of the output.
template <Interpolation kKind, std::ptrdiff_t kChannels, std::size_t kCopies>
void Mix(std::span<float> sums, MixRun run)
{
    // Left uninitialised, since Gather fills just those taps that Interpolate reads for the same
    // kind.
    Taps taps;
    // The sums must hold whole output frames: with two copies, a single sample left over would
    // make `count` 0 and the loop endless.
    while (!sums.empty()) {
        const std::size_t count = std::min(sums.size() / kCopies, Taps::kSize);
        Gather<kKind, kChannels>(taps, count, run);
        for (std::size_t i = 0; i < count; ++i) {
            const float value = Interpolate<kKind>(taps, i) * run.gain;
            for (std::size_t copy = 0; copy < kCopies; ++copy)
                sums[i * kCopies + copy] += value;
        }
        sums = sums.subspan(count * kCopies);
    }
}

template <Interpolation kKind>
void Mix(std::span<float> sums, const MixRun& run, std::size_t channels, std::size_t outputChannels)
{
    // A stereo waveform implies a stereo output, because assignLength takes the smaller channel
    // count.
    if (channels == 2)
        Mix<kKind, 2, 1>(sums, run);
    else if (outputChannels == 2)
        Mix<kKind, 1, 2>(sums, run);
    else
        Mix<kKind, 1, 1>(sums, run);
}

} // namespace

void Waveform::assignLength(ByteSpan data, const PcmFormat& format, const PcmFormat& output)
{
    // Having no samples is what marks the waveform as silent, while its length and step still
    // allow it to be timed.
    samples_.clear();
    frames_ = data.size() / format.frameSize();
    channels_ = std::min(format.channels, output.channels);
    // From 22050 to 44100 Hz the step is 32768, half a frame. It is kept at 1 or more because
    // outputFramesLeft divides by it.
    step_ = std::max<WavePosition>(format.rate * kWholeFrame / output.rate, 1);
}

void Waveform::assign(ByteSpan data, const PcmFormat& format, const PcmFormat& output,
                      Interpolation upsampling)
{
    assignLength(data, format, output);
    // At an equal or higher source rate the frame at or before each place is taken as it is.
    interpolation_ = format.rate < output.rate ? upsampling : Interpolation::Nearest;
    samples_.resize((kGuardFramesBefore + frames_ + kGuardFramesAfter) * channels_);

    const bool averaged = format.channels > channels_;
    // Averaging moves on by a whole frame for each result, otherwise by one sample: 4 bytes
    // against 2 for 16-bit stereo.
    const std::size_t stride = averaged ? format.frameSize() : format.sampleSize;
    // Averaging truncates on the scale that the samples came in.
    const int unit = format.sampleSize == 1 ? 256 : 1;
    for (std::size_t i = 0; i < frames_ * channels_; ++i) {
        const std::uint8_t* given = &data[i * stride];
        int value = SampleAt(given, format);
        // SampleAt has scaled 8-bit samples by 256, so 3 and 2 above silence arrive as 768 and
        // 512. Their sum, 1280, becomes 1280 / 512 * 256 = 512, where a plain average would give
        // 640.
        if (averaged)
            value = (value + SampleAt(given + format.sampleSize, format)) / (2 * unit) * unit;
        samples_[kGuardFramesBefore * channels_ + i] = static_cast<std::int16_t>(value);
    }
}

// The waveform must have samples, since `frames_ - 1` would wrap round at 0.
std::int16_t Waveform::sample(std::size_t frame, std::size_t channel) const
{
    // A speech track may join mono to stereo, and a buffer may be a single frame.
    return samples_[(kGuardFramesBefore + std::min(frame, frames_ - 1)) * channels_ +
                    std::min(channel, channels_ - 1)];
}

void Waveform::join(const Waveform* before, const Waveform* after)
{
    if (!hasSamples())
        return;
    const bool hasBefore = before != nullptr && before->hasSamples();
    const bool hasAfter = after != nullptr && after->hasSamples();
    for (std::size_t channel = 0; channel < channels_; ++channel) {
        // Without a neighbour the edge frame is repeated, so that the curve stays level there
        // instead of bending towards zero.
        samples_[channel] =
            hasBefore ? before->sample(before->frames_ - 1, channel) : sample(0, channel);
        for (std::size_t guard = 0; guard < kGuardFramesAfter; ++guard) {
            samples_[(kGuardFramesBefore + frames_ + guard) * channels_ + channel] =
                hasAfter ? after->sample(guard, channel) : sample(frames_ - 1, channel);
        }
    }
}

std::size_t Waveform::outputFramesLeft(WavePosition position) const
{
    const WavePosition end = frames_ * kWholeFrame;
    // Rounds up, because a last partial step still begins inside the waveform: 3 frames at a step
    // of 2 give output at frames 0 and 2, so 2 frames.
    return position < end ? (end - position + step_ - 1) / step_ : 0;
}

void Waveform::mixInto(std::span<float> sums, std::size_t outputChannels, WavePosition position,
                       float gain) const
{
    if (!hasSamples())
        return;
    // Pointing past the front guard makes offset -1 valid. The loops never test for the end, so
    // the caller must ask for no more than outputFramesLeft.
    const MixRun run{.firstFrame = &samples_[kGuardFramesBefore * channels_],
                     .position = position,
                     .step = step_,
                     .gain = gain};
    switch (interpolation_) {
    case Interpolation::Nearest:
        return Mix<Interpolation::Nearest>(sums, run, channels_, outputChannels);
    case Interpolation::Linear:
        return Mix<Interpolation::Linear>(sums, run, channels_, outputChannels);
    case Interpolation::Cubic:
        return Mix<Interpolation::Cubic>(sums, run, channels_, outputChannels);
    }
}

} // namespace ovn
