// Canvases: the pixel surfaces behind every image and every logical screen.
//
// A canvas is an SDL software surface that never needs locking. It is paletted, or true colour with
// or without an alpha channel, and may have a colour key.

#pragma once

#include "libs/graphics/color.h"
#include "libs/graphics/geometry.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

struct SDL_Surface;

namespace ovn {

using ZEB_Canvas = SDL_Surface*;

struct CanvasDeleter {
    void operator()(ZEB_Canvas canvas) const;
};

using OwnedCanvas = std::unique_ptr<SDL_Surface, CanvasDeleter>;

/// Where the channels of a 32-bit pixel lie. Without an alpha channel, its byte means nothing.
struct alignas(std::uint32_t) ZEB_PixelFormat {
    std::uint8_t redShift = 16;
    std::uint8_t greenShift = 8;
    std::uint8_t blueShift = 0;
    std::uint8_t alphaShift = 24;

    /// The format that has its alpha in the byte that the colours leave free.
    static constexpr ZEB_PixelFormat withColorsAt(std::uint8_t red, std::uint8_t green,
                                                  std::uint8_t blue)
    {
        return {red, green, blue, static_cast<std::uint8_t>(0 + 8 + 16 + 24 - red - green - blue)};
    }

    [[nodiscard]] constexpr std::uint32_t encode(COLOR color) const
    {
        return std::uint32_t{color.r} << redShift | std::uint32_t{color.g} << greenShift |
               std::uint32_t{color.b} << blueShift | std::uint32_t{color.a} << alphaShift;
    }

    [[nodiscard]] constexpr COLOR decode(std::uint32_t pixel) const
    {
        const auto at = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
        return {at(redShift), at(greenShift), at(blueShift), at(alphaShift)};
    }

    constexpr bool operator==(const ZEB_PixelFormat&) const = default;
};

/// The format of the logical screens and of new true-colour canvases. It follows the display
/// driver; canvases made before a change keep theirs and are converted as they are drawn.
ZEB_PixelFormat ZEB_DrawCanvas_GetScreenFormat();
void ZEB_DrawCanvas_SetScreenFormat(ZEB_PixelFormat format);

// New canvases are all zero bits. Failing to make one is fatal.

/// In the screen format.
OwnedCanvas ZEB_DrawCanvas_New_TrueColor(EXTENT size, bool hasAlpha);
OwnedCanvas ZEB_DrawCanvas_New_Paletted(EXTENT size, const Palette& palette,
                                        int transparentIndex = -1);
/// With the format, palette and transparency of `model`.
OwnedCanvas ZEB_DrawCanvas_New_Like(ZEB_Canvas model, EXTENT size);
/// A canvas like `source` that holds the raw pixels of its `area`.
OwnedCanvas ZEB_DrawCanvas_New_Copy(ZEB_Canvas source, const RECT& area);

/// A display driver's own buffer in the screen format, without alpha. Null, with an error logged,
/// when it cannot be made: the driver then goes back to the mode that it had.
OwnedCanvas ZEB_DrawCanvas_New_ScreenBuffer(EXTENT size);

/// The same picture and transparency in the screen format: `canvas` itself if it is in it already.
OwnedCanvas ZEB_DrawCanvas_ToScreenFormat(OwnedCanvas canvas);

EXTENT ZEB_DrawCanvas_GetExtent(ZEB_Canvas canvas);
bool ZEB_DrawCanvas_IsPaletted(ZEB_Canvas canvas);
bool ZEB_DrawCanvas_HasAlpha(ZEB_Canvas canvas);

/// The channel order and the rows of a 32-bit canvas, for those who write its pixels directly.
ZEB_PixelFormat ZEB_DrawCanvas_GetFormat(ZEB_Canvas canvas);
std::span<std::uint32_t> ZEB_DrawCanvas_GetLine(ZEB_Canvas canvas, int row);

Palette ZEB_DrawCanvas_ExtractPalette(ZEB_Canvas canvas);
void ZEB_DrawCanvas_SetPalette(ZEB_Canvas canvas, const Palette& palette);

/// A negative index removes the colour key, from a true-colour canvas too.
void ZEB_DrawCanvas_SetTransparentIndex(ZEB_Canvas canvas, int index);
/// From then on the key alone decides what is drawn, even if there is an alpha channel.
void ZEB_DrawCanvas_SetTransparentColor(ZEB_Canvas canvas, COLOR color);
void ZEB_DrawCanvas_CopyTransparencyInfo(ZEB_Canvas source, ZEB_Canvas target);

/// Confines all drawing onto `canvas`.
void ZEB_DrawCanvas_SetClipRect(ZEB_Canvas canvas, std::optional<RECT> clip);

/// kTransparent outside the canvas.
COLOR ZEB_DrawCanvas_GetPixel(ZEB_Canvas canvas, POINT point);

// Transfers between a block of `size` and the canvas's top-left corner, as far as both reach.

void ZEB_DrawCanvas_GetPixelColors(ZEB_Canvas canvas, std::span<COLOR> block, EXTENT size);
void ZEB_DrawCanvas_SetPixelColors(ZEB_Canvas canvas, std::span<const COLOR> block, EXTENT size);
/// These two refuse a canvas that is not paletted.
bool ZEB_DrawCanvas_GetPixelIndexes(ZEB_Canvas canvas, std::span<std::uint8_t> block, EXTENT size);
bool ZEB_DrawCanvas_SetPixelIndexes(ZEB_Canvas canvas, std::span<const std::uint8_t> block,
                                    EXTENT size);

/// A glyph's coverage, one byte a pixel without padding: the alpha channel, or else the brightness.
void ZEB_DrawCanvas_GetFontCharData(ZEB_Canvas canvas, std::span<std::uint8_t> coverage);

/// Whether two canvases with their top-left corners at the given places both have a solid pixel
/// somewhere in `area`, which must lie within both.
bool ZEB_DrawCanvas_Intersect(ZEB_Canvas a, POINT cornerA, ZEB_Canvas b, POINT cornerB,
                              const RECT& area);

} // namespace ovn
