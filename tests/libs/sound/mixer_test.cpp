/*
 * Feeds short runs of samples to the mixer and compares its output number by number. The fixture
 * fills buffers, queues them on a source and starts it; mix then pulls output as a device would.
 * The mixer's settings are global, so a test that needs another output format calls mixer_Init
 * again before it plays anything.
 */
#include "libs/sound/mixer.h"

#include "support/sound_files.h"

#include <gtest/gtest.h>

#include <deque>

namespace ovn {
namespace {

constexpr std::uint32_t kRate = 44100;
constexpr PcmFormat kMono{.rate = kRate};

class MixerTest : public testing::Test {
protected:
    void SetUp() override { mixer_Init({.rate = kRate, .channels = 1}); }
    void TearDown() override { mixer_Init({}); }

    /// The gain undoes the mixer's headroom.
    mixer_Source& play(const PcmFormat& format, const std::vector<std::string>& pieces)
    {
        mixer_Source& source = sources_.emplace_back();
        mixer_SetSourceGain(source, 4.0F / 3);
        for (const std::string& piece : pieces) {
            EXPECT_TRUE(mixer_BufferData(buffers_.emplace_back(), AsBytes(piece), format));
            EXPECT_TRUE(mixer_SourceQueueBuffer(source, buffers_.back()));
        }
        mixer_SourcePlay(source);
        return source;
    }

    static Samples mix(std::size_t count)
    {
        // Filled with -1, so that a sample the mixer fails to write is not mistaken for silence.
        Samples output(count, -1);
        mixer_MixChannels(output);
        return output;
    }

    // Deques, because adding at the end leaves earlier elements where they are: the tests hold
    // references to sources and compare the addresses of queued buffers.
    std::deque<mixer_Buffer> buffers_;
    std::deque<mixer_Source> sources_;
};

TEST_F(MixerTest, ConvertsAndResamplesAcrossBuffers)
{
    // The peak ends its buffer, so the values after it need the next one. Halfway, linear gives
    // 1600 / 2 = 800, and cubic 9/16 of 1600 = 900, then -1/16 of it = -100. In "faster", each
    // buffer starts at its own first frame, hence 4 after 3 and not 5.
    const std::vector peak{BytesOf({0, 1600}), BytesOf({0, 0})};
    const struct {
        const char* name;
        MixerConfig output;
        PcmFormat format;
        std::vector<std::string> pieces;
        Samples expected;
    } cases[] = {
        {"nearest", {kRate, 1, AudioQuality::Low}, {kRate / 2}, peak, {0, 0, 1600, 1600, 0, 0}},
        {"linear", {kRate, 1, AudioQuality::Medium}, {kRate / 2}, peak, {0, 800, 1600, 800, 0, 0}},
        {"cubic", {kRate, 1, AudioQuality::High}, {kRate / 2}, peak, {0, 900, 1600, 900, 0, -100}},
        {"faster", {kRate, 1}, {kRate * 2}, {BytesOf({1, 2, 3}), BytesOf({4, 5})}, {1, 3, 4, 0}},
        {"8-bit mono in stereo", {kRate, 2}, {kRate, 1, 1}, {"\x81\x7E"}, {256, 256, -512, -512}},
        {"stereo in mono", {kRate, 1}, {kRate, 2}, {BytesOf({3, -4, 10, 20})}, {0, 15, 0}},
        {"stereo", {kRate, 2}, {kRate / 2, 2}, {BytesOf({0, 8, 4, 0})}, {0, 8, 2, 4, 4, 0, 4, 0}},
    };
    for (const auto& test : cases) {
        mixer_Init(test.output);
        play(test.format, test.pieces);
        EXPECT_EQ(mix(test.expected.size()), test.expected) << test.name;
    }
}

TEST_F(MixerTest, AddsEightSourcesAndClips)
{
    // One source more than can be active: the ninth adds nothing, so 8 * 100 gives 800, while 8 *
    // 30000 is clipped.
    for (std::size_t i = 0; i < kMaxActiveSources + 1; ++i)
        play(kMono, {BytesOf({100, 30000, -30000})});
    EXPECT_EQ(mix(3), (Samples{800, 32767, -32768}));
}

TEST_F(MixerTest, GivesBackOnlyPlayedBuffersAndStopsWhenItRunsOut)
{
    mixer_Source& source = play(kMono, {BytesOf({1, 2}), BytesOf({3, 4})});
    // Three frames use up the first buffer and half of the second, so just the first can be taken
    // back. The second may be neither refilled nor queued elsewhere.
    EXPECT_EQ(mix(3), (Samples{1, 2, 3}));
    EXPECT_EQ(mixer_SourceUnqueueBuffer(source), &buffers_[0]);
    EXPECT_EQ(mixer_SourceUnqueueBuffer(source), nullptr);
    EXPECT_FALSE(mixer_BufferData(buffers_[1], AsBytes("xx"), kMono));
    EXPECT_FALSE(mixer_SourceQueueBuffer(sources_.emplace_back(), buffers_[1]));

    mixer_SourcePause(source);
    EXPECT_EQ(mix(1), Samples{0});
    mixer_SourcePlay(source);
    EXPECT_EQ(mix(2), (Samples{4, 0}));
    EXPECT_EQ(mixer_GetSourceStatus(source).state, SourceState::Stopped);
}

TEST_F(MixerTest, FakeMixKeepsPaceWithTheRealOne)
{
    const std::vector<std::string> pieces(5, BytesOf(Samples(1001)));
    const auto progress = [&](bool isFake) {
        mixer_Init({.rate = kRate, .channels = 1, .fakeData = isFake});
        const mixer_Source& source = play({.rate = 8000}, pieces);
        // 20000 frames at 44100 Hz use about 3628 at 8000 Hz: three buffers of 1001 and part of
        // the fourth.
        if (isFake)
            mixer_MixFake(20000);
        else
            mix(20000);
        return std::pair(source.processed, source.position);
    };
    EXPECT_EQ(progress(true).first, 3U);
    EXPECT_EQ(progress(true), progress(false));
}

} // namespace
} // namespace ovn
