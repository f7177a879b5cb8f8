/*
 * Checks that a recipe becomes the right sound and a written tune the right notes. The score tests
 * go through Notes, which parses a line of chords and a line of tune into notes timed in rows.
 */
#include "audio/notation.h"
#include "audio/recipe.h"
#include "core/manifest.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ovn::content {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr int kMiddleC = 48;
constexpr double kSampleRate = 22050;
/// A bar of four beats, in rows; a sixteenth is three of them.
constexpr int kBar = 48;

Statement Line(const std::string& text)
{
    return ParseManifest("m", text).at(0);
}

std::vector<Note> Notes(const std::string& chords, const std::string& part)
{
    return ParseNotes(Line("tune " + part), ParseChords(Line("chords " + chords), kBar), kBar, 4);
}

auto NoteOf(int start, int length, auto... aboveMiddleC)
{
    using testing::_;
    return FieldsAre(start, length, ElementsAre(kMiddleC + aboveMiddleC...), _, _, _);
}

TEST(Recipe, SoundsAtItsPitchLengthAndGain)
{
    const Patch patch = ParseRecipe(Line("sound a gain=0.25\n sine pitch=440 length=1\n"), {});
    const Samples samples = Synthesize(patch, 1, kSampleRate);

    // Each rise through zero is one cycle, so a second at 440 Hz has about 440.
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        cycles += samples[i - 1] <= 0 && samples[i] > 0;
    EXPECT_NEAR(cycles, 440, 1);
    EXPECT_NEAR(static_cast<double>(samples.size()) / kSampleRate, 1, 0.001);
    EXPECT_NEAR(*std::ranges::max_element(samples), 0.25, 0.001);
}

TEST(Score, KeepsOctaveAndLengthUntilTheNextIsGiven)
{
    // In rows, e:4 is 12 and the dash adds 12 more. The d keeps the octave and length of c5:2, and
    // the rest fills the bar up to 48 without a note.
    EXPECT_THAT(Notes("C", "e:4 - c5:2 d r:4"),
                ElementsAre(NoteOf(0, 24, 4), NoteOf(24, 6, 12), NoteOf(30, 6, 14)));
}

TEST(Score, RepeatsAPartUnderEachChordInItsDegrees)
{
    // Two lengths of 8 sixteenths, 24 rows each, fill a bar, so the part starts again at 48 on Dm,
    // whose third is 5 above middle C.
    EXPECT_THAT(Notes("C Dm", "1:8 3+5"), ElementsAre(NoteOf(0, 24, 0), NoteOf(24, 24, 4, 7),
                                                      NoteOf(48, 24, 2), NoteOf(72, 24, 5, 9)));
}

TEST(Score, RefusesSlipsOfThePen)
{
    const std::pair<const char*, const char*> slips[] = {
        {"C C", "c:4 d e | f g:12"}, // A short bar.
        {"C", "h:16"},
        {"Cmaj", "c:16"},
    };
    // The chords and the part are one line each, so every fault is at m:1.
    for (const auto& slip : slips)
        EXPECT_THAT([&] { Notes(slip.first, slip.second); },
                    ThrowsMessage<std::exception>(HasSubstr("m:1")))
            << slip.second;
}

} // namespace
} // namespace ovn::content
