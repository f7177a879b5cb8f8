/*
 * Exercises loading, rotating and rescaling of canvases. Results that may carry a key, a palette
 * or an alpha channel are first copied over a nearly black blue ground, so that one comparison of
 * plain pixels covers all three kinds of transparency. The rescaling tests check the computed
 * sizes and hot spots, then a few pixels by value, and finally smooth scaling of noise through
 * digests. Those digests depend on the exact sequence of random numbers, so the order of the draws
 * in the noise helper is part of the expected result.
 */
#include "libs/graphics/backend/canvas_drawing.h"
#include "libs/graphics/backend/canvas_loading.h"
#include "libs/graphics/backend/canvas_rescale.h"
#include "libs/graphics/backend/canvas_rotation.h"
#include "support/mounted_directory.h"
#include "support/test_canvases.h"

#include <gmock/gmock.h>

#include <random>

namespace ovn {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// Makes a target with the same mode given for both of its mode arguments. The four-pixel row below
// gets a target of its own size from it.
OwnedCanvas ScaleTarget(const OwnedCanvas& source, ScaleMode mode)
{
    return ZEB_DrawCanvas_New_ScaleTarget(source.get(), nullptr, mode, mode);
}

OwnedCanvas Noise(EXTENT size, std::minstd_rand& random)
{
    // The repeats are weights: a third of the pixels are clear, half are opaque and a sixth have
    // alpha 90. Each pixel takes four random numbers, in the order red, green, blue, alpha;
    // changing that order or this table changes the digests.
    constexpr std::uint32_t kAlphas[] = {0, 0, 255, 255, 255, 90};
    Argb pixels(size.width * size.height);
    for (std::uint32_t& pixel : pixels) {
        for (const int shift : {16, 8, 0})
            pixel |= static_cast<std::uint32_t>(random() % 256) << shift;
        pixel |= kAlphas[random() % std::size(kAlphas)] << 24;
    }
    return CanvasOf(size.width, pixels, true);
}

/// What shows of `picture` over a dark blue ground.
OwnedCanvas OverGround(const OwnedCanvas& picture)
{
    const EXTENT size = ZEB_DrawCanvas_GetExtent(picture.get());
    // Blue 1 rather than 0 keeps an uncovered pixel distinct from a black one in the picture.
    OwnedCanvas ground = CanvasOf(size.width, Argb(size.width * size.height, 0x000001));
    ZEB_DrawCanvas_CopyRect(picture.get(), MakeRect({}, size), ground.get(), {});
    return ground;
}

TEST(Canvas, ALoadedPictureKeepsItsKeyInTheScreenFormat)
{
    const MountedDirectory directory;
    // The pixel data holds zero bytes, so it has to be a string_view literal; a plain C string
    // would end at the first of them.
    directory.write("two.ppm", "P6 2 1 255\n\0\0\0\x10\x20\x30"sv);
    OwnedCanvas picture = ZEB_DrawCanvas_LoadFromFile(directory.root(), "two.ppm");
    ASSERT_TRUE(picture);

    std::array<std::uint8_t, 2> coverage{};
    ZEB_DrawCanvas_GetFontCharData(picture.get(), coverage);
    // The coverage is a weighted brightness, 2 parts red, 4 green and 1 blue: (32 + 128 + 48) / 7
    // = 29 for the second pixel.
    EXPECT_THAT(coverage, ElementsAre(0, (2 * 0x10 + 4 * 0x20 + 0x30) / 7));
    // A true-colour picture has no palette indexes to give, and the next read, one column past the
    // right edge, has to yield the transparent colour.
    EXPECT_FALSE(ZEB_DrawCanvas_GetPixelIndexes(picture.get(), coverage, {2, 1}));
    EXPECT_EQ(ZEB_DrawCanvas_GetPixel(picture.get(), {2, 0}), kTransparent);

    ZEB_DrawCanvas_SetTransparentColor(picture.get(), kBlack);
    // The conversion takes over the canvas and hands back the one to use from here on. The key has
    // to survive it: the black pixel lets the ground through as 0x000001.
    picture = ZEB_DrawCanvas_ToScreenFormat(std::move(picture));
    EXPECT_THAT(PixelsOf(OverGround(picture).get()), ElementsAre(0x000001, 0x102030));
}

TEST(Canvas, MissingAndDamagedFilesGiveNothing)
{
    const MountedDirectory directory;
    directory.write("empty.png", "");
    directory.write("cut.png", "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0"sv);
    // The missing file comes last because the error text checked below must be the one it left
    // behind.
    for (const char* name : {"empty.png", "cut.png", "gone.png"})
        EXPECT_FALSE(ZEB_DrawCanvas_LoadFromFile(directory.root(), name));
    EXPECT_THAT(ZEB_DrawCanvas_GetError(), HasSubstr("Couldn't open 'gone.png': No such file"));
}

TEST(Canvas, RotationKeepsColorsAndLeavesTheCornersTransparent)
{
    constexpr EXTENT kSize{12, 12};
    constexpr COLOR kPaint{200, 100, 50};
    Palette palette{};
    palette[0] = kPaint;
    // One picture for each kind of transparency: a palette with index 5 clear, a colour key and an
    // alpha channel. All of them show the same paint, so the checks in the loop can be shared.
    OwnedCanvas pictures[] = {ZEB_DrawCanvas_New_Paletted(kSize, palette, 5),
                              CanvasOf(12, Argb(144, 0xC86432)),
                              CanvasOf(12, Argb(144, 0xFFC86432), true)};
    ZEB_DrawCanvas_SetTransparentColor(pictures[1].get(), Rgb(255, 0, 255));

    for (const OwnedCanvas& picture : pictures) {
        EXPECT_EQ(PixelsOf(OverGround(ZEB_DrawCanvas_Rotate(picture.get(), 0)).get()),
                  Argb(144, 0xC86432));
        // The diagonal of a 12 pixel square is about 16.97, so the turned picture fits in 18 by 18
        // with its corners uncovered. The point (1, 1) lies in such a corner, and (9, 3), six
        // pixels above the centre, lies inside.
        const OwnedCanvas turned = OverGround(ZEB_DrawCanvas_Rotate(picture.get(), 45));
        EXPECT_EQ(ZEB_DrawCanvas_GetExtent(turned.get()), (EXTENT{18, 18}));
        EXPECT_EQ(ZEB_DrawCanvas_GetPixel(turned.get(), {1, 1}), Rgb(0, 0, 1));
        EXPECT_EQ(ZEB_DrawCanvas_GetPixel(turned.get(), {9, 3}), kPaint);
    }
}

TEST(CanvasRescale, AFractionalHotSpotWidensASmoothedPicture)
{
    const OwnedCanvas square = ZEB_DrawCanvas_New_TrueColor({10, 10}, false);
    const auto extent = [&](int scale, ScaleMode mode) {
        return ZEB_DrawCanvas_GetScaledExtent({square.get(), {5, 4}}, {}, scale, mode);
    };
    // A scale of 256 is full size, so 128 halves the 10 pixels to 5. The hot spot (5, 4) becomes
    // (2.5, 2), and nearest scaling drops the half.
    EXPECT_EQ(extent(128, ScaleMode::Nearest), (ScaledExtent{{5, 5}, {2, 2}}));
    // Smoothing keeps the half pixel: the hot spot moves up to 3, the picture shifts right by half
    // a pixel and now touches 6 columns. Vertically 4 halves evenly, so the height stays 5.
    EXPECT_EQ(extent(128, ScaleMode::Bilinear), (ScaledExtent{{6, 5}, {3, 2}}));
    // However small the scale, at least one pixel is left.
    EXPECT_EQ(extent(1, ScaleMode::Nearest), (ScaledExtent{{1, 1}, {0, 0}}));
}

TEST(CanvasRescale, NearestPicksPixelsFromEndToEndAndRefusesToOverflow)
{
    const OwnedCanvas row = CanvasOf(4, {1, 2, 3, 4});
    const OwnedCanvas target = ScaleTarget(row, ScaleMode::Nearest);
    EXPECT_TRUE(ZEB_DrawCanvas_Rescale_Nearest({row.get()}, target.get(), 128));
    // Twice the size needs 8 pixels and the target has 4, so the call has to refuse and leave the
    // earlier result, 1 and 4, in place.
    EXPECT_FALSE(ZEB_DrawCanvas_Rescale_Nearest({row.get()}, target.get(), 512));
    EXPECT_THAT(PixelsOf(target.get()), ElementsAre(1, 4, 0, 0));

    const OwnedCanvas wide = ZEB_DrawCanvas_New_Like(row.get(), {7, 1});
    // A scale of 0 fills the whole target. The first and last pixels map to each other, so column
    // i takes source column i * 3 / 6, rounded down.
    ZEB_DrawCanvas_Rescale_Nearest({row.get()}, wide.get(), 0);
    EXPECT_THAT(PixelsOf(wide.get()), ElementsAre(1, 1, 2, 2, 3, 3, 4));
}

TEST(CanvasRescale, TransparentNeighboursThinAPixelWithoutDarkeningIt)
{
    const OwnedCanvas pair = CanvasOf(2, {0xFF00FF, 0xC86400});
    ZEB_DrawCanvas_SetTransparentColor(pair.get(), Rgb(255, 0, 255));
    // Half of the single result pixel is covered. With an alpha channel that goes into the alpha,
    // 0x80, and the colour stays 0xC86400. Without one the colour itself is halved, to 0x643200.
    const OwnedCanvas withAlpha = ZEB_DrawCanvas_New_TrueColor({1, 1}, true);
    const OwnedCanvas withKey = ZEB_DrawCanvas_New_Like(pair.get(), {1, 1});
    ZEB_DrawCanvas_Rescale_Bilinear({pair.get()}, withAlpha.get(), 0);
    ZEB_DrawCanvas_Rescale_Bilinear({pair.get()}, withKey.get(), 0);
    EXPECT_THAT(PixelsOf(withAlpha.get()), ElementsAre(0x80C86400));
    EXPECT_THAT(PixelsOf(withKey.get()), ElementsAre(0x643200));
}

// The digests come from a separate implementation that works pixel by pixel.
TEST(CanvasRescale, SmoothScalingMatchesTheReferenceAtEveryZoom)
{
    std::minstd_rand random;
    const OwnedCanvas picture = Noise({21, 15}, random);
    const OwnedCanvas half = Noise({11, 8}, random);
    const AnchoredCanvas source{picture.get(), {9, 8}};
    const AnchoredCanvas mipmap{half.get(), {4, 4}};
    const OwnedCanvas target = ScaleTarget(picture, ScaleMode::Trilinear);

    // The rescale is an argument, so it has finished before this body reads the target. Only the
    // scaled area is taken, since the target is reused and may hold leftovers of another scale
    // beyond it; value() throws if the rescale was refused.
    const auto append = [&](Argb& all, std::optional<ScaledExtent> scaled) {
        const Argb pixels = PixelsOf(target.get(), MakeRect({}, scaled.value().size));
        all.insert(all.end(), pixels.begin(), pixels.end());
    };
    Argb bilinear;
    Argb trilinear;
    for (const int scale : {128, 171, 222, 255}) {
        append(bilinear, ZEB_DrawCanvas_Rescale_Bilinear(source, target.get(), scale));
        append(trilinear, ZEB_DrawCanvas_Rescale_Trilinear(source, mipmap, target.get(), scale));
    }
    EXPECT_EQ(DigestOf(bilinear), 0x7f3eb746U);
    EXPECT_EQ(DigestOf(trilinear), 0x2e9ddfa6U);
}

} // namespace
} // namespace ovn
