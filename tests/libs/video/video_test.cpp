/*
 * Checks the movie decoder with tiny movies that are written to disk and loaded again, then the
 * parsing of the older colon-separated video descriptions. A picture passes from PictureChunk
 * through WriteMovie and the decoder to a canvas, where its pixels are read back as text. Damage
 * inside a picture must show when it is decoded, whereas impossible dimensions must already stop
 * the load.
 */
#include "libs/video/legacy_video.h"
#include "libs/video/video_decoder.h"
#include "support/mounted_directory.h"
#include "support/sound_files.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

class VideoDecoderTest : public testing::Test {
protected:
    /// A movie of one picture, one block in size.
    VideoDecoder oneBlock(const std::string& picture)
    {
        // Overwrites the same movie, so cases in a loop do not mix. Taking value() means that a
        // movie which fails to load ends the test here.
        WriteMovie(dir_, "m", 1, 1, {{"a", picture}});
        return VideoDecoder_Load(dir_.root(), "m.duk").value();
    }

    /// Row after row, each pixel as its 5-bit red, green and blue.
    std::string pixels(PictureMode mode, const std::vector<int>& vectors)
    {
        VideoDecoder decoder = oneBlock(PictureChunk(mode, vectors));
        EXPECT_EQ(decoder.decode(), DecodeStatus::Ok);
        // Reaching the end leaves the last picture in place, so it can still be painted.
        EXPECT_EQ(decoder.decode(), DecodeStatus::End);
        const OwnedCanvas canvas = ZEB_DrawCanvas_New_TrueColor({4, 4}, false);
        decoder.picture().paint(canvas.get());
        std::string text;
        for (int i = 0; i < 16; ++i) {
            const COLOR color = ZEB_DrawCanvas_GetPixel(canvas.get(), {i % 4, i / 4});
            // Dividing by 8 turns 0 to 255 into 0 to 31. Values above 9 take two digits, so 1078
            // reads as 10, 7, 8.
            for (const int field : {color.r, color.g, color.b})
                text += std::to_string(field / 8);
            text += i % 4 == 3 ? '|' : ' ';
        }
        return text;
    }

    MountedDirectory dir_;
};

// Vectors are written in octal, so that the two digits are the two codes.
TEST_F(VideoDecoderTest, AddsStepsAlongEachRowAndDownEachColumn)
{
    // From 312 to 423 is one step up in red, green and blue alike. Both modes start with the same
    // four vectors and agree in the upper two rows; they part in the lower two.
    EXPECT_EQ(pixels(PictureMode::Row, {021, 013, 0, 64, /* below */ 010, 0, 022, 055, 0}),
              "312 312 423 423|756 756 756 867|412 634 634 634|856 1078 967 1078|");
    EXPECT_EQ(pixels(PictureMode::Block, {021, 013, 0, 64, /* below */ 044, 022, 055, 0}),
              "312 312 423 423|756 756 756 867|312 534 534 534|756 978 867 978|");
}

TEST_F(VideoDecoderTest, ReportsDamagedPictures)
{
    const std::pair<const char*, std::string> cases[] = {
        {"no first index", PictureChunk(PictureMode::Block, {})},
        {"too few indexes", PictureChunk(PictureMode::Block, std::vector(8, 0))},
        {"odd count", PictureChunk(PictureMode::Block, std::vector(9, 65))},
        {"code above 7", PictureChunk(PictureMode::Row, std::vector(10, 66))},
        {"empty vector", PictureChunk(PictureMode::Row, std::vector(10, 67))},
        {"oversized", std::string(32769, '\0')},
    };
    for (const auto& [name, picture] : cases)
        EXPECT_EQ(oneBlock(picture).decode(), DecodeStatus::Error) << name;
}

TEST_F(VideoDecoderTest, RefusesImpossibleSizes)
{
    // A block is 4 pixels wide, so 1025 of them make 4100. The count of blocks in the last case
    // just fits 32 unsigned bits, but its count of pixels does not.
    for (const EXTENT blocks :
         {EXTENT{0, 1}, EXTENT{1, 0}, EXTENT{1025, 1}, EXTENT{65535, 65535}}) {
        WriteMovie(dir_, "m", blocks.width, blocks.height, {{"a"}});
        EXPECT_FALSE(VideoDecoder_Load(dir_.root(), "m.duk")) << blocks.width;
    }
}

TEST(LegacyVideo, AValueHasUpToFourFields)
{
    const LegacyVideoDesc plain = GetLegacyVideoData("intro.duk");
    EXPECT_EQ(plain.video, "intro.duk");
    EXPECT_FALSE(plain.audio || plain.speech || plain.loop);

    const LegacyVideoDesc full = GetLegacyVideoData("a.duk:b.ogg::120 ");
    EXPECT_EQ(full.video, "a.duk");
    EXPECT_EQ(full.audio, "b.ogg");
    // An empty field between colons is present but empty, unlike the missing fields of the plain
    // description.
    EXPECT_EQ(full.speech, "");
    EXPECT_EQ(full.loop, 120U);
    // A space after the number is accepted, but a letter leaves the loop unset.
    EXPECT_FALSE(GetLegacyVideoData("a.duk:::12x").loop);
}

} // namespace
} // namespace ovn
