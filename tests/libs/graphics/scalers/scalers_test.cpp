/*
 * Doubles generated pictures with each scaler, in the portable form and in those written for
 * particular processors, and compares the results with known digests and colours. The form is
 * chosen through the global force_platform, which keeps its value after a check, so a check that
 * depends on the form sets it first. Scaled runs one scaler on canvases with padded rows and
 * checks the area it reports. CheckEveryScaler builds on it to compare whole pictures, another
 * channel order and partial updates.
 */
#include "libs/graphics/scalers/scalers.h"

#include "libs/graphics/scalers/portable_form.h"
#include "support/relaunch.h"
#include "support/test_canvases.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <random>

namespace ovn {
namespace {

using testing::Each;
using testing::HasSubstr;

constexpr ZEB_PixelFormat kArgb{};
// The numbers are the bit positions of red, green, blue and alpha, in that order.
constexpr ZEB_PixelFormat kBgra{8, 16, 24, 0};

// What is expected of one scaler. The margin is how many source pixels around a changed area have
// to be redone with it, because their results depend on it. The two digests differ where the
// processor forms round differently from the portable one.
struct ScalerCase {
    Scaler scaler;
    int margin;
    /// Of the test picture, from a separate implementation that follows the rules pixel by pixel.
    std::uint32_t portableDigest;
    std::uint32_t processorDigest;
};

// The position matters: the test of simple Hq patterns takes the last entry by its number, 5.
constexpr ScalerCase kScalers[] = {
    {Scaler::Nearest, 0, 0x23ef89f8, 0x23ef89f8}, {Scaler::Bilinear, 1, 0x55a1276c, 0x7436bf40},
    {Scaler::BiAdapt, 2, 0x96b3c201, 0x96b3c201}, {Scaler::BiAdaptAdv, 2, 0x2034cea0, 0xb2a2e338},
    {Scaler::TriScan, 1, 0xedd145f1, 0x56dc9667}, {Scaler::Hq, 1, 0x6b54099c, 0x6b54099c},
};

/// Wider than one strip of the scalers' window, and no multiple of four.
constexpr RECT kPictureRect{0, 0, 331, 64};

/// Bands of noise in two or four colours, ever more blurred. It reaches every case of every scaler.
Argb TestPicture()
{
    constexpr std::uint32_t kColors[] = {0x00204080, 0x00E0C020, 0x80C02060, 0x00101010};
    constexpr unsigned kBlurByBand[] = {0, 0, 0, 8, 16, 32, 64, 128};
    // The generator has a fixed default seed and a sequence laid down by the C++ standard, so the
    // picture is the same everywhere. Any change in the number or order of random() calls changes
    // the picture and with it the digests.
    std::minstd_rand random;
    Argb pixels;
    for (int y = 0; y < kPictureRect.height; ++y) {
        const int band = y / 8;
        for (int x = 0; x < kPictureRect.width; ++x) {
            // At x = 0 nothing is repeated and no number is drawn, so a row never continues the
            // one above it. Band 2 repeats three times in four instead of once, which gives it
            // longer runs.
            const bool repeats = x > 0 && random() % 4 < (band == 2 ? 3 : 1);
            pixels.push_back(repeats ? pixels.back() : kColors[random() % (band % 2 ? 4 : 2)]);
            if (repeats || kBlurByBand[band] == 0 || random() % 2 == 0)
                continue;
            // The noise lies between 0 and the band's value less one. A blur of 8 thus changes at
            // most the low three bits of each channel, alpha included.
            for (const int shift : {0, 8, 16, 24})
                pixels.back() ^= static_cast<std::uint32_t>(random() % kBlurByBand[band]) << shift;
        }
    }
    return pixels;
}

/// A canvas over the caller's pixels, whose rows have padding and so start at every alignment.
class PaddedCanvas {
public:
    static constexpr std::uint32_t kUntouched = 0x5A5A5A5A;

    // The surface borrows the memory of `storage_` without copying it. `storage_` must therefore
    // be declared before `canvas_` and must not be resized. The stride counts pixels, and SDL
    // wants bytes, hence the factor of 4.
    PaddedCanvas(EXTENT size, ZEB_PixelFormat format)
        : format_(format), stride_(size.width + 3), storage_(stride_ * size.height, kUntouched),
          canvas_(SDL_CreateRGBSurfaceFrom(
              storage_.data(), size.width, size.height, 32, 4 * stride_, 0xFFU << format.redShift,
              0xFFU << format.greenShift, 0xFFU << format.blueShift, 0))
    {
    }

    [[nodiscard]] ZEB_Canvas get() const { return canvas_.get(); }

    void write(const Argb& pixels)
    {
        // Skips the padding: in a canvas 331 wide, pixel 331 is the first of row 1 and goes to
        // storage index 334.
        for (int i = 0; i < std::ssize(pixels); ++i)
            storage_[i / get()->w * stride_ + i % get()->w] =
                format_.encode(kArgb.decode(pixels[i]));
    }

    /// The pixels of `area`, after checking that nothing else was written.
    [[nodiscard]] Argb writtenIn(const RECT& area) const
    {
        Argb inside;
        int strays = 0;
        // Goes through the padding as well, so a write past the end of a row counts as a stray.
        // Pixels inside are converted back to kArgb, which makes results from different channel
        // orders comparable.
        for (int i = 0; i < std::ssize(storage_); ++i) {
            if (area.contains({i % stride_, i / stride_}))
                inside.push_back(kArgb.encode(format_.decode(storage_[i])));
            else
                strays += storage_[i] != kUntouched;
        }
        EXPECT_EQ(strays, 0);
        return inside;
    }

private:
    ZEB_PixelFormat format_;
    int stride_;
    Argb storage_;
    OwnedCanvas canvas_;
};

// Scales the changed part of a picture and returns the doubled pixels that were written. With a
// margin of 2, a change of one pixel at (0, 0) must be reported as the area {0, 0, 3, 3}: grown by
// 2 on each side and cut at the picture's edge. The result is then 6 by 6 pixels.
Argb Scaled(const ScalerCase& scaler, ZEB_PixelFormat format, const Argb& pixels, EXTENT size,
            const RECT& changed)
{
    PaddedCanvas source(size, format);
    source.write(pixels);
    const PaddedCanvas target({2 * size.width, 2 * size.height}, format);
    const RECT done =
        Scale_PrepPlatform(scaler.scaler, format)(source.get(), target.get(), changed);
    EXPECT_EQ(done, BoxIntersect(changed.grownBy(scaler.margin), MakeRect({}, size)));
    return target.writtenIn({2 * done.x, 2 * done.y, 2 * done.width, 2 * done.height});
}

// Cuts out what Scaled should return for `area`. `whole` must be the complete doubled picture,
// since the rows are found by its width of 662.
Argb PartOfDoubledPicture(const Argb& whole, const RECT& area)
{
    Argb part;
    for (int y = 2 * area.y; y < 2 * area.bottom(); ++y) {
        const auto row = whole.begin() + y * 2 * kPictureRect.width;
        part.insert(part.end(), row + 2 * area.x, row + 2 * area.right());
    }
    return part;
}

void CheckEveryScaler(ScalePlatform platform)
{
    force_platform = platform;
    // Without MMX the processor forms cannot run, and the portable digests apply whatever was
    // asked for.
    const bool isPortable = platform == ScalePlatform::Portable || !SDL_HasMMX();
    const Argb picture = TestPicture();
    for (const ScalerCase& scaler : kScalers) {
        SCOPED_TRACE(testing::Message() << "scaler " << static_cast<int>(scaler.scaler));
        const auto scaled = [&](ZEB_PixelFormat format, const RECT& changed) {
            return Scaled(scaler, format, picture, kPictureRect.extent(), changed);
        };
        const Argb whole = scaled(kArgb, kPictureRect);
        EXPECT_EQ(DigestOf(whole), isPortable ? scaler.portableDigest : scaler.processorDigest);
        EXPECT_TRUE(scaled(kBgra, kPictureRect) == whole);

        // The parts touch the top left corner, the right edge and the bottom edge, or lie inside.
        // None has a width that is a multiple of four. Each must match the same area of the whole
        // picture, so a partial update leaves no seams.
        for (const RECT part : {RECT{0, 0, 1, 1}, RECT{5, 5, 1, 1}, RECT{1, 20, 6, 9},
                                RECT{100, 1, 18, 3}, RECT{322, 30, 9, 2}, RECT{319, 61, 11, 3}}) {
            const RECT grown = BoxIntersect(part.grownBy(scaler.margin), kPictureRect).value();
            EXPECT_TRUE(scaled(kArgb, part) == PartOfDoubledPicture(whole, grown)) << part.x;
        }
    }
}

// Returns what choosing a scaler prints to stderr, the only sign these tests have of which form
// was taken.
std::string Announcement(ScalePlatform platform, ZEB_PixelFormat format = kArgb)
{
    force_platform = platform;
    testing::internal::CaptureStderr();
    Scale_PrepPlatform(Scaler::Nearest, format);
    return testing::internal::GetCapturedStderr();
}

TEST(Scalers, EveryFormGivesTheReferencePictureWholeOrInParts)
{
    for (const auto platform : {ScalePlatform::Portable, ScalePlatform::Mmx, ScalePlatform::Sse}) {
        SCOPED_TRACE(testing::Message() << "platform " << static_cast<int>(platform));
        CheckEveryScaler(platform);
    }
}

TEST(Scalers, ColorMeasuresKeepTheirRounding)
{
    EXPECT_EQ(RGB15_to_YUV()[0], 0x004040U);
    EXPECT_EQ(RGB15_to_YUV()[32767], 0xFA4040U);
    EXPECT_EQ(RGB15_to_YUV()[31 * 1024], 0x4B2A7EU);
    EXPECT_EQ(PortableForm(kArgb).distance(0, 0x3400), 100);
    // The measure is not symmetric: swapping the colours changes the rounding and gives 101
    // instead of 100. The order of the arguments must therefore be kept.
    EXPECT_EQ(PortableForm(kArgb).distance(0x3400, 0), 101);
}

TEST(Scalers, HqMixesSimplePatternsToKnownColors)
{
    constexpr std::uint32_t a = 0x00204080;
    constexpr std::uint32_t b = 0x00E0C020;
    const auto middleOf = [](const Argb& pixels) {
        // The margin of 1 grows the middle pixel to the whole 3 by 3 picture, so 6 by 6 pixels
        // come back. The middle one covers rows 2 and 3 and columns 2 and 3, and 2 * 6 + 2 = 14 is
        // its first index.
        const Argb all = Scaled(kScalers[5], kArgb, pixels, {3, 3}, {1, 1, 1, 1});
        return Argb{all[14], all[15], all[20], all[21]};
    };
    EXPECT_THAT(middleOf({a, b, a, b, a, b, a, b, a}), Each(0x0252626AU));
    EXPECT_THAT(middleOf({b, b, b, b, a, b, b, b, b}), Each(0x033B5377U));
    EXPECT_THAT(middleOf({a, a, b, a, a, b, a, a, b}), Each(a));
    // A single pixel has no neighbours to mix with, and still the arithmetic drops low bits: 7F
    // becomes 7D and 01 becomes 00.
    EXPECT_THAT(Scaled(kScalers[5], kArgb, {0xFF7F8001}, {1, 1}, {0, 0, 1, 1}), Each(0xFD7D8000U));
}

TEST(Scalers, PortableCodeSaysWhetherItKnowsTheChannelOrder)
{
    // Green may lie anywhere; red and blue decide.
    for (const ZEB_PixelFormat known : {kBgra, ZEB_PixelFormat{24, 0, 8, 16}})
        EXPECT_THAT(Announcement(ScalePlatform::Portable, known), HasSubstr("optimized C code"));
    // Red at bit 8 and blue at bit 16 give the two masks in the message.
    EXPECT_THAT(Announcement(ScalePlatform::Portable, {8, 0, 16, 24}),
                HasSubstr("unknown masks (Red 0000ff00, Blue 00ff0000)"));
}

#ifdef __x86_64__

TEST(Scalers, AForcedFormIsUsedOnlyIfTheProcessorHasIt)
{
    // SSE belongs to every x86-64 processor, so detection can count on it here.
    EXPECT_THAT(Announcement(ScalePlatform::Detect), HasSubstr("using SSE"));
    EXPECT_THAT(Announcement(ScalePlatform::Mmx), HasSubstr("using MMX code"));
    EXPECT_THAT(Announcement(ScalePlatform::ThreeDNow),
                HasSubstr(SDL_Has3DNow() ? "using 3DNow" : "using SSE"));
}

// The prefix keeps gtest from running this by default. The next test starts it by name on an
// emulated processor that has 3DNow.
TEST(Scalers, DISABLED_On3DNowProcessor)
{
    // Without this, a fallback to SSE would pass the digests below and 3DNow would go untested.
    ASSERT_THAT(Announcement(ScalePlatform::ThreeDNow), HasSubstr("using 3DNow"));
    CheckEveryScaler(ScalePlatform::ThreeDNow);
}

TEST(Scalers, The3DNowFormsRunOnAnEmulatedProcessor)
{
#ifdef OVN_SANITIZED
    GTEST_SKIP() << "The sanitizers' shadow memory does not fit under QEMU";
#endif
    EXPECT_TRUE(PassesUnder("qemu-x86_64 -cpu phenom", "Scalers.DISABLED_On3DNowProcessor"));
}

#endif

} // namespace
} // namespace ovn
