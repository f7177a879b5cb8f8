// The notation of scores: chord symbols, lines of notes and drum patterns (see docs/audio.md).
// Times and lengths are in module rows; pitches are semitones above C0.

#pragma once

#include "core/statement.h"

#include <array>
#include <vector>

namespace ovn::content {

struct Chord {
    int root = 0; ///< From C, 0 to 11.
    int bass = 0;
    /// Semitones above the root of the degrees 1 to 7.
    std::array<int, 7> degrees{};
    bool hasSeventh = false;
};

struct TimedChord {
    int start = 0;
    Chord chord;
};

/// The chords of a section. It sets the section's length.
struct Harmony {
    std::vector<TimedChord> chords;
    int length = 0;

    [[nodiscard]] const Chord& at(int time) const;
};

struct Note {
    int start = 0;
    int length = 0;
    std::vector<int> pitches; ///< Several for a chord.
    double force = 1;
    bool slide = false; ///< It bends the note before it, and is not struck.
    char drum = 0;
};

/// One word a bar; "C,G" shares a bar evenly.
Harmony ParseChords(const Statement& line, int barLength);

/// The notes of `line`, repeated to fill the section. `octave` is where the voice starts, and where
/// it places chords and their degrees.
std::vector<Note> ParseNotes(const Statement& line, const Harmony& harmony, int barLength,
                             int octave);

/// One word a bar and one letter a step, repeated to fill the section.
std::vector<Note> ParseDrums(const Statement& line, const Harmony& harmony, int barLength);

} // namespace ovn::content
