// What a player would hear, captured by SDL's "disk" audio driver.

#include "libs/bytes/byte_order.h"
#include "libs/sound/audio.h"
#include "libs/sound/effects.h"
#include "libs/sound/music.h"
#include "support/mounted_directory.h"
#include "support/sound_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace ovn {
namespace {

constexpr PcmFormat kDevice{.rate = 44100, .channels = 2};

class AudioDeviceTest : public testing::Test {
protected:
    /// The left channel, without the silence before and after.
    Samples capture(const std::function<void()>& play)
    {
        // SDL reads these variables when the audio starts, so they are set before initAudio. The
        // driver then writes to the file what it would have played, pausing 60 ms between blocks.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", (dir_ / "heard.raw").c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "60", 1);
        initAudio(AudioDriver::MixSdl, AudioQuality::Medium);
        play();
        // The references that play held are gone by now, and the shutdown comes before the file is
        // read so that nothing is still being written to it.
        unInitAudio();
        // A fade leaves the music volume down, which would carry over into the next capture.
        SetMusicVolume(kNormalMusicVolume);

        const Samples both = SamplesOf(AsBytes(dir_.read("heard.raw")));
        Samples left;
        for (std::size_t i = 0; i < both.size(); i += 2) {
            // Once a sample other than 0 has come, zeros are kept too, since a wave passes through
            // them.
            if (!left.empty() || both[i] != 0)
                left.push_back(both[i]);
        }
        while (!left.empty() && left.back() == 0)
            left.pop_back();
        return left;
    }

    MountedDirectory dir_;
};

TEST_F(AudioDeviceTest, LoopsMusicUnderAnEffectAndFadesItOutSlow)
{
    constexpr std::int16_t kMusic = 4705;
    constexpr std::int16_t kBoth = 8441;
    // The music is shorter than the effect, so it must loop without a gap for the count of summed
    // samples to come out.
    dir_.write("music.wav", LevelWaveFile(kDevice, 10000, 1.6));
    dir_.write("effect.wav", LevelWaveFile(kDevice, 10000, 2));
    dir_.write("bank.snd", "effect.wav");
    const Samples heard = capture([] {
        const MUSIC_REF music = LoadMusicFile("music.wav");
        const SOUND_REF bank = LoadSoundFile("bank.snd");
        PLRPlaySong(music.get(), true);
        SetChannelVolume(0, 127);
        PlayChannel(0, bank[0]);
        WaitForSoundEnd(0);
        SleepThreadUntil(FadeMusic(0, kOneSecond) + kOneSecond / 4);
    });

    const auto effect = std::ranges::find(heard, kBoth);
    // All 88200 samples of the effect must be the sum: 4705 from the music and 3736 from the
    // effect.
    ASSERT_EQ(std::count(effect, heard.end(), kBoth), 2 * kDevice.rate);
    const Samples rest(effect + 2L * kDevice.rate, heard.end());
    EXPECT_EQ(rest.front(), kMusic);
    EXPECT_TRUE(std::ranges::is_sorted(rest, std::greater()));
    EXPECT_LT(rest.back(), kMusic / 2);
}

/// Half a second of the tone, coded without differences.
std::string Sdx2Tone()
{
    std::string codes(kDevice.rate / 2, 0);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const double cycles = static_cast<double>(i) * kToneModuleHz / kDevice.rate;
        // In SDX2 an odd code adds to the sample before it. 80 and -80 are even, so each gives a
        // level of its own.
        codes[i] = std::fmod(cycles, 1) < 0.5 ? 80 : -80;
    }
    return AiffFile(1, 16, static_cast<int>(codes.size()), codes, "SDX2");
}

TEST_F(AudioDeviceTest, PlaysEveryFormatAtItsPitchAndLengthSlow)
{
    ASSERT_EQ(dir_.run("sox -D -n -r 22050 -b 16 a.wav synth 0.5 sine 522.7 vol 0.5 && "
                       "sox -D a.wav -r 11025 -b 8 -c 2 8-bit.wav && "
                       "sox -D a.wav -r 48000 -t aiff a.aif && oggenc -Q a.wav"),
              0);
    dir_.write("sdx2.aif", Sdx2Tone());
    dir_.write("a.mod", ToneModule());
    // Up for 21 frames and down for 21, which is 525 Hz.
    std::string triangle = std::string(10, '\x33');
    // 42 frames to a cycle at 525 Hz mean 22050 frames a second. The opening 10 frames are about
    // half a rise, so the wave swings to both sides of zero, as the cycle count needs.
    while (triangle.size() < 7 * kMovieRecordFrames)
        triangle += std::string(21, '\xBB') + std::string(21, '\x33');
    std::vector<MovieRecord> records;
    for (std::size_t i = 0; i < 7; ++i)
        records.push_back({triangle.substr(i * kMovieRecordFrames, kMovieRecordFrames)});
    WriteMovie(dir_, "a", 1, 1, records);

    const std::pair<const char*, double> files[] = {{"a.wav", 0.5},
                                                    {"8-bit.wav", 0.5},
                                                    {"a.aif", 0.5},
                                                    {"sdx2.aif", 0.5},
                                                    {"a.ogg", 0.5},
                                                    {"a.duk", 0.479},
                                                    {"a.mod", kToneModuleSeconds}};
    for (const auto& file : files) {
        const Samples heard = capture([&] {
            const MUSIC_REF music = LoadMusicFile(file.first);
            PLRPlaySong(music.get(), false);
            WaitForSoundEnd();
        });
        int cycles = 0;
        // Each cycle falls through zero once. Over half a second, one miscounted cycle shifts the
        // pitch by 2 Hz, so a tolerance of 6 forgives about three.
        for (std::size_t i = 1; i < heard.size(); ++i)
            cycles += heard[i - 1] > 0 && heard[i] <= 0 ? 1 : 0;
        const double seconds = static_cast<double>(heard.size()) / kDevice.rate;
        EXPECT_NEAR(seconds, file.second, 0.03) << file.first;
        EXPECT_NEAR(cycles / seconds, kToneModuleHz, 6) << file.first;
    }
}

TEST(AudioDeviceDeathTest, WithoutADeviceThePlayerIsToldWhatToTry)
{
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The call runs in a child process, so its exit does not end the tests. OpenAl is asked for,
    // yet the message has to name MixSDL and then --sound=none.
    EXPECT_EXIT(initAudio(AudioDriver::OpenAl, AudioQuality::High), testing::ExitedWithCode(1),
                "using MixSDL.*--sound=none");
}

} // namespace
} // namespace ovn
