/*
 * Renders a patch into samples by computing each layer alone and summing the results. Within a
 * layer the sound passes from oscillator to filters, distortion and envelope. Echo, reverb and
 * levelling then work on the finished mix, in that order. Curves are read by progress from 0 to 1,
 * so their shape stretches with the length of the layer. Noise comes from fixed seeds, so the same
 * patch gives the same samples.
 */
#include "audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace ovn::content {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// About 54 dB below full level. It ends echo trains, trims the tail relative to the peak and is
// the smallest peak to divide by.
constexpr float kSilence = 0.002F;

std::size_t SampleCount(double seconds, double sampleRate)
{
    return static_cast<std::size_t>(seconds * sampleRate);
}

double Semitones(double count)
{
    return std::exp2(count / 12);
}

class WhiteNoise {
public:
    // A state of 0 would stay 0 for ever under the shifts and exclusive ors; setting the lowest
    // bit prevents that.
    explicit WhiteNoise(std::uint32_t seed) : state_(seed * 0x9E3779B9U | 1) {}

    double next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Read as signed and divided by 2 to the 31st, the state gives values from -1 up to just
        // below 1.
        return static_cast<std::int32_t>(state_) / 2147483648.0;
    }

private:
    std::uint32_t state_;
};

// Rounds off a jump in a wave over one sample, which removes most of its aliasing.
double SmoothStep(double phase, double step)
{
    // Just after the jump the correction runs from -1 to 0, and just before it from 0 to 1.
    // Subtracted from a saw, it makes both sides meet at 0. A step of 0 meets neither condition,
    // so nothing is divided by it.
    if (phase < step)
        return -std::pow(1 - phase / step, 2);
    if (phase > 1 - step)
        return std::pow(1 + (phase - 1) / step, 2);
    return 0;
}

double Wrapped(double phase)
{
    // Rounding down also brings negative phases into range: -0.25 becomes 0.75.
    return phase - std::floor(phase);
}

double Saw(double phase, double step)
{
    return 2 * phase - 1 - SmoothStep(phase, step);
}

class Oscillator {
public:
    Oscillator(Wave wave, std::uint32_t seed, double phase)
        : wave_(wave), noise_(seed), phase_(phase)
    {
    }

    /// `step` is the frequency in turns a sample; `bend` shifts the phase.
    double next(double step, double bend, double width)
    {
        const double phase = Wrapped(phase_ + bend);
        // This is tested before the phase advances and ignores the bend, so phase modulation does
        // not disturb when noise changes its value.
        const bool newTurn = phase_ + step >= 1;
        phase_ = Wrapped(phase_ + step);
        switch (wave_) {
        case Wave::Sine:
            return std::sin(kTurn * phase);
        case Wave::Triangle:
            // The quarter turn makes the wave start at 0 and rise like the sine: phase 0 gives 0,
            // 0.25 gives 1 and 0.75 gives -1.
            return 1 - 4 * std::abs(Wrapped(phase + 0.25) - 0.5);
        case Wave::Saw:
            return Saw(phase, step);
        case Wave::Square:
            // The difference of two shifted saws has two levels, -2 * width and 2 - 2 * width.
            // Width 0.5 gives -1 and 1; width 0.25 gives -0.5 for three quarters of the turn and
            // 1.5 for the rest, so the mean stays 0.
            return Saw(phase, step) - Saw(Wrapped(phase + width), step);
        case Wave::Noise:
            return newTurn ? held_ = noise_.next() : held_;
        case Wave::Pluck:
            return pluck(step);
        }
        return 0;
    }

private:
    // A burst of noise that goes round a delay of one period, growing duller each time.
    double pluck(double step)
    {
        // Averaging two neighbours below adds half a sample of delay, which is taken off here. At
        // 441 Hz and 22050 samples a second the period is 50, so the delay is 49.5.
        const double delay = std::max(1 / step - 0.5, 1.0);
        const auto whole = static_cast<std::size_t>(delay);
        // The oldest sample read below lies whole + 2 back, so noise fills the string until that
        // many exist.
        if (string_.size() < whole + 2) {
            held_ = (held_ + noise_.next()) / 2;
            return string_.emplace_back(held_);
        }
        const auto ago = [&](std::size_t extra) {
            const std::size_t index = string_.size() - whole - extra;
            // The lower index is the older sample, so the fraction moves further into the past.
            return std::lerp(string_[index], string_[index - 1], delay - std::floor(delay));
        };
        return string_.emplace_back((ago(0) + ago(1)) / 2);
    }

    Wave wave_;
    WhiteNoise noise_;
    double phase_;
    double held_ = 0;
    std::vector<double> string_;
};

// A state-variable filter in the form that stays stable while its frequency sweeps.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    Bands next(double input, double turnsPerSample, double resonance)
    {
        // The tangent grows without bound towards half the sample rate, so the frequency is capped
        // just below it.
        const double gain = std::tan(std::numbers::pi * std::min(turnsPerSample, 0.48));
        const double damping = 1 / resonance;
        const double high =
            (input - (damping + gain) * first_ - second_) / (1 + gain * (gain + damping));
        const double band = gain * high + first_;
        const double low = gain * band + second_;
        first_ = gain * high + band;
        second_ = gain * band + low;
        // Scaling by the damping keeps the gain at the centre of the band at 1, whatever the
        // resonance.
        return {.low = low, .band = band * damping, .high = high};
    }

private:
    double first_ = 0;
    double second_ = 0;
};

Samples Oscillate(const Layer& layer, double baseFrequency, double sampleRate, std::uint32_t seed)
{
    Samples samples(SampleCount(layer.length, sampleRate));
    const int copies = layer.detune > 0 ? 3 : 1;
    for (int copy = 0; copy < copies; ++copy) {
        // The copies are spaced unevenly, or they would all fall in step at once and throb.
        const double offset = std::array{0.0, 1.0, -0.83}[copy] * layer.detune;
        // Each copy has its own seed and starting phase, so copies of a noise or pluck differ too.
        // One call uses up to three seeds in a row.
        Oscillator oscillator(layer.wave, seed + copy, copy * 0.37);
        double modulatorPhase = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const double time = static_cast<double>(i) / sampleRate;
            const double progress = time / layer.length;
            const double vibrato =
                layer.vibrato.depth * std::sin(kTurn * layer.vibrato.rate * time);
            // Pitch multiplies the base frequency, while detune and vibrato add up as semitones
            // before they become a factor.
            const double step = baseFrequency * layer.pitch.geometric(progress) *
                                Semitones(offset + vibrato) / sampleRate;
            // The depth of the modulation is in radians; dividing by kTurn turns it into the turns
            // the oscillator expects.
            const double bend =
                layer.fm.linear(progress) * std::sin(kTurn * modulatorPhase) / kTurn;
            modulatorPhase += step * layer.fmRatio;
            const double value = oscillator.next(step, bend, layer.width.linear(progress));
            // Copies out of step add up in power rather than amplitude, so the square root keeps
            // the loudness about level.
            samples[i] += static_cast<float>(value / std::sqrt(copies));
        }
    }
    return samples;
}

// `output` selects which band of the filter to keep. Without a frequency curve the samples pass
// unchanged.
void ApplyFilter(Samples& samples, const Curve& frequency, double Filter::Bands::*output,
                 double resonance, double sampleRate)
{
    if (!frequency.given())
        return;
    Filter filter;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double progress = static_cast<double>(i) / static_cast<double>(samples.size());
        const double turns = frequency.geometric(progress) / sampleRate;
        samples[i] = static_cast<float>(filter.next(samples[i], turns, resonance).*output);
    }
}

double Envelope(const Layer& layer, double time)
{
    double level = layer.level.linear(time / layer.length);
    if (time < layer.attack)
        level *= time / layer.attack;
    else if (layer.decay > 0)
        level *= std::exp((layer.attack - time) / layer.decay);
    // The release lies inside the length: with length 1 and release 0.2, the factor at 0.9 is a
    // half. A release of 0 never gets here for times within the layer, so it does not divide.
    if (layer.length - time < layer.release)
        level *= (layer.length - time) / layer.release;
    // Tremolo only lowers the level and starts at full: depth 0.4 swings between 1 and 0.6.
    return level *
           (1 - layer.tremolo.depth * (1 - std::cos(kTurn * layer.tremolo.rate * time)) / 2);
}

Samples RenderLayer(const Layer& layer, double baseFrequency, double sampleRate, std::uint32_t seed)
{
    // Drive comes before the envelope, so the distortion does not thin out as the sound fades and
    // the envelope keeps its shape.
    Samples samples = Oscillate(layer, baseFrequency, sampleRate, seed);
    ApplyFilter(samples, layer.lowpass, &Filter::Bands::low, layer.resonance, sampleRate);
    ApplyFilter(samples, layer.highpass, &Filter::Bands::high, layer.resonance, sampleRate);
    ApplyFilter(samples, layer.bandpass, &Filter::Bands::band, layer.resonance, sampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double value = layer.drive > 0 ? std::tanh(samples[i] * layer.drive) : samples[i];
        samples[i] =
            static_cast<float>(value * Envelope(layer, static_cast<double>(i) / sampleRate));
    }
    return samples;
}

void MixInto(Samples& mix, const Samples& part, std::size_t offset, double level = 1)
{
    // The mix grows to hold the part and never shrinks. `part` has to be a different buffer, since
    // resizing may move the samples.
    mix.resize(std::max(mix.size(), offset + part.size()));
    for (std::size_t i = 0; i < part.size(); ++i)
        mix[offset + i] += static_cast<float>(part[i] * level);
}

// The repeats of `dry`, without `dry` itself, for as long as they can be heard.
Samples Echoes(const Samples& dry, std::size_t delay, double feedback)
{
    Samples echoes;
    std::size_t offset = delay;
    // The first repeat comes after one delay and already has the level `feedback`. At 0.5 there
    // are 8 repeats, because the ninth would fall to 0.00195.
    for (double level = feedback; level > kSilence; level *= feedback, offset += delay)
        MixInto(echoes, dry, offset, level);
    return echoes;
}

void AddReverb(Samples& mix, double amount, double sampleRate)
{
    constexpr std::array kWallDelays = {0.0297, 0.0371, 0.0411, 0.0437, 0.0533};
    // The copy is taken before any echo is added, so every delay repeats the original sound and
    // not the echoes of the others.
    Samples dull = mix;
    ApplyFilter(dull, {{3000}}, &Filter::Bands::low, 0.5, sampleRate);
    for (const double delay : kWallDelays)
        MixInto(mix, Echoes(dull, SampleCount(delay, sampleRate), 0.6 + 0.25 * amount), 0,
                0.2 * amount);
}

void Normalize(Samples& mix, double gain, double sampleRate)
{
    constexpr double kBelowHearing = 20;
    // Removes a constant offset and rumble first, as they would count towards the peak and hide a
    // silent tail.
    ApplyFilter(mix, {{kBelowHearing}}, &Filter::Bands::high, 0.7, sampleRate);
    // Starting from a small value instead of 0 avoids dividing by zero when the mix is silent;
    // such a mix is trimmed to nothing.
    float peak = kSilence;
    for (const float sample : mix)
        peak = std::max(peak, std::abs(sample));
    while (!mix.empty() && std::abs(mix.back()) < peak * kSilence)
        mix.pop_back();
    for (float& sample : mix)
        sample *= static_cast<float>(gain) / peak;
}

struct Segment {
    double from, to, progress;
};

Segment SegmentAt(const std::vector<double>& points, double progress)
{
    if (points.empty())
        return {};
    const std::size_t last = points.size() - 1;
    const double position = progress * static_cast<double>(last);
    // With three points, progress 0.75 is position 1.5: from the second point to the third,
    // halfway. At progress 1 both ends are the last point, and a single point gives a constant.
    const std::size_t index = std::min(static_cast<std::size_t>(position), last);
    return {points[index], points[std::min(index + 1, last)], Wrapped(position)};
}

} // namespace

double Curve::linear(double progress) const
{
    const Segment segment = SegmentAt(points, progress);
    return std::lerp(segment.from, segment.to, segment.progress);
}

double Curve::geometric(double progress) const
{
    const Segment segment = SegmentAt(points, progress);
    // Moves by equal ratios, which the ear hears as an even glide: halfway from 400 to 100 is 200,
    // where linear gives 250. Points must not be 0.
    return segment.from * std::pow(segment.to / segment.from, segment.progress);
}

Samples Synthesize(const Patch& patch, double baseFrequency, double sampleRate)
{
    Samples mix;
    std::uint32_t seed = 1;
    for (const Layer& layer : patch.layers) {
        // Every repeat is rendered anew, so its noise differs. The seed advances by 3 because a
        // detuned layer uses three.
        for (int i = 0; i < layer.repeat; ++i, seed += 3)
            MixInto(mix, RenderLayer(layer, baseFrequency, sampleRate, seed),
                    SampleCount(layer.start + i * layer.every, sampleRate));
    }
    // Echoes go in before the reverb, so they get reverb as well.
    MixInto(mix, Echoes(mix, SampleCount(patch.echoDelay, sampleRate), patch.echoFeedback), 0);
    if (patch.reverb > 0)
        AddReverb(mix, patch.reverb, sampleRate);
    Normalize(mix, patch.gain, sampleRate);
    return mix;
}

std::vector<std::int16_t> ToPcm16(std::span<const float> samples)
{
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    // A gain above 1 can push samples out of range; clamping flattens them there instead of
    // overflowing the 16 bits. Full level is 32767 either way.
    for (const float sample : samples)
        pcm.push_back(static_cast<std::int16_t>(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX));
    return pcm;
}

} // namespace ovn::content
