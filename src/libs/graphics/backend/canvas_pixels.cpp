/*
 * Moves pixels between canvases and flat blocks of colours or palette indexes, and tells whether
 * two pictures collide. The block functions lay the block's top-left corner on the canvas's and
 * touch only the part that both have, so a difference in size is no error. A 32-bit canvas takes
 * colours through its ZEB_PixelFormat, other depths through SDL. For a collision each canvas
 * becomes a mask of solid pixels, and the two masks are compared row by row over a common area.
 * Nothing here locks a canvas, so its pixels must already be accessible.
 */
#include "libs/graphics/backend/canvas_pixels.h"

#include "libs/log/log.h"

namespace ovn {
namespace {

// Copies only the bytes that the pixel has over a zeroed word, so the unused high bits read as 0.
// The caller keeps x and y inside the canvas.
Pixel ReadRawPixel(ZEB_Canvas canvas, int x, int y)
{
    const int size = canvas->format->BytesPerPixel;
    Pixel pixel = 0;
    std::memcpy(&pixel, RowOf<std::uint8_t>(canvas, y) + x * size, size);
    return pixel;
}

void WriteRawPixel(ZEB_Canvas canvas, int x, int y, Pixel pixel)
{
    const int size = canvas->format->BytesPerPixel;
    std::memcpy(RowOf<std::uint8_t>(canvas, y) + x * size, &pixel, size);
}

static_assert(std::endian::native == std::endian::little, "A short pixel is a word's first bytes");

// SDL looks up palette indexes here and gives alpha 255 when the format has no alpha. The colour
// key plays no part, so a keyed pixel returns its ordinary colour.
COLOR ReadColor(ZEB_Canvas canvas, int x, int y)
{
    COLOR color;
    SDL_GetRGBA(ReadRawPixel(canvas, x, y), canvas->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

/// Calls `transfer(y, start, width)` for each row that the canvas shares with a block of `size`,
/// where `start` is the row's place in the block.
template <typename Transfer>
void ForEachSharedRow(ZEB_Canvas canvas, EXTENT size, const Transfer& transfer)
{
    // The block's stride stays `size.width` when the canvas is narrower: with a block 10 wide and
    // a canvas 8 wide, row 2 starts at 20 and has 8 pixels.
    for (int y = 0; y < std::min(canvas->h, size.height); ++y)
        transfer(y, y * size.width, std::min(canvas->w, size.width));
}

bool HasIndexes(ZEB_Canvas canvas)
{
    if (ZEB_DrawCanvas_IsPaletted(canvas))
        return true;
    log_add(LogLevel::Warning, "ERROR: ZEB_DrawCanvas_TransferIndexes unimplemeted function: "
                               "not an 8bpp indexed canvas");
    return false;
}

/// Which pixels of an area of a canvas collide.
template <typename Value>
class CollisionMask {
public:
    // Without an alpha channel the key's value never collides, even when the key is off.
    CollisionMask(ZEB_Canvas canvas, POINT origin)
        : rows_(canvas), origin_(origin),
          isSolid_(ZEB_DrawCanvas_HasAlpha(canvas) ? SolidTest::byAlpha(canvas)
                                                   : SolidTest::byKey(canvas))
    {
    }

    [[gnu::always_inline]] SignedQuad operator()(int x, int y, int count) const
    {
        return isSolid_(LoadQuad(rows_[origin_.y + y] + origin_.x + x, count));
    }

private:
    Rows<const Value> rows_;
    POINT origin_;
    SolidTest isSolid_;
};

template <typename Use>
bool WithCollisionMask(ZEB_Canvas canvas, POINT origin, const Use& use)
{
    // The pixel type is settled once, outside the loops, so MasksMeet is compiled for each pairing
    // of the two types.
    return Is32Bit(canvas) ? use(CollisionMask<Pixel>(canvas, origin))
                           : use(CollisionMask<std::uint8_t>(canvas, origin));
}

template <typename MaskA, typename MaskB>
bool MasksMeet(const MaskA a, const MaskB b, EXTENT size)
{
    constexpr SignedQuad kLanes{0, 1, 2, 3};
    for (int y = 0; y < size.height; ++y) {
        SignedQuad met{};
        ForEachQuad(size.width, [&](int x, auto count) {
            // A group can hold fewer than four pixels, and its spare lanes must not count as a
            // hit: a count of 3 keeps lanes 0 to 2.
            met |= a(x, y, count) & b(x, y, count) & (kLanes < int{count});
        });
        if (Any(met))
            return true;
    }
    return false;
}

} // namespace

PixelPalette MakePixelPalette(ZEB_Canvas canvas, ZEB_PixelFormat format)
{
    const SDL_Color* colors = canvas->format->palette->colors;
    PixelPalette palette;
    // Reads as many colours as a Palette has entries, so the canvas's own palette must not be
    // shorter.
    for (std::size_t i = 0; i < palette.size(); ++i)
        palette[i] = format.encode({colors[i].r, colors[i].g, colors[i].b});
    // PalettedReader takes 0 for transparent, so the key's entry is cleared after the encoding,
    // whatever its colour.
    if (IsKeyed(canvas))
        palette[canvas->format->colorkey & kChannelMask] = 0;
    return palette;
}

std::span<std::uint32_t> ZEB_DrawCanvas_GetLine(ZEB_Canvas canvas, int row)
{
    // The span ends at the width, not at the pitch, and makes sense only for a 32-bit canvas and a
    // row within it.
    return {RowOf<Pixel>(canvas, row), static_cast<std::size_t>(canvas->w)};
}

COLOR ZEB_DrawCanvas_GetPixel(ZEB_Canvas canvas, POINT point)
{
    return BoundsOf(canvas).contains(point) ? ReadColor(canvas, point.x, point.y) : kTransparent;
}

void ZEB_DrawCanvas_GetPixelColors(ZEB_Canvas canvas, std::span<COLOR> block, EXTENT size)
{
    ForEachSharedRow(canvas, size, [&](int y, int start, int width) {
        for (int x = 0; x < width; ++x)
            block[start + x] = ReadColor(canvas, x, y);
    });
}

void ZEB_DrawCanvas_SetPixelColors(ZEB_Canvas canvas, std::span<const COLOR> block, EXTENT size)
{
    // On a paletted canvas SDL_MapRGBA picks the closest palette entry, so the colour read back
    // can differ from the one written.
    if (!Is32Bit(canvas)) {
        return ForEachSharedRow(canvas, size, [&](int y, int start, int width) {
            for (int x = 0; x < width; ++x)
                WriteRawPixel(canvas, x, y, MapColor(canvas, block[start + x]));
        });
    }
    const ZEB_PixelFormat format = ZEB_DrawCanvas_GetFormat(canvas);
    // Bits outside every channel are stored as 0; on a canvas without an alpha mask this drops the
    // colour's alpha.
    const Pixel usedBits = ColorBitsOf(canvas) | canvas->format->Amask;
    ForEachSharedRow(canvas, size, [&](int y, int start, int width) {
        std::ranges::transform(block.subspan(start, width), RowOf<Pixel>(canvas, y),
                               [=](COLOR color) { return format.encode(color) & usedBits; });
    });
}

bool ZEB_DrawCanvas_GetPixelIndexes(ZEB_Canvas canvas, std::span<std::uint8_t> block, EXTENT size)
{
    if (!HasIndexes(canvas))
        return false;
    ForEachSharedRow(canvas, size, [&](int y, int start, int width) {
        std::copy_n(RowOf<std::uint8_t>(canvas, y), width, block.subspan(start, width).begin());
    });
    return true;
}

bool ZEB_DrawCanvas_SetPixelIndexes(ZEB_Canvas canvas, std::span<const std::uint8_t> block,
                                    EXTENT size)
{
    if (!HasIndexes(canvas))
        return false;
    ForEachSharedRow(canvas, size, [&](int y, int start, int width) {
        std::ranges::copy(block.subspan(start, width), RowOf<std::uint8_t>(canvas, y));
    });
    return true;
}

void ZEB_DrawCanvas_GetFontCharData(ZEB_Canvas canvas, std::span<std::uint8_t> coverage)
{
    const bool hasAlpha = ZEB_DrawCanvas_HasAlpha(canvas);
    ForEachSharedRow(canvas, ZEB_DrawCanvas_GetExtent(canvas), [&](int y, int start, int width) {
        for (int x = 0; x < width; ++x) {
            const COLOR color = ReadColor(canvas, x, y);
            // The weights add up to 7, so white gives 7 * 255 / 7 = 255 and pure green 1020 / 7 =
            // 145.
            const int brightness = (2 * color.r + 4 * color.g + color.b) / 7;
            coverage[start + x] = hasAlpha ? color.a : static_cast<std::uint8_t>(brightness);
        }
    });
}

// The area and both corners share one coordinate space: an area at (12, 7) starts at pixel (2, 2)
// of a canvas whose corner is (10, 5). The masks check no bounds, so the area must lie within both
// canvases.
bool ZEB_DrawCanvas_Intersect(ZEB_Canvas a, POINT cornerA, ZEB_Canvas b, POINT cornerB,
                              const RECT& area)
{
    return WithCollisionMask(a, area.corner() - cornerA, [&](auto maskA) {
        return WithCollisionMask(b, area.corner() - cornerB, [&](auto maskB) {
            return MasksMeet(maskA, maskB, area.extent());
        });
    });
}

} // namespace ovn
