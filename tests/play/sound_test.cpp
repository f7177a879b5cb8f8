// Sound and movies against the game's clock. The silent driver plays at half speed.

#include "libs/file/directories.h"
#include "libs/resource/resource.h"
#include "libs/sound/music.h"
#include "libs/sound/track_player.h"

#include "game/shell/presentation.h"
#include "support/pilot/pilot.h"
#include "support/sound_files.h"

#include <gtest/gtest.h>

#include <set>

namespace ovn {
namespace {

// Measures on the pilot's clock how long the condition takes to come true. If it never does, the
// failure is recorded and the time waited is still returned.
double SecondsUntil(Pilot& pilot, const std::function<bool()>& condition)
{
    const Pilot::Duration start = pilot.now();
    EXPECT_TRUE(pilot.waitUntil(condition));
    return std::chrono::duration<double>(pilot.now() - start).count();
}

TEST(Speech, WithoutAVoiceIsReadPageByPageAndCanBeWound)
{
    Pilot pilot;
    // There is no voice file, so the text alone sets the pace: two pages of about two seconds
    // each, with dots marking where the sentence was split.
    SpliceTrack("absent.ogg", "Hello there\nfriend.");
    PlayTrack();
    EXPECT_EQ(GetTrackSubtitle(), "Hello there...");
    EXPECT_NEAR(SecondsUntil(pilot, [] { return GetTrackSubtitle() == "..friend."; }), 2, 0.15);
    EXPECT_NEAR(SecondsUntil(pilot, [] { return PlayingTrack() == 0; }), 2, 0.15);

    FastReverse_Smooth();
    EXPECT_EQ(GetTrackPosition(100), 82);
    pilot.wait(50ms);
    FastForward_Smooth();
    EXPECT_EQ(PlayingTrack(), 0);
    FastReverse_Page();
    EXPECT_EQ(GetTrackSubtitle(), "..friend.");
    // The second page begins after two of about four seconds, hence at 50 of 100.
    EXPECT_EQ(GetTrackPosition(100), 50);

    FastReverse_Page();
    PauseTrack();
    // The wait is longer than the whole track, so a pause that did not hold would show. A second
    // pause followed by a single resume must still find the position at 0.
    pilot.wait(5s);
    PauseTrack();
    ResumeTrack();
    EXPECT_EQ(GetTrackPosition(100), 0);
    FastForward_Page();
    EXPECT_EQ(GetTrackSubtitle(), "..friend.");
    FastForward_Page();
    EXPECT_EQ(PlayingTrack(), 0);
}

TEST(MusicFade, MovesEvenlyAndArrivesOnTime)
{
    Pilot pilot;
    // A fade of zero length sets the volume at once and gives the real fade a known start.
    FadeMusic(kNormalMusicVolume, 0);
    // The value returned is the time at which the fade will be over, one tick after its full
    // length.
    EXPECT_EQ(FadeMusic(0, kOneSecond), GetTimeCounter() + kOneSecond + 1);
    pilot.wait(500ms);
    EXPECT_NEAR(GetMusicVolume(), kNormalMusicVolume / 2.0, 4);
    // Together with the first wait this makes 1020 ms, just past the end of the one-second fade.
    pilot.wait(520ms);
    EXPECT_EQ(GetMusicVolume(), 0);
}

/// Thirty frames, 128 by 4 pixels, in both picture modes by turns. The top line of frame n is black
/// up to its block n, and grey from there on.
class Movie : public testing::Test {
protected:
    static constexpr int kFrames = 30;
    static constexpr int kBlocks = 32;

    void start(std::string_view resource)
    {
        std::vector<MovieRecord> records;
        for (std::size_t frame = 0; frame < kFrames; ++frame) {
            const bool inRows = frame % 2 == 0;
            std::vector<int> vectors(std::size_t{kBlocks} * 10);
            // Row pictures use five vectors per block and block pictures nine, so frame 2 marks
            // index 11 and frame 3 index 28. The highest index, 262 for frame 29, stays within the
            // 320 allotted.
            vectors[frame * (inRows ? 5 : 9) + 1] = 030;
            records.push_back(
                {std::string(kMovieRecordFrames, '\x19'),
                 PictureChunk(inRows ? PictureMode::Row : PictureMode::Block, vectors)});
        }
        WriteMovie(files_, "test", kBlocks, 1, records);
        files_.write("tune.wav", LevelWaveFile({.rate = 8000}, 0, 0.1));
        uio_mountDir(*contentDir.repository, {.inPath = files_.path()});
        process_resource_desc("test.movie", resource);
        pilot_.launch([] { ShowPresentation("test.movie"); });
        // The tests measure from the moment when the first frame is seen, which leaves the loading
        // time out.
        ASSERT_TRUE(pilot_.waitUntil([this] { return frameShown() == 0; }));
    }

    int frameShown()
    {
        // Grey runs from block n to the right edge, at four pixels a block. Frame 3 shows 116 grey
        // pixels, which is 29 blocks, and 32 less 29 gives 3. No grey, or a count that is not a
        // multiple of four, yields -1.
        const int grey = pilot_.screen().part({96, 118, 4 * kBlocks, 1}).count(Rgb(40, 40, 40));
        return grey > 0 && grey % 4 == 0 ? kBlocks - grey / 4 : -1;
    }

    // Declared before the pilot, so the files outlive it.
    TemporaryDirectory files_;
    Pilot pilot_;
};

TEST_F(Movie, KeepsStepWithItsSoundTrackAndEndsWithIt)
{
    start("3DOVID:test.duk");
    pilot_.wait(2s);
    // Two seconds at half speed are one second of film, about 14.6 frames. Thirty frames then take
    // some 4.1 seconds, which leaves the 2.1 expected below.
    EXPECT_NEAR(frameShown(), 14.6 + 2, 4);
    EXPECT_NEAR(SecondsUntil(pilot_, [] { return CurrentMusic() == nullptr; }), 2.1, 0.2);
    EXPECT_TRUE(pilot_.waitUntil([this] { return pilot_.launchedCodeHasReturned(); }, 1s));
}

TEST_F(Movie, SkipsASecondAndCanBeCancelled)
{
    start("3DOVID:test.duk");
    pilot_.tap(kRight);
    // The skip is made right after frame 0 appears, so one second of film is nearly the whole
    // distance.
    EXPECT_NEAR(frameShown(), 14.6 + 3, 3);
    pilot_.tap(kCancel);
    EXPECT_EQ(CurrentMusic(), nullptr);
}

TEST_F(Movie, WithOtherMusicLoopsOnATimer)
{
    start("3DOVID:test.duk:tune.wav::4");
    std::set<int> frames;
    for (int look = 0; look < 100; ++look) {
        frames.insert(frameShown());
        pilot_.wait(40ms);
    }
    // The set must match exactly: a later frame, or the -1 of an unreadable picture, would be an
    // extra member and fail the test.
    EXPECT_EQ(frames, (std::set{0, 1, 2, 3, 4}));
    EXPECT_TRUE(PLRPlaying(CurrentMusic()));
}

} // namespace
} // namespace ovn
