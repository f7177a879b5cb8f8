// A tracker module as a grid of notes over sampled instruments, and its file. The file is in the
// Extended Module format, which has 16-bit samples and release envelopes.

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ovn::content {

/// The most that the game's player mixes.
inline constexpr int kModuleChannels = 8;

/// Fine enough for both sixteenths and triplets.
inline constexpr int kRowsPerBeat = 12;

inline constexpr int kFullVolume = 64;

/// Pitches are semitones above C0; these are the ones that a module can hold.
inline constexpr int kPitchCount = 96;

/// 8363 Hz, the format's rate for C4, raised by kInstrumentTuning semitones.
inline constexpr double kInstrumentRate = 22326.5;
inline constexpr int kInstrumentTuning = 17;

struct ModuleInstrument {
    std::string name;
    std::vector<std::int16_t> samples; ///< At kInstrumentRate.
    int rootPitch = 0;                 ///< What the samples sound like at that rate.
    std::size_t loopLength = 0;        ///< Of the end that repeats while a note is held.
    double release = 0;                ///< Seconds of fading after a note ends.
    double vibrato = 0;                ///< In semitones; it sets in as a note is held.
};

struct ModuleCell {
    enum class Kind : std::uint8_t { Empty, Note, Release, Slide };

    Kind kind = Kind::Empty;
    int pitch = 0; ///< Of a note, or of where a slide is heading.
    int instrument = 0;
    int volume = kFullVolume;
    int pan = 0; ///< From -100, left, to 100.
};

using ModuleRow = std::array<ModuleCell, kModuleChannels>;

struct TrackerModule {
    std::string title;
    int tempo = 120; ///< Beats a minute, 32 to 255.
    std::vector<ModuleInstrument> instruments;
    std::vector<ModuleRow> rows;
};

std::vector<std::uint8_t> EncodeModule(const TrackerModule& module);

} // namespace ovn::content
