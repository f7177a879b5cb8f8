/*
 * Draws on small canvases in memory and compares the pixels read back with literal results. Four
 * helpers supply one-row canvases of three pixels: three sources whose first pixel is transparent
 * by palette index, by colour key or by alpha, and a plain grey target. The tests then go through
 * fills, lines, blits, silhouettes, copies, glyphs and collisions, mostly one call per expected
 * pixel list. The screen pixel format is shared state that affects canvases when they are made, so
 * the test that changes it puts the default back before making its targets.
 */
#include "libs/graphics/backend/canvas_drawing.h"

#include "support/test_canvases.h"

#include <gmock/gmock.h>

namespace ovn {
namespace {

using testing::Each;
using testing::ElementsAre;

// Weights work in 256ths with fractions dropped: white at 128 over a channel of 100 gives 127 + 50
// = 177.
constexpr DRAW_MODE kHalfAlpha{DrawKind::Alpha, 128};
constexpr DRAW_MODE kAdditive{DrawKind::Additive};
constexpr RECT kRow{0, 0, 3, 1};

// Three sources of one row each, with a transparent first pixel.

OwnedCanvas PalettedRow()
{
    // Index 0 keeps its default entry, which the picture tests expect to show as solid black, so
    // only index 7 is transparent here.
    Palette palette{};
    palette[7] = kWhite;
    palette[9] = Rgb(0xC8, 0x20, 0);
    OwnedCanvas canvas = ZEB_DrawCanvas_New_Paletted(kRow.extent(), palette, 7);
    ZEB_DrawCanvas_SetPixelIndexes(canvas.get(), std::array<std::uint8_t, 3>{7, 9, 0}, {3, 1});
    return canvas;
}

OwnedCanvas KeyedRow()
{
    OwnedCanvas canvas = CanvasOf(3, {0xFF00FF, 0xC82000, 0x000000});
    ZEB_DrawCanvas_SetTransparentColor(canvas.get(), Rgb(255, 0, 255));
    return canvas;
}

OwnedCanvas AlphaRow()
{
    // The first pixel is white with alpha 0, so a test that wrongly let it through would show
    // white on the grey target.
    return CanvasOf(3, {0x00FFFFFF, 0xFFC82000, 0x80000000}, true);
}

OwnedCanvas GreyRow()
{
    return CanvasOf(3, Argb(3, 0x404040));
}

TEST(CanvasDrawing, FlatColorCombinesByMode)
{
    // The target is (100, 20, 0) throughout. An additive strength of 256 is the full colour, so
    // 512 doubles it (20 + 2 * 10 = 40 = 0x28) and -256 subtracts it (100 - 50 = 50 = 0x32). Sums
    // stop at 0 and 255. Alpha 255 has to give pure white, although 255 weighted by 255/256 would
    // come to 254.
    const struct {
        COLOR color;
        DRAW_MODE mode;
        std::uint32_t result;
    } cases[] = {
        {Rgb(1, 2, 3), kReplaceMode, 0x010203},
        {Rgb(255, 255, 255, 128), kReplaceMode, 0xB1897F},
        {Rgb(200, 100, 0), kAdditive, 0xFF7800},
        {Rgb(50, 50, 50), {DrawKind::Additive, -256}, 0x320000},
        {Rgb(100, 10, 200), {DrawKind::Additive, 512}, 0xFF28FF},
        {Rgb(1, 255, 255), kHalfAlpha, 0x32897F},
        {kWhite, {DrawKind::Alpha, 255}, 0xFFFFFF},
    };
    for (const auto& [color, mode, result] : cases) {
        const OwnedCanvas canvas = CanvasOf(7, Argb(14, 0x641400));
        // The rectangle is cut to row 0 and the line fills row 1, so each pixel is touched once
        // and both calls must agree on the result. The rectangle's coordinates do not fit in 16
        // bits, so clipping has to come before any narrowing.
        ZEB_DrawCanvas_Rect({-70000, -1, 140000, 2}, color, mode, canvas.get());
        ZEB_DrawCanvas_Line({{6, 1}, {0, 1}}, color, mode, canvas.get());
        EXPECT_THAT(PixelsOf(canvas.get()), Each(result));
    }
}

TEST(CanvasDrawing, AnAlphaChannelStoresTranslucencyAndRefusesBlending)
{
    // One pixel per rule. A translucent replace stores its alpha in pixel 0 (0x80) instead of
    // blending; painting the key colour stores alpha 0 in pixel 1; the additive fill over the
    // whole row changes nothing, which pixel 2 shows by keeping its first value.
    const OwnedCanvas canvas = CanvasOf(3, Argb(3, 0xFF101010), true);
    ZEB_DrawCanvas_SetTransparentColor(canvas.get(), Rgb(8, 8, 8));
    ZEB_DrawCanvas_Line({}, Rgb(1, 2, 3, 128), kReplaceMode, canvas.get());
    ZEB_DrawCanvas_Rect({1, 0, 1, 1}, Rgb(8, 8, 8), kReplaceMode, canvas.get());
    ZEB_DrawCanvas_Rect(kRow, kWhite, kAdditive, canvas.get());
    EXPECT_THAT(PixelsOf(canvas.get()), ElementsAre(0x80010203, 0x00080808, 0xFF101010));
}

TEST(CanvasDrawing, LinesIncludeBothEndsAndKeepToTheClip)
{
    const OwnedCanvas canvas = ZEB_DrawCanvas_New_TrueColor({10, 6}, false);
    const auto draw = [&](LINE line) { ZEB_DrawCanvas_Line(line, kWhite, {}, canvas.get()); };
    // Halves round away from the left end: at x = 1 the exact height is 0.5 and the pixel lands in
    // row 1.
    draw({{0, 0}, {4, 2}});
    draw({{9, 3}, {8, 0}});
    // The clip reaches below the canvas and must be cut to it, leaving columns 2 to 6 of rows 3 to
    // 5. Of the diagonal from (8, 1) to (5, 4), only (6, 3) and (5, 4) remain.
    ZEB_DrawCanvas_SetClipRect(canvas.get(), RECT{2, 3, 5, 20});
    draw({{-1000, 5}, {1000, 5}});
    draw({{8, 1}, {5, 4}});
    draw({{0, 3}, {1, 4}});
    // This clip lies wholly right of the canvas. The line does cross it, so drawing by the clip
    // alone would write outside the pixels.
    ZEB_DrawCanvas_SetClipRect(canvas.get(), RECT{20, 0, 5, 5});
    draw({{0, 0}, {30, 4}});
    EXPECT_THAT(ShapeOf(canvas.get()), ElementsAre("#.......#.", //
                                                   ".##.....#.", //
                                                   "...##....#", //
                                                   "......#..#", //
                                                   ".....#....", //
                                                   "..#####..."));
}

TEST(CanvasDrawing, PicturesCombineByTransparencyAndModeInAnyChannelOrder)
{
    // Over grey 0x40, black at alpha 128 gives 0x20. For the last row's silhouette the two alphas
    // multiply: 128 * 128 / 256 = 64, so blue becomes 64 * 192 / 256 + 240 * 64 / 256 = 48 + 60 =
    // 0x6C.
    const struct {
        OwnedCanvas (*source)();
        DRAW_MODE mode;
        Argb picture;
        Argb silhouette;
    } cases[] = {
        {PalettedRow, kReplaceMode, {0x404040, 0xC82000, 0}, {0x404040, 0x0000F0, 0x0000F0}},
        {KeyedRow, kReplaceMode, {0x404040, 0xC82000, 0}, {0x404040, 0x0000F0, 0x0000F0}},
        {AlphaRow, kReplaceMode, {0x404040, 0xC82000, 0x202020}, {0x404040, 0x0000F0, 0x202098}},
        {PalettedRow, kHalfAlpha, {0x404040, 0x843020, 0x202020}, {0x404040, 0x202098, 0x202098}},
        {KeyedRow, kAdditive, {0x404040, 0xFF6040, 0x404040}, {0x404040, 0x4040FF, 0x4040FF}},
        // A picture's alpha only says whether a pixel shows; a silhouette's is weakened further.
        {AlphaRow, kHalfAlpha, {0x404040, 0x843020, 0x202020}, {0x404040, 0x202097, 0x30306C}},
    };
    for (const ZEB_PixelFormat sourceFormat : {ZEB_PixelFormat{}, ZEB_PixelFormat{8, 16, 24, 0}}) {
        for (const auto& [makeSource, mode, picture, silhouette] : cases) {
            // Only the source is made in the odd format; the target gets the default one. In the
            // second round the two channel orders therefore differ and the drawing code has to
            // convert.
            ZEB_DrawCanvas_SetScreenFormat(sourceFormat);
            const OwnedCanvas source = makeSource();
            ZEB_DrawCanvas_SetScreenFormat({});

            // The silhouette comes first, since it must leave the picture as it was.
            OwnedCanvas target = GreyRow();
            ZEB_DrawCanvas_Silhouette(source.get(), kRow, {}, Rgb(0, 0, 0xF0), mode, target.get());
            EXPECT_EQ(PixelsOf(target.get()), silhouette);
            target = GreyRow();
            ZEB_DrawCanvas_Blit(source.get(), kRow, {}, mode, target.get());
            EXPECT_EQ(PixelsOf(target.get()), picture);
        }
    }
}

TEST(CanvasDrawing, ATargetsAlphaSurvivesBlendingButNotCopying)
{
    // Row 0 receives a source with alpha: its pixels blend and the target's 0x11 stays. Row 1
    // receives a keyed source without alpha: its visible pixels are copied and become opaque,
    // 0xFF. Transparent pixels leave the target alone in both rows.
    const OwnedCanvas target = CanvasOf(3, Argb(6, 0x11404040), true);
    ZEB_DrawCanvas_CopyRect(AlphaRow().get(), kRow, target.get(), {0, 0});
    ZEB_DrawCanvas_CopyRect(KeyedRow().get(), kRow, target.get(), {0, 1});
    EXPECT_THAT(PixelsOf(target.get()), ElementsAre(0x11404040, 0x11C82000, 0x11202020, //
                                                    0x11404040, 0xFFC82000, 0xFF000000));
}

TEST(CanvasDrawing, CopiesAreCutToTheSourceAndTheClip)
{
    const OwnedCanvas source = CanvasOf(6, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    const OwnedCanvas target = ZEB_DrawCanvas_New_TrueColor({8, 2}, false);
    ZEB_DrawCanvas_SetClipRect(target.get(), RECT{0, 0, 7, 2});
    // Cutting one side must shift the other. Source column -3 goes to target column -1, so source
    // column 0 lands at column 2; source row 0 falls above the target, so row 1 (7 to 12) lands in
    // row 0. The clip then drops the 12 at column 7.
    ZEB_DrawCanvas_CopyRect(source.get(), {-3, 0, 50, 50}, target.get(), {-1, -1});
    EXPECT_THAT(PixelsOf(target.get()), ElementsAre(0, 0, 7, 8, 9, 10, 11, 0, //
                                                    0, 0, 0, 0, 0, 0, 0, 0));
}

TEST(CanvasDrawing, GlyphsShowTheBackingThroughTheirCoverage)
{
    constexpr std::uint8_t kCoverage[] = {0, 255, 128};
    // The second pixel has alpha 0 and still has to show, since only the glyph's coverage decides
    // how much of the backing appears.
    const OwnedCanvas backing = CanvasOf(3, {0xFFFFFFFF, 0x00C00000, 0xFF00C000}, true);
    const auto drawn = [&](EXTENT size, DRAW_MODE mode) {
        const OwnedCanvas target = GreyRow();
        ZEB_DrawCanvas_FontChar(kCoverage, size, backing.get(), {}, mode, target.get());
        return PixelsOf(target.get());
    };
    // At coverage 128 green becomes 0x20 + 0x60 = 0x80. The half-alpha mode multiplies in, leaving
    // a weight of 64 there and 0x30 + 0x30 = 0x60. Additive drawing does not scale by coverage: at
    // 128 the full 0xC0 is added and green stops at 0xFF.
    EXPECT_THAT(drawn({3, 1}, kReplaceMode), ElementsAre(0x404040, 0xC00000, 0x208020));
    EXPECT_THAT(drawn({3, 1}, kHalfAlpha), ElementsAre(0x404040, 0x7F2020, 0x306030));
    EXPECT_THAT(drawn({3, 1}, kAdditive), ElementsAre(0x404040, 0xFF4040, 0x40FF40));
    EXPECT_THAT(drawn({1, 3}, kReplaceMode), Each(0x404040)) << "taller than its backing";
}

TEST(CanvasDrawing, CollisionsGoByAlphaOrByTheKeyEvenWhenItIsOff)
{
    const auto solidPixels = [](const OwnedCanvas& canvas) {
        const OwnedCanvas probe = CanvasOf(1, {0xFFFFFF});
        std::string solid;
        for (int x = 10; x < 13; ++x) {
            // Both positions and the box are in one shared coordinate system. The canvas sits at
            // (10, 5) and the solid probe moves over it, so each call tests a single pixel.
            const bool meets =
                ZEB_DrawCanvas_Intersect(canvas.get(), {10, 5}, probe.get(), {x, 5}, {x, 5, 1, 1});
            solid += meets ? '#' : '.';
        }
        return solid;
    };
    EXPECT_EQ(solidPixels(PalettedRow()), ".##");
    EXPECT_EQ(solidPixels(KeyedRow()), ".##");
    // An alpha of 1 already counts as solid.
    EXPECT_EQ(solidPixels(CanvasOf(3, {0x00FFFFFF, 0x01000000, 0}, true)), ".#.");
    // No key was set on this canvas, yet its black pixel counts as hollow, while the black pixel
    // of KeyedRow, whose key is magenta, is solid.
    EXPECT_EQ(solidPixels(CanvasOf(3, {0xFF00FF, 0, 1})), "#.#");

    const OwnedCanvas keyed = KeyedRow();
    // The box holds only the transparent first pixel, so the solid pixels beside it must not
    // count.
    EXPECT_FALSE(ZEB_DrawCanvas_Intersect(keyed.get(), {}, keyed.get(), {}, {0, 0, 1, 1}));
}

} // namespace
} // namespace ovn
