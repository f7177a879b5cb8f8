/*
 * Builds small sound files, loads them through the decoder library and compares the samples that
 * come out. A test usually loads by file name, decodes one buffer or everything, then reads the
 * status, which tells whether the last decode ended well, at the end or in error. Seeking, looping
 * and playing a stretch are checked with samples that reveal their own position. The library must
 * be initialised before any load, so the fixture does that and closes it after each test.
 */
#include "libs/sound/decoders/decoder.h"

#include "support/mounted_directory.h"
#include "support/sound_files.h"

#include <gtest/gtest.h>

#include <numeric>

namespace ovn {
namespace {

using namespace std::string_literals;

// At 1000 frames a second, a frame's number is also its time in milliseconds.
constexpr PcmFormat kSlowMono{.rate = 1000};

class DecoderTest : public testing::Test {
protected:
    // Decoders are locals of the tests, so they are destroyed before TearDown closes the library.
    void SetUp() override { ASSERT_TRUE(SoundDecoder_Init(AudioQuality::Medium)); }
    void TearDown() override { SoundDecoder_Uninit(); }

    std::unique_ptr<SoundDecoder> load(const std::string& name, const DecoderOptions& options = {})
    {
        return SoundDecoder_Load(dir_.root(), name, options);
    }

    /// Two seconds whose samples count the milliseconds.
    void writeRamp()
    {
        Samples ramp(2000);
        std::iota(ramp.begin(), ramp.end(), std::int16_t{0});
        dir_.write("ramp.wav", WaveFile(kSlowMono, BytesOf(ramp)));
    }

    MountedDirectory dir_;
};

TEST_F(DecoderTest, GivesEachFormatsSamples)
{
    // AIFF samples are big-endian and, at 8 bits, signed, so 0x80 comes out as 0x00. An SDX2 byte
    // n stands for 2 * n * |n|; an even one replaces the sample and an odd one is added to the one
    // before. Thus 0x10 gives 512, 0x03 adds 18 for 530, and after -32768 the byte 0xFF would go
    // lower but is clamped. In stereo each channel adds to its own last sample: 8 + 18 = 26.
    const struct {
        const char* name;
        std::string file;
        std::string expected;
    } cases[] = {
        {"odd.size.wav", WaveFile({8000, 1, 1}, "\x01\x80\xFF"), "\x01\x80\xFF"},
        {"16.aif", AiffFile(2, 16, 1, "\x01\x02\xFF\xFE"), BytesOf({0x0102, -2})},
        {"8.aif", AiffFile(1, 8, 2, "\x80\x00"s), "\x00\x80"s},
        {"sdx2.aif", AiffFile(1, 16, 4, "\x10\x03\x80\xFF", "SDX2"),
         BytesOf({512, 530, -32768, -32768})},
        {"sdx2-stereo.aif", AiffFile(2, 16, 2, "\x10\x02\x03\x03", "SDX2"),
         BytesOf({512, 8, 530, 26})},
    };
    for (const auto& test : cases) {
        dir_.write(test.name, test.file);
        const auto decoder = load(test.name);
        ASSERT_TRUE(decoder) << test.name;
        EXPECT_EQ(AsText(decoder->decodeAll()), test.expected) << test.name;
    }
}

TEST_F(DecoderTest, RefusesWhatItCannotPlay)
{
    const std::string wave = WaveFile(kSlowMono, "ab");
    // The extension picks the decoder and is case-sensitive, and the contents must then match it:
    // a good wave file is refused under any other name.
    const std::pair<const char*, std::string> files[] = {
        {"capitals.WAV", wave},
        {"no-extension", wave},
        {"zero-rate.wav", WaveFile({.rate = 0}, "ab")},
        {"zero-block.wav", WaveFile({.rate = 8000, .sampleSize = 0}, "ab")},
        {"three-channels.wav", WaveFile({.rate = 8000, .channels = 3}, "abcdef")},
        {"no-data.wav", WaveFile(kSlowMono, "")},
        {"24-bit.aif", AiffFile(1, 24, 1, "abc")},
        {"none.aif", AiffFile(1, 16, 1, "ab", "NONE")},
        {"8-bit-sdx2.aif", AiffFile(1, 8, 1, "ab", "SDX2")},
        {"wave.aif", wave},
        {"wave.ogg", wave},
        {"wave.mod", wave},
        {"no-index.duk", wave},
    };
    for (const auto& [name, contents] : files) {
        dir_.write(name, contents);
        EXPECT_FALSE(load(name)) << name;
    }
}

TEST_F(DecoderTest, ATruncatedFileIsRefusedOrEndsEarly)
{
    // Needs the sox and oggenc programs; without them the test stops here.
    ASSERT_EQ(dir_.run("sox -n -r 8000 -b 16 a.wav synth 1 sine 440 && sox a.wav -t aiff a.aif && "
                       "oggenc -Q a.wav"),
              0);
    dir_.write("a.mod", ToneModule());
    WriteMovie(dir_, "a", 1, 1, {{"ab"}, {"cd"}});
    for (const char* name : {"a.wav", "a.aif", "a.ogg", "a.mod", "a.duk"}) {
        const std::string whole = dir_.read(name);
        const std::size_t fullSize = load(name)->decodeAll().size();
        // The cuts leave nothing, part of the headers, half the file, and all but two bytes. Each
        // is taken from the copy in memory, as the file on disk has already been shortened by the
        // one before.
        for (const std::size_t kept : {0UL, 30UL, whole.size() / 2, whole.size() - 2}) {
            dir_.write(name, whole.substr(0, kept));
            const auto decoder = load(name);
            // A module that lacks only the end of its last sample still plays to its end.
            const std::size_t limit = name == "a.mod"s ? fullSize + 1 : fullSize;
            // A refused file counts as zero bytes, so refusal and an early end both pass.
            EXPECT_LT(decoder ? decoder->decodeAll().size() : 0, limit) << name << " at " << kept;
        }
    }
}

TEST_F(DecoderTest, PlaysOnlyItsStretchOfAFile)
{
    writeRamp();
    // 250 ms from 500 covers frames 500 to 749. Times given to the decoder afterwards count from
    // the start of the stretch, so seeking to 125 lands on 625.
    const auto decoder = load("ramp.wav", {.startMs = 500, .runTimeMs = 250});
    const Samples stretch = SamplesOf(decoder->decode());
    EXPECT_EQ(decoder->status(), DecodeStatus::End);
    EXPECT_EQ(std::pair(stretch.front(), stretch.back()), (std::pair<short, short>(500, 749)));

    decoder->seek(125);
    EXPECT_EQ(decoder->time(), 0.125F);
    EXPECT_EQ(SamplesOf(decoder->decode()).front(), 625);

    // For a file that exists, a negative run time sets no limit: 2 s less the 0.5 s start leaves
    // 1.5 s.
    EXPECT_EQ(load("ramp.wav", {.startMs = 500, .runTimeMs = -250})->length(), 1.5F);
    EXPECT_TRUE(load("ramp.wav", {.startMs = 3000})->decode().empty());
}

TEST_F(DecoderTest, NoFileOrStretchLosesItsLastFrame)
{
    writeRamp();
    const struct {
        const char* name;
        std::string file; ///< Empty for the ramp.
        DecoderOptions options;
        std::size_t frames;
    } cases[] = {
        {"four.wav", WaveFile({.rate = 22050}, BytesOf(Samples(4))), {}, 4},
        {"one.wav", WaveFile({.rate = 44100}, BytesOf(Samples(1))), {}, 1},
        {"two.aif", AiffFile(1, 16, 2, BytesOf(Samples(2))), {}, 2},
        {"ramp.wav", "", {.runTimeMs = 700}, 700},
        {"ramp.wav", "", {.startMs = 1300, .runTimeMs = 700}, 700},
    };
    for (const auto& test : cases) {
        if (!test.file.empty())
            dir_.write(test.name, test.file);
        const auto decoder = load(test.name, test.options);
        std::size_t bytes = 0;
        // The status speaks of the last decode, so one must come before the first check. Every
        // case is 16-bit mono, which makes a frame two bytes.
        do
            bytes += decoder->decode().size();
        while (decoder->status() == DecodeStatus::Ok);
        EXPECT_EQ(bytes / 2, test.frames) << test.name << " from " << test.options.startMs;
    }
}

TEST_F(DecoderTest, AMissingFileIsSilenceOnlyWithARunTime)
{
    EXPECT_FALSE(load("missing.ogg"));
    // Here the negative run time does count: it gives the silence its length, 2645 zero samples.
    const auto decoder = load("missing.ogg", {.startMs = 9000, .runTimeMs = -240});
    EXPECT_TRUE(decoder->isSilent());
    EXPECT_EQ(SamplesOf(decoder->decodeAll()), Samples(2645));
}

TEST_F(DecoderTest, LoopsWithoutAGapButNotOverNothing)
{
    dir_.write("short.wav", WaveFile(kSlowMono, BytesOf({1, 2, 3})));
    // 14 bytes hold seven samples, so the three-sample clip must wrap twice within one decode.
    auto decoder = load("short.wav", {.bufferSize = 14});
    decoder->setLooping(true);
    EXPECT_EQ(SamplesOf(decoder->decode()), (Samples{1, 2, 3, 1, 2, 3, 1}));

    // 44 bytes keep the header, which still promises samples, but none of the data. Looping has to
    // stop when a whole pass yields nothing, or it would never return.
    dir_.write("hollow.wav", dir_.read("short.wav").substr(0, 44));
    decoder = load("hollow.wav");
    decoder->setLooping(true);
    EXPECT_TRUE(decoder->decode().empty());
    EXPECT_EQ(decoder->status(), DecodeStatus::End);
}

TEST_F(DecoderTest, AWholeClipShorterThanItsHeaderSaysCanBeSought)
{
    writeRamp();
    // The header announces 2000 samples while 503 are there. Having run into the real end must not
    // spoil a later seek within them.
    dir_.write("cut.wav", dir_.read("ramp.wav").substr(0, 44 + 2 * 503));
    const auto decoder = load("cut.wav");
    decoder->decodeAll();
    decoder->seek(500);
    EXPECT_EQ(SamplesOf(decoder->decode()), (Samples{500, 501, 502}));
}

TEST_F(DecoderTest, MovieSoundCarriesItsPredictorsFromRecordToRecord)
{
    // Each byte holds one code per channel, the high half first. At step 7, code 7 gives 15 * 7 /
    // 8 = 13 and F gives -13. Both raise the step to 16, so 1 adds 3 * 16 / 8 = 6 for 19, and 8
    // takes off 2 for -15. Step index 88 is the largest, and code 7 there overshoots and is
    // clamped to 32767.
    WriteMovie(dir_, "m", 1, 1, {{"\x7F\x18"}, {.soundCodes = "\x77\x77", .stepIndex = 88}});
    // 12 bytes are six samples: the first record's four and half of the second's, which is why the
    // frame is already 1.
    const auto decoder = load("m.duk", {.bufferSize = 12});
    EXPECT_EQ(SamplesOf(decoder->decode()), (Samples{13, -13, 19, -15, 32767, 32767}));
    EXPECT_EQ(decoder->movieFrame(), 1U);
    EXPECT_EQ(SamplesOf(decoder->decode()), (Samples{32767, 32767}));
    decoder->rewind();
    EXPECT_EQ(decoder->movieFrame(), 0U);
    EXPECT_EQ(SamplesOf(decoder->decode()).front(), 13);
}

TEST_F(DecoderTest, MovieSoundChecksItsRecords)
{
    WriteMovie(dir_, "one", 1, 1, {{"\x7F"}});
    EXPECT_EQ(SamplesOf(load("one.duk")->decode()), (Samples{13, -13}));
    // A first record without sound is enough for refusal, even though the second has some.
    WriteMovie(dir_, "mute", 1, 1, {{""}, {"a"}});
    EXPECT_FALSE(load("mute.duk"));

    // Index 89 is one past the end of the step table, and 6600 codes are too many for a record.
    // The good first record still yields its two samples, 4 bytes, before the error shows.
    for (const MovieRecord& bad : {MovieRecord{.soundCodes = "a", .stepIndex = 89},
                                   MovieRecord{.soundCodes = std::string(6600, 'a')}}) {
        WriteMovie(dir_, "bad", 1, 1, {{"a"}, bad});
        const auto decoder = load("bad.duk");
        EXPECT_EQ(decoder->decode().size(), 4U);
        EXPECT_EQ(decoder->status(), DecodeStatus::Error);
    }
}

TEST_F(DecoderTest, AModuleKeepsItsChannelsWhenANarrowerOneIsLoaded)
{
    dir_.write("wide.mod", ToneModule(8));
    dir_.write("narrow.mod", ToneModule(4));
    const auto wide = load("wide.mod");
    // Must be loaded after the wide module and before that one is played, as the test is about its
    // effect on a module already loaded. A peak above 1000 shows that the tone is still heard.
    const auto narrow = load("narrow.mod");
    EXPECT_GT(std::ranges::max(SamplesOf(wide->decodeAll())), 1000);
}

} // namespace
} // namespace ovn
