// The small synthesiser behind both the sound effects and the music's instruments. A patch is a
// stack of layers; a layer is one oscillator with a filter and an envelope.

#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace ovn::content {

/// Mono sound, from -1 to 1.
using Samples = std::vector<float>;

/// A value that moves through evenly spaced points over a layer's length.
struct Curve {
    std::vector<double> points;

    [[nodiscard]] bool given() const { return !points.empty(); }
    /// `progress` runs from 0 to 1.
    [[nodiscard]] double linear(double progress) const;
    /// Moves by equal ratios, as the ear hears frequencies.
    [[nodiscard]] double geometric(double progress) const;
};

enum class Wave { Sine, Triangle, Saw, Square, Noise, Pluck };

struct Wobble {
    double rate = 0; ///< In hertz.
    double depth = 0;
};

/// Times are in seconds.
struct Layer {
    Wave wave = Wave::Sine;
    double start = 0;
    double length = 0.5;
    int repeat = 1;   ///< How often it sounds,
    double every = 0; ///< and how far apart.

    Curve pitch{{1}};   ///< A multiple of the patch's base frequency.
    Curve width{{0.5}}; ///< Of a square wave's pulse.
    double detune = 0;  ///< In semitones; adds a sharp and a flat copy of the oscillator.
    Curve fm;           ///< How strongly a sine bends the phase,
    double fmRatio = 1; ///< and that sine's frequency, as a multiple of the pitch.
    Wobble vibrato;     ///< Depth in semitones.

    Curve lowpass; ///< The filters' frequencies are in hertz.
    Curve highpass;
    Curve bandpass;
    double resonance = 0.7;
    double drive = 0;

    Curve level{{1}};
    double attack = 0.002;
    double decay = 0; ///< The time in which the level falls to about a third; 0 holds it.
    double release = 0.02;
    Wobble tremolo; ///< Depth from 0 to 1.
};

struct Patch {
    std::vector<Layer> layers;
    double echoDelay = 0;
    double echoFeedback = 0;
    double reverb = 0; ///< From 0, dry, to 1, a hall.
    double gain = 1;   ///< The result's peak.
};

/// The same patch always gives the same samples, noise included.
Samples Synthesize(const Patch& patch, double baseFrequency, double sampleRate);

std::vector<std::int16_t> ToPcm16(std::span<const float> samples);

} // namespace ovn::content
