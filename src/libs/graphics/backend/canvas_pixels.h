// How the backend gets at a canvas's pixels: its rows, what is transparent in it, and readers that
// deliver any canvas in the format that a pixel loop wants.

#pragma once

#include "libs/graphics/backend/canvas.h"
#include "libs/graphics/backend/pixel_quad.h"

#include <SDL.h>

namespace ovn {

template <typename Value>
Value* RowOf(ZEB_Canvas canvas, int y)
{
    return reinterpret_cast<Value*>(static_cast<std::uint8_t*>(canvas->pixels) +
                                    std::ptrdiff_t{y} * canvas->pitch);
}

/// A canvas's rows, in two registers that no store to a pixel can be suspected of changing.
template <typename Value>
class Rows {
public:
    explicit Rows(ZEB_Canvas canvas)
        : first_(RowOf<Value>(canvas, 0)), stride_(canvas->pitch / std::ptrdiff_t{sizeof(Value)})
    {
    }

    Value* operator[](int y) const { return first_ + y * stride_; }

private:
    Value* first_;
    std::ptrdiff_t stride_;
};

inline RECT BoundsOf(ZEB_Canvas canvas)
{
    return {0, 0, canvas->w, canvas->h};
}

inline RECT ClipOf(ZEB_Canvas canvas)
{
    const SDL_Rect& clip = canvas->clip_rect;
    return {clip.x, clip.y, clip.w, clip.h};
}

/// For a rectangle that lies within some canvas.
inline SDL_Rect ToSdlRect(const RECT& rect)
{
    return {static_cast<Sint16>(rect.x), static_cast<Sint16>(rect.y),
            static_cast<Uint16>(rect.width), static_cast<Uint16>(rect.height)};
}

inline bool Is32Bit(ZEB_Canvas canvas)
{
    return canvas->format->BytesPerPixel == sizeof(Pixel);
}

inline bool IsKeyed(ZEB_Canvas canvas)
{
    return (canvas->flags & SDL_SRCCOLORKEY) != 0;
}

/// The bits of a pixel that a colour key is compared with.
inline Pixel ColorBitsOf(ZEB_Canvas canvas)
{
    const SDL_PixelFormat& format = *canvas->format;
    return format.palette ? kChannelMask : format.Rmask | format.Gmask | format.Bmask;
}

inline Pixel MapColor(ZEB_Canvas canvas, COLOR color)
{
    return SDL_MapRGBA(canvas->format, color.r, color.g, color.b, color.a);
}

/// Tells solid pixels from transparent ones. The default finds them all solid.
struct SolidTest {
    Pixel mask = 0;
    Pixel transparent = 1;

    static SolidTest byAlpha(ZEB_Canvas canvas) { return {canvas->format->Amask, 0}; }

    /// A canvas without a key counts as having the key 0.
    static SolidTest byKey(ZEB_Canvas canvas)
    {
        const Pixel bits = ColorBitsOf(canvas);
        return {bits, IsKeyed(canvas) ? canvas->format->colorkey & bits : 0};
    }

    /// By the alpha channel, or else by the key, if there is either.
    static SolidTest of(ZEB_Canvas canvas)
    {
        if (ZEB_DrawCanvas_HasAlpha(canvas))
            return byAlpha(canvas);
        return IsKeyed(canvas) ? byKey(canvas) : SolidTest{};
    }

    SignedQuad operator()(Quad pixels) const { return (pixels & mask) != transparent; }
};

/// Four pixels about to be drawn: their colours with alpha, and which of them show at all.
struct Ink {
    Quad colors;
    SignedQuad solid;
};

template <bool reorders>
class TrueColorReader {
public:
    TrueColorReader(ZEB_Canvas canvas, SolidTest isSolid, ZEB_PixelFormat wanted)
        : rows_(canvas), isSolid_(isSolid), from_(ZEB_DrawCanvas_GetFormat(canvas)), to_(wanted),
          impliedAlpha_(ZEB_DrawCanvas_HasAlpha(canvas) ? 0 : wanted.encode(kBlack))
    {
    }

    [[gnu::always_inline]] Ink operator()(int x, int y, int count) const
    {
        const Quad pixels = LoadQuad(rows_[y] + x, count);
        return {(reorders ? reordered(pixels) : pixels) | impliedAlpha_, isSolid_(pixels)};
    }

private:
    [[nodiscard]] Quad reordered(Quad pixels) const
    {
        const auto move = [pixels](int from, int to) {
            return (pixels >> from & kChannelMask) << to;
        };
        return move(from_.redShift, to_.redShift) | move(from_.greenShift, to_.greenShift) |
               move(from_.blueShift, to_.blueShift) | move(from_.alphaShift, to_.alphaShift);
    }

    Rows<const Pixel> rows_;
    SolidTest isSolid_;
    ZEB_PixelFormat from_;
    ZEB_PixelFormat to_;
    Pixel impliedAlpha_;
};

/// A palette as pixels: opaque ones, and 0 for the transparent index.
using PixelPalette = std::array<Pixel, std::tuple_size_v<Palette>>;

PixelPalette MakePixelPalette(ZEB_Canvas canvas, ZEB_PixelFormat format);

class PalettedReader {
public:
    PalettedReader(ZEB_Canvas canvas, const PixelPalette& palette)
        : rows_(canvas), palette_(&palette)
    {
    }

    [[gnu::always_inline]] Ink operator()(int x, int y, int count) const
    {
        const std::uint8_t* indexes = rows_[y] + x;
        const Quad colors = GatherQuad(count, [&](int i) { return (*palette_)[indexes[i]]; });
        return {colors, colors != 0};
    }

private:
    Rows<const std::uint8_t> rows_;
    const PixelPalette* palette_;
};

/// Whether WithReader has a reader for it.
inline bool IsReadable(ZEB_Canvas canvas)
{
    return Is32Bit(canvas) || ZEB_DrawCanvas_IsPaletted(canvas);
}

/// Calls `use` with the reader that gives `canvas` in the `wanted` format. A paletted canvas always
/// goes by its key.
template <typename Use>
void WithReader(ZEB_Canvas canvas, SolidTest isSolid, ZEB_PixelFormat wanted, const Use& use)
{
    if (ZEB_DrawCanvas_IsPaletted(canvas)) {
        const PixelPalette palette = MakePixelPalette(canvas, wanted);
        use(PalettedReader(canvas, palette));
    } else if (ZEB_DrawCanvas_GetFormat(canvas) == wanted) {
        use(TrueColorReader<false>(canvas, isSolid, wanted));
    } else {
        use(TrueColorReader<true>(canvas, isSolid, wanted));
    }
}

} // namespace ovn
