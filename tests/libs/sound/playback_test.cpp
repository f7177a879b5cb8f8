// Effects, music and speech, with the test in the place of the device and of the stream task.

#include "libs/sound/effects.h"
#include "libs/sound/music.h"
#include "libs/sound/oscilloscope.h"
#include "libs/sound/stream.h"
#include "libs/sound/subtitle_pages.h"
#include "libs/sound/track_player.h"
#include "support/mounted_directory.h"
#include "support/sound_files.h"

#include <gtest/gtest.h>

#include <array>

namespace ovn {
namespace {

using Texts = std::vector<std::string>;

constexpr PcmFormat kFormat{.rate = 11025};

class PlaybackTest : public testing::Test {
protected:
    void SetUp() override { mixer_Init({.rate = kFormat.rate, .channels = 1}); }

    // The volume scales and the track are global, so a test that changes them would disturb the
    // next.
    void TearDown() override
    {
        StopTrack();
        speechVolumeScale = musicVolumeScale = 1;
    }

    /// Lets about a tenth of a second pass for each step, and returns the last sample heard.
    static int advance(int steps = 1)
    {
        // 1102 samples, a little under a tenth of a second. A page of 1000 ms, or 11025 samples,
        // therefore lasts into an eleventh step.
        std::array<std::int16_t, kFormat.rate / 10> output{};
        for (int step = 0; step < steps; ++step) {
            mixer_MixChannels(output);
            // Mixing uses up queued buffers, and servicing the stream afterwards refills them. The
            // source's mutex is held for that, as the test does the work of the stream task.
            for (SoundSource* source : {&MusicSource(), &SpeechSource()}) {
                const std::scoped_lock lock(source->mutex);
                ServiceStream(*source);
            }
        }
        return output.back();
    }

    /// Plays the track through. Each page comes with the tenths of a second that it was shown for.
    static Texts timedPages()
    {
        Texts pages;
        for (PlayTrack(); PlayingTrack() != 0;) {
            const std::string page = GetTrackSubtitle();
            int steps = 0;
            // The end of the track is checked as well as the text, or the last page would be
            // counted for ever if its text stayed.
            for (; PlayingTrack() != 0 && GetTrackSubtitle() == page; ++steps)
                advance();
            pages.push_back(page + '/' + std::to_string(steps));
        }
        return pages;
    }

    void writeLevel(const char* name, std::int16_t value, double seconds)
    {
        dir_.write(name, LevelWaveFile(kFormat, value, seconds));
    }

    MountedDirectory dir_;
};

TEST(SubtitlePages, AreLinesTimedByTheirBytes)
{
    // A page lasts 80 ms a byte but at least 1000: 11 bytes would give 880 and are raised, while
    // 20 bytes give 1600. The dots that join a broken sentence are not counted, and the blank line
    // makes no page.
    EXPECT_EQ(SplitSubtitlePages("Hello there\r\n\nfriend.\nTwenty bytes: déjà"),
              (std::vector<SubtitlePage>{
                  {"Hello there...", 1000}, {"..friend.", 1000}, {"Twenty bytes: déjà", 1600}}));
    std::string longText;
    for (int line = 0; line < 60; ++line)
        longText += "a\n";
    // Sixty lines are cut to fifty pages.
    EXPECT_EQ(SplitSubtitlePages(longText).size(), 50U);
    // A zero and a word without digits are passed over and trailing letters ignored, but a comma
    // at the very start leaves no stamps at all.
    EXPECT_EQ(ParseTimestamps("1500, 0,x\r\n2500ms,"), (std::vector{1500, 2500}));
    EXPECT_TRUE(ParseTimestamps(",1500").empty());
}

TEST_F(PlaybackTest, ABankSkipsWhatFailsAndHoldsAtMost256)
{
    writeLevel("fx/a.wav", 400, 1);
    writeLevel("fx/b.wav", 800, 0.15);
    // Just the first word of a line names a file, looked up beside the bank. The blank line and
    // the missing file take no place, so bank[1] is the first b.wav.
    std::string list = "a.wav the first\n\nmissing.wav\n";
    for (int line = 0; line < 300; ++line)
        list += " b.wav\r\n";
    dir_.write("fx/bank.snd", list);
    const SOUND_REF bank = LoadSoundFile("fx/bank.snd");
    EXPECT_EQ(bank.size(), 256U);
    SetChannelVolume(0, kMaxChannelVolume);
    PlayChannel(0, bank[1]);
    // The mixer's headroom leaves three quarters of a sample: 800 becomes 600.
    EXPECT_EQ(advance(), 600);
}

TEST_F(PlaybackTest, AnEffectPlaysOnOneChannelAtATimeAndEndsWithItsBank)
{
    writeLevel("a.wav", 400, 0.15);
    dir_.write("bank.snd", "a.wav");
    SOUND_REF bank = LoadSoundFile("bank.snd");
    PlayChannel(1, bank[0]);
    PlayChannel(2, bank[0]);
    // The effect is still sounding on channel 1, so channel 2 does not get it until those 0.15
    // seconds are over.
    EXPECT_FALSE(ChannelPlaying(2));
    advance(2);
    EXPECT_FALSE(SoundPlaying());
    PlayChannel(2, bank[0]);
    EXPECT_TRUE(ChannelPlaying(2));
    // Releasing the bank also silences its effect in the middle of playing.
    bank = {};
    EXPECT_EQ(advance(), 0);
}

TEST_F(PlaybackTest, OnlyTheCurrentMusicObeys)
{
    writeLevel("a.wav", 4000, 1);
    MUSIC_REF music = LoadMusicFile("a.wav");
    const MUSIC_REF other = LoadMusicFile("a.wav");
    SetMusicVolume(kMaxMusicVolume);
    PLRPlaySong(music.get(), false);
    PLRStop(other.get());
    EXPECT_EQ(advance(), 3000);
    PLRPause(music.get());
    // Two seconds of pause are longer than the one-second file, so the music heard after resuming
    // shows that its place was kept.
    EXPECT_EQ(advance(20), 0);
    PLRResume(music.get());
    EXPECT_EQ(advance(), 3000);
    // From 950 ms just 50 are left, less than one step.
    PLRSeek(music.get(), 950);
    advance();
    EXPECT_FALSE(PLRPlaying(music.get()));

    PLRPlaySong(music.get(), true);
    EXPECT_EQ(advance(300), 3000);
    // Giving up the last reference stops the music and clears CurrentMusic, even though another
    // load of the same file is still held.
    music.reset();
    EXPECT_EQ(advance(), 0);
    EXPECT_EQ(CurrentMusic(), nullptr);
    SetMusicVolume(kNormalMusicVolume);
}

TEST_F(PlaybackTest, ADecodingErrorEndsTheTrackWhetherEarlyOrLate)
{
    for (const std::size_t goodRecords : {1, 20}) {
        std::vector records(goodRecords, MovieRecord{std::string(kMovieRecordFrames, 'a')});
        // The step index of 89 makes this record fail to decode. After one good record the failure
        // is met while the track starts, so it has ended at once; after twenty, the track begins
        // and ends later.
        records.push_back({.soundCodes = "a", .stepIndex = 89});
        WriteMovie(dir_, "bad", 1, 1, records);
        SpliceTrack("bad.duk", "Oh.");
        PlayTrack();
        EXPECT_EQ(PlayingTrack(), goodRecords == 1 ? 0 : 1);
        advance(20);
        EXPECT_EQ(PlayingTrack(), 0);
        EXPECT_FALSE(SoundPlaying());
        StopTrack();
    }
}

TEST_F(PlaybackTest, PagesTurnWithTheVoice)
{
    writeLevel("voice.wav", 1, 5.05);
    // The voice lasts 51 steps. Without stamps the last page stays to its end: 11 + 10 + 30. A
    // stamp of 0 is dropped, so 2500 goes to B. When the stamps run out before the voice, an empty
    // page fills the rest, 25 steps here; a stamp longer than the voice leaves no time for later
    // pages.
    const std::pair<const char*, Texts> cases[] = {
        {"", {"A./11", "B./10", "C./30"}}, {"1550,0,2500", {"A./16", "B./25", "C./10"}},
        {"1550", {"A./16", "B./10"}},      {"550,1000,1000", {"A./6", "B./10", "C./10", "/25"}},
        {"6000,1000", {"A./51"}},
    };
    for (const auto& [timestamps, expected] : cases) {
        SpliceTrack("voice.wav", "A.\nB.\nC.", timestamps);
        EXPECT_EQ(timedPages(), expected) << timestamps;
        StopTrack();
    }
}

TEST_F(PlaybackTest, NamesAndNumbersJoinTheirPage)
{
    static int pagesBegun = 0;
    constexpr std::array<std::string_view, 2> kNumber{"forty.ogg", "two.ogg"};
    // Text without a clip joins the line before it, and here there is none yet.
    SpliceTrack("", "Lost, for want of a line.");
    // None of these clips exists, so the pages are timed without a voice. The callback belongs to
    // the page that this clip begins and runs once.
    SpliceTrack("a.ogg", "Captain ", "", [] { ++pagesBegun; });
    SpliceTrack("", "Vex.\nPay ");
    SpliceMultiTrack(kNumber, "42");
    SpliceTrack("b.ogg", " credits.\nNow.");
    SpliceMultiTrack(kNumber, "!");
    EXPECT_EQ(timedPages(), (Texts{"Captain Vex./11", "Pay 42 credits./24", "Now.!/15"}));
    EXPECT_EQ(pagesBegun, 1);

    // Stopping also forgets the spliced text, so the next clip starts a page of its own where it
    // would otherwise join the number.
    StopTrack();
    SpliceTrack("c.ogg", "After a number.");
    EXPECT_EQ(GetTrackSubtitles(), Texts{"After a number."});
}

TEST_F(PlaybackTest, TheOscilloscopeTracesTheVoiceOrElseTheMusic)
{
    // The height of the last column, or -1 when nothing is drawn. Of 40 rows the middle is 20: the
    // music at -14000 gives 15, and the voice at 28000, opposite and twice as large, gives 30.
    const auto trace = [] {
        std::array<std::uint8_t, 50> columns{};
        return GraphForegroundStream(columns, 40) ? columns.back() : -1;
    };
    writeLevel("music.wav", -14000, 20);
    writeLevel("voice.wav", 28000, 0.5);
    writeLevel("long.wav", 28000, 10);
    const MUSIC_REF music = LoadMusicFile("music.wav");
    PLRPlaySong(music.get(), true);

    SpliceTrack("missing.wav", "Mute.");
    PlayTrack();
    // A clip that cannot be loaded has no sound to trace, so the music shows through.
    EXPECT_EQ(trace(), 15);
    StopTrack();

    // The long clip comes in one piece, six times the size of the oscilloscope's ring.
    SpliceTrack("voice.wav", "Loud.");
    SpliceMultiTrack(std::array<std::string_view, 1>{"long.wav"}, "");
    PlayTrack();
    // Ten seconds in, the 10.5 seconds of speech are still running, and the output is above 0
    // because the voice outweighs the negative music.
    EXPECT_EQ(advance(100) > 0 ? trace() : 0, 30);
    speechVolumeScale = 0;
    EXPECT_EQ(trace(), 15);
    musicVolumeScale = 0;
    EXPECT_EQ(trace(), -1);
}

} // namespace
} // namespace ovn
