/*
 * Converts between lists of 0xAARRGGBB numbers and canvases, with kArgb decoding on the way in and
 * encoding on the way out. ShapeOf reads its rows through PixelsOf, so both see the same pixels.
 */
#include "support/test_canvases.h"

namespace ovn {
namespace {

constexpr ZEB_PixelFormat kArgb{};

} // namespace

OwnedCanvas CanvasOf(int width, const Argb& pixels, bool hasAlpha)
{
    std::vector<COLOR> colors;
    for (const std::uint32_t pixel : pixels)
        colors.push_back(kArgb.decode(pixel));
    // The height follows from the count, so `width` must not be 0 and should divide it: 12 pixels
    // at width 4 make 3 rows.
    const EXTENT size{width, static_cast<int>(pixels.size()) / width};
    OwnedCanvas canvas = ZEB_DrawCanvas_New_TrueColor(size, hasAlpha);
    ZEB_DrawCanvas_SetPixelColors(canvas.get(), colors, size);
    return canvas;
}

Argb PixelsOf(ZEB_Canvas canvas)
{
    return PixelsOf(canvas, MakeRect({}, ZEB_DrawCanvas_GetExtent(canvas)));
}

Argb PixelsOf(ZEB_Canvas canvas, const RECT& area)
{
    Argb pixels;
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            COLOR color = ZEB_DrawCanvas_GetPixel(canvas, {x, y});
            color.a = ZEB_DrawCanvas_HasAlpha(canvas) ? color.a : 0;
            pixels.push_back(kArgb.encode(color));
        }
    }
    return pixels;
}

std::vector<std::string> ShapeOf(ZEB_Canvas canvas)
{
    const EXTENT size = ZEB_DrawCanvas_GetExtent(canvas);
    std::vector<std::string> rows(size.height);
    for (int y = 0; y < size.height; ++y) {
        // The mask leaves out alpha, so opaque black is a '.' too.
        for (const std::uint32_t pixel : PixelsOf(canvas, {0, y, size.width, 1}))
            rows[y] += (pixel & 0xFFFFFF) == 0 ? '.' : '#';
    }
    return rows;
}

std::uint32_t DigestOf(const Argb& pixels)
{
    std::uint32_t digest = 2166136261;
    for (const std::uint32_t pixel : pixels) {
        digest = (digest ^ pixel) * 16777619;
        // Multiplying carries bits only upwards; the shift brings high ones back down to affect
        // the low ones.
        digest ^= digest >> 15;
    }
    return digest;
}

} // namespace ovn
