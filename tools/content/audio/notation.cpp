/*
 * Turns the text of a score into timed data: chords first, then notes and drum hits laid over
 * them. The harmony is parsed first because its length decides how often a line of notes or drums
 * repeats, and its chords decide what relative pitches mean. Each word goes through a cursor that
 * consumes it from the left and must end up empty, so stray characters are errors. Errors are
 * raised on the statement the word came from, even when it is a continuation line.
 */
#include "audio/notation.h"

#include "audio/tracker_module.h"

#include <algorithm>
#include <cctype>

namespace ovn::content {
namespace {

constexpr int kOctave = 12;
constexpr int kSixteenth = kRowsPerBeat / 4;
constexpr double kAccent = 1.3;
constexpr double kSoft = 0.6;

struct Quality {
    std::string_view symbol;
    std::array<int, 7> degrees;
    bool hasSeventh = false;
};

// The first entry doubles as the scale of C for reading note letters, so it has to stay first. The
// flag marks chords whose seventh slot is sounded in place of the root; the sixth chords set it
// too, with 9 in that slot. In the suspended chords the third slot holds the 2 or the 5.
constexpr Quality kQualities[] = {
    {"", {0, 2, 4, 5, 7, 9, 11}},           {"m", {0, 2, 3, 5, 7, 8, 10}},
    {"7", {0, 2, 4, 5, 7, 9, 10}, true},    {"m7", {0, 2, 3, 5, 7, 9, 10}, true},
    {"maj7", {0, 2, 4, 5, 7, 9, 11}, true}, {"m7b5", {0, 1, 3, 5, 6, 8, 10}, true},
    {"6", {0, 2, 4, 5, 7, 9, 9}, true},     {"m6", {0, 2, 3, 5, 7, 9, 9}, true},
    {"dim", {0, 2, 3, 5, 6, 8, 9}},         {"dim7", {0, 2, 3, 5, 6, 8, 9}, true},
    {"aug", {0, 2, 4, 6, 8, 9, 10}},        {"sus2", {0, 2, 2, 5, 7, 9, 10}},
    {"sus4", {0, 2, 5, 5, 7, 9, 10}},
};

// The remainder in C++ takes the sign of the value, so -1 % 12 is -1; adding the divisor and
// reducing again gives 11.
int Modulo(int value, int divisor)
{
    return (value % divisor + divisor) % divisor;
}

// Takes one word of a score apart, from the left.
class Cursor {
public:
    Cursor(const Statement& line, std::string_view word) : line_(line), word_(word), rest_(word) {}

    bool take(char wanted) { return rest_.starts_with(wanted) && (rest_.remove_prefix(1), true); }

    std::optional<int> takeDigit()
    {
        for (char digit = '0'; digit <= '9'; ++digit)
            if (take(digit))
                return digit - '0';
        return std::nullopt;
    }

    // No digits and a written 0 both leave zero and are refused, so a length read here is at least
    // 1.
    int takeNumber()
    {
        int number = 0;
        while (const auto digit = takeDigit())
            number = 10 * number + *digit;
        if (number == 0)
            fail();
        return number;
    }

    // Callers take the letter first, so in "bb" the first b is the note and the second the flat.
    int takeAccidental() { return take('#') ? 1 : take('b') ? -1 : 0; }

    /// `letters` spells the scale of C, in the case that is wanted.
    int takePitchClass(std::string_view letters)
    {
        // The result may leave the octave: a flat C gives -1 and a sharp B gives 12. Chords fold
        // this back with Modulo, while written notes keep it, so "b#4" is 4 * 12 + 12 = 60, the
        // same as "c5".
        for (std::size_t step = 0; step < letters.size(); ++step)
            if (take(letters[step]))
                return kQualities[0].degrees[step] + takeAccidental();
        fail();
    }

    std::string_view takeUntil(char end)
    {
        // Without `end`, find returns npos and the whole rest is taken. `end` itself stays, so
        // that the caller can test for it.
        const std::string_view taken = rest_.substr(0, rest_.find(end));
        rest_.remove_prefix(taken.size());
        return taken;
    }

    void finish() const
    {
        if (!rest_.empty())
            fail();
    }

    [[noreturn]] void fail() const { line_.fail("cannot read '" + std::string(word_) + "'"); }

private:
    const Statement& line_;
    std::string_view word_;
    std::string_view rest_;
};

// For "Bb7/D" the root is 11 - 1 = 10, the quality is "7" and the bass is 2. Without a slash the
// bass is the root.
Chord ParseChord(Cursor cursor)
{
    const int root = Modulo(cursor.takePitchClass("CDEFGAB"), kOctave);
    const auto* quality = std::ranges::find(kQualities, cursor.takeUntil('/'), &Quality::symbol);
    if (quality == std::end(kQualities))
        cursor.fail();
    const int bass = cursor.take('/') ? Modulo(cursor.takePitchClass("CDEFGAB"), kOctave) : root;
    cursor.finish();
    return {
        .root = root, .bass = bass, .degrees = quality->degrees, .hasSeventh = quality->hasSeventh};
}

// A line of notes may go on in the lines indented below it.
std::vector<std::pair<const Statement*, std::string>> WordsOf(const Statement& line)
{
    // Each word keeps a pointer to its own statement for error messages, so the statements must
    // outlive the result. The keyword of a continuation line is its first word and is added by
    // hand; the recursion brings in the rest and deeper lines.
    std::vector<std::pair<const Statement*, std::string>> words;
    for (const std::string& word : line.words)
        words.emplace_back(&line, word);
    for (const Statement& more : line.body) {
        words.emplace_back(&more, more.keyword);
        std::ranges::copy(WordsOf(more), std::back_inserter(words));
    }
    return words;
}

// Reads words into notes. Octave and length carry over from one note to the next.
class LineReader {
public:
    LineReader(const Harmony& harmony, int octave, int time)
        : harmony_(harmony), home_(octave), octave_(octave), time_(time)
    {
    }

    // The marks have a fixed order: slide, then a tie, a rest or pitches joined by '+', then
    // length, shortening and force.
    void read(Cursor cursor, std::vector<Note>& notes)
    {
        Note note{.start = time_, .slide = cursor.take('~')};
        const bool tied = cursor.take('-');
        if (!tied && !cursor.take('r'))
            do
                readPitch(cursor, note.pitches);
            while (cursor.take('+'));

        if (cursor.take(':')) {
            length_ = cursor.takeNumber() * kSixteenth;
            // A triplet keeps two thirds of the length, and this shortened value is what later
            // words inherit.
            if (cursor.take('t'))
                length_ = length_ * 2 / 3;
        }
        // A dot halves only the sounding length, rounded up. Time still advances by the full
        // length below, so the rest of the slot is silent.
        note.length = cursor.take('.') ? (length_ + 1) / 2 : length_;
        note.force = cursor.take('!') ? kAccent : cursor.take('?') ? kSoft : 1;
        cursor.finish();

        // A tie lengthens the last entry, even from the previous pass over the line. Rests are
        // stored as entries without pitches, so a tie after a rest lengthens the rest and not an
        // older note.
        if (tied && !notes.empty())
            notes.back().length += note.length;
        else
            notes.push_back(note);
        time_ += length_;
    }

    [[nodiscard]] int time() const { return time_; }

private:
    void readPitch(Cursor& cursor, std::vector<int>& pitches)
    {
        // The chord is looked up at the start of the word, so a note held across a chord change
        // keeps its pitch.
        const Chord& chord = harmony_.at(time_);
        if (cursor.take('*')) {
            // Three notes, all in one octave so that they move little: a seventh replaces the root.
            for (const int degree : {chord.hasSeventh ? 6 : 0, 2, 4})
                pitches.push_back(placed(chord.root + chord.degrees[degree]));
            std::ranges::sort(pitches);
        } else if (const auto degree = cursor.takeDigit()) {
            pitches.push_back(readDegree(cursor, chord, *degree));
        } else {
            const int pitchClass = cursor.takePitchClass("cdefgab");
            // Only written notes change the running octave; chord tones are placed from the home
            // octave.
            octave_ = cursor.takeDigit().value_or(octave_);
            pitches.push_back(kOctave * octave_ + pitchClass);
        }
    }

    int readDegree(Cursor& cursor, const Chord& chord, int degree) const
    {
        // Degree 0 is the bass. Degrees 8 and 9 wrap into the next octave: over C with home octave
        // 4, 9 gives 48 + 2 + 12 = 62.
        int pitch = degree == 0 ? placed(chord.bass)
                                : placed(chord.root) + chord.degrees[(degree - 1) % 7] +
                                      (degree - 1) / 7 * kOctave;
        pitch += cursor.takeAccidental();
        while (cursor.take('\''))
            pitch += kOctave;
        while (cursor.take(','))
            pitch -= kOctave;
        return pitch;
    }

    /// Between the G below the voice's C and the F sharp above it.
    [[nodiscard]] int placed(int pitchClass) const
    {
        // For home octave 4 the lowest pitch is 43 and the highest 54, so C lands on 48 and G on
        // 43. A C chord is thus voiced 43, 48, 52.
        const int lowest = kOctave * home_ - 5;
        return lowest + Modulo(pitchClass - lowest, kOctave);
    }

    const Harmony& harmony_;
    int home_;
    int octave_;
    int time_;
    int length_ = kRowsPerBeat;
};

void CheckFit(const Statement& line, int length, const Harmony& harmony)
{
    // The zero test comes first because it guards the remainder. A line of 16 rows fits a section
    // of 64, one of 48 does not.
    if (length == 0 || harmony.length % length != 0)
        line.fail("the line has " + std::to_string(length / kSixteenth) +
                  " sixteenths, which do not fill the section's " +
                  std::to_string(harmony.length / kSixteenth));
}

} // namespace

const Chord& Harmony::at(int time) const
{
    // Finds the first chord that starts after `time` and steps back one, so a chord applies from
    // its own first row. This needs chords sorted by start, with one at or before `time`; past the
    // end the last chord goes on.
    return std::prev(std::ranges::upper_bound(chords, time, {}, &TimedChord::start))->chord;
}

Harmony ParseChords(const Statement& line, int barLength)
{
    Harmony harmony;
    for (const auto& [where, bar] : WordsOf(line)) {
        if (bar == "|")
            continue;
        const auto symbols = Split(bar, ',');
        const auto count = static_cast<int>(symbols.size());
        // Multiplying before dividing keeps rounding from piling up: three chords in a bar of 64
        // rows start at 0, 21 and 42. Starts come out in ascending order, as Harmony::at needs.
        for (int i = 0; i < count; ++i)
            harmony.chords.push_back({.start = harmony.length + barLength * i / count,
                                      .chord = ParseChord(Cursor(*where, symbols[i]))});
        harmony.length += barLength;
    }
    if (harmony.chords.empty())
        line.fail("a section needs at least one chord");
    return harmony;
}

std::vector<Note> ParseNotes(const Statement& line, const Harmony& harmony, int barLength,
                             int octave)
{
    std::vector<Note> notes;
    // The line is read again for each pass instead of copied, so chord tones follow the chords of
    // the later bars. A new reader resets octave and length, which gives every pass the same
    // rhythm.
    for (int start = 0; start < harmony.length;) {
        LineReader reader(harmony, octave, start);
        for (const auto& [where, word] : WordsOf(line)) {
            if (word != "|")
                reader.read(Cursor(*where, word), notes);
            else if (const int over = reader.time() % barLength; over != 0)
                where->fail("a bar line falls " + std::to_string(over / kSixteenth) +
                            " sixteenths into bar " +
                            std::to_string(reader.time() / barLength + 1));
        }
        // A length that is not zero and divides the section makes the loop advance and stop
        // exactly at its end.
        CheckFit(line, reader.time() - start, harmony);
        start = reader.time();
    }
    // Rests go only now, because ties needed them while reading.
    std::erase_if(notes, [](const Note& note) { return note.pitches.empty(); });
    return notes;
}

std::vector<Note> ParseDrums(const Statement& line, const Harmony& harmony, int barLength)
{
    const auto bars = WordsOf(line);
    // This also refuses a line without bars, which keeps the remainder by bars.size() below from
    // dividing by zero.
    CheckFit(line, static_cast<int>(bars.size()) * barLength, harmony);

    std::vector<Note> notes;
    for (int bar = 0; bar < harmony.length / barLength; ++bar) {
        const auto& [where, steps] = bars[bar % bars.size()];
        const auto count = static_cast<int>(steps.size());
        if (count == 0 || barLength % count != 0)
            where->fail("the steps of '" + steps + "' do not divide a bar");
        for (int step = 0; step < count; ++step) {
            // The character functions are undefined for negative values, hence the unsigned type.
            // A capital gives the same drum as its small letter, but accented; a dot is silent and
            // still takes up its step.
            const auto letter = static_cast<unsigned char>(steps[step]);
            if (letter != '.')
                notes.push_back({.start = bar * barLength + step * barLength / count,
                                 .force = std::isupper(letter) ? kAccent : 1,
                                 .drum = static_cast<char>(std::tolower(letter))});
        }
    }
    return notes;
}

} // namespace ovn::content
