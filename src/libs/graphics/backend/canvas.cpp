/*
 * Creates SDL surfaces and looks after their channel order, palette, colour key and clip
 * rectangle. One screen format, shared by the whole program, decides the masks of new true-colour
 * canvases; a canvas keeps its masks when that format changes later. Creation runs through
 * TryNewCanvas, and NewCanvas adds the fatal error for callers that cannot go on without a canvas.
 * Copying and converting build a new canvas first, then carry over the transparency and the
 * pixels.
 */
#include "libs/graphics/backend/canvas.h"

#include "libs/graphics/backend/canvas_pixels.h"
#include "libs/log/log.h"

#include <atomic>

namespace ovn {
namespace {

constexpr int kPalettedDepth = 8;
constexpr int kTrueColorDepth = 32;

// All four shifts are replaced in one step, so a thread that reads during a change gets the old
// set or the new one, never a mixture.
constinit std::atomic<ZEB_PixelFormat> screenFormat{ZEB_PixelFormat{}};

struct Masks {
    Pixel red = 0;
    Pixel green = 0;
    Pixel blue = 0;
    Pixel alpha = 0;
};

OwnedCanvas TryNewCanvas(EXTENT size, int depth, Masks masks)
{
    return OwnedCanvas(SDL_CreateRGBSurface(SDL_SWSURFACE, size.width, size.height, depth,
                                            masks.red, masks.green, masks.blue, masks.alpha));
}

OwnedCanvas NewCanvas(EXTENT size, int depth, Masks masks)
{
    OwnedCanvas canvas = TryNewCanvas(size, depth, masks);
    if (!canvas)
        log_fatal("INTERNAL PANIC: Failed to create ZEB_Canvas: %s", SDL_GetError());
    return canvas;
}

Masks TrueColorMasks(bool hasAlpha)
{
    // Loaded once, so that all the masks come from the same format even if another thread changes
    // it meanwhile.
    const ZEB_PixelFormat format = screenFormat;
    return {.red = kChannelMask << format.redShift,
            .green = kChannelMask << format.greenShift,
            .blue = kChannelMask << format.blueShift,
            .alpha = hasAlpha ? kChannelMask << format.alphaShift : 0};
}

void SetColorKey(ZEB_Canvas canvas, Pixel key)
{
    SDL_SetColorKey(canvas, SDL_SRCCOLORKEY, key);
    // SDL ignores the key of a surface with an alpha channel while SDL_SRCALPHA is set. Flags of 0
    // clear it, and the key then decides.
    if (!ZEB_DrawCanvas_IsPaletted(canvas))
        SDL_SetAlpha(canvas, 0, SDL_ALPHA_OPAQUE);
}

} // namespace

void CanvasDeleter::operator()(ZEB_Canvas canvas) const
{
    SDL_FreeSurface(canvas);
}

ZEB_PixelFormat ZEB_DrawCanvas_GetScreenFormat()
{
    return screenFormat;
}

void ZEB_DrawCanvas_SetScreenFormat(ZEB_PixelFormat format)
{
    screenFormat = format;
}

OwnedCanvas ZEB_DrawCanvas_New_TrueColor(EXTENT size, bool hasAlpha)
{
    return NewCanvas(size, kTrueColorDepth, TrueColorMasks(hasAlpha));
}

OwnedCanvas ZEB_DrawCanvas_New_ScreenBuffer(EXTENT size)
{
    OwnedCanvas canvas = TryNewCanvas(size, kTrueColorDepth, TrueColorMasks(false));
    if (!canvas)
        log_add(LogLevel::Error, "Couldn't create screen buffers: %s", SDL_GetError());
    return canvas;
}

OwnedCanvas ZEB_DrawCanvas_New_Paletted(EXTENT size, const Palette& palette, int transparentIndex)
{
    OwnedCanvas canvas = NewCanvas(size, kPalettedDepth, {});
    ZEB_DrawCanvas_SetPalette(canvas.get(), palette);
    ZEB_DrawCanvas_SetTransparentIndex(canvas.get(), transparentIndex);
    return canvas;
}

OwnedCanvas ZEB_DrawCanvas_New_Like(ZEB_Canvas model, EXTENT size)
{
    // The masks are the model's own and not those of the screen format, which lets
    // ZEB_DrawCanvas_New_Copy move raw bytes between the two.
    const SDL_PixelFormat& format = *model->format;
    OwnedCanvas canvas =
        format.palette ? ZEB_DrawCanvas_New_Paletted(size, ZEB_DrawCanvas_ExtractPalette(model))
                       : NewCanvas(size, format.BitsPerPixel,
                                   {format.Rmask, format.Gmask, format.Bmask, format.Amask});
    ZEB_DrawCanvas_CopyTransparencyInfo(model, canvas.get());
    return canvas;
}

OwnedCanvas ZEB_DrawCanvas_New_Copy(ZEB_Canvas source, const RECT& area)
{
    OwnedCanvas copy = ZEB_DrawCanvas_New_Like(source, area.extent());
    // The area may reach beyond the source; what lies outside stays zero in the copy. For an area
    // 10 wide at x = -2 on a source 6 wide with 4-byte pixels, 6 pixels are copied from column 0
    // to byte 8 of each row. Without any overlap the rectangle is empty and the loop does not run.
    const RECT inside = BoxIntersect(area, BoundsOf(source)).value_or(RECT{});
    const int size = source->format->BytesPerPixel;
    for (int y = inside.y; y < inside.bottom(); ++y) {
        std::copy_n(RowOf<std::uint8_t>(source, y) + inside.x * size, inside.width * size,
                    RowOf<std::uint8_t>(copy.get(), y - area.y) + (inside.x - area.x) * size);
    }
    return copy;
}

OwnedCanvas ZEB_DrawCanvas_ToScreenFormat(OwnedCanvas canvas)
{
    if (Is32Bit(canvas.get()) &&
        ZEB_DrawCanvas_GetFormat(canvas.get()) == ZEB_DrawCanvas_GetScreenFormat())
        return canvas;

    OwnedCanvas converted = ZEB_DrawCanvas_New_TrueColor(ZEB_DrawCanvas_GetExtent(canvas.get()),
                                                         ZEB_DrawCanvas_HasAlpha(canvas.get()));
    // This reads the original's key, so it has to come before that key is switched off below.
    ZEB_DrawCanvas_CopyTransparencyInfo(canvas.get(), converted.get());

    // With its key and its blending off, SDL converts every pixel of the original as it is.
    SDL_SetColorKey(canvas.get(), 0, 0);
    SDL_SetAlpha(canvas.get(), 0, SDL_ALPHA_OPAQUE);
    if (SDL_BlitSurface(canvas.get(), nullptr, converted.get(), nullptr) != 0)
        log_add(LogLevel::Debug, "WARNING: Could not convert sprite-canvas to display format.");
    return converted;
}

EXTENT ZEB_DrawCanvas_GetExtent(ZEB_Canvas canvas)
{
    return {canvas->w, canvas->h};
}

bool ZEB_DrawCanvas_IsPaletted(ZEB_Canvas canvas)
{
    return canvas->format->palette != nullptr;
}

bool ZEB_DrawCanvas_HasAlpha(ZEB_Canvas canvas)
{
    return canvas->format->Amask != 0;
}

ZEB_PixelFormat ZEB_DrawCanvas_GetFormat(ZEB_Canvas canvas)
{
    const SDL_PixelFormat& format = *canvas->format;
    // The alpha shift is worked out from the colours, so it is set even without an alpha channel:
    // shifts of 16, 8 and 0 leave 48 - 24 = 24.
    return ZEB_PixelFormat::withColorsAt(format.Rshift, format.Gshift, format.Bshift);
}

Palette ZEB_DrawCanvas_ExtractPalette(ZEB_Canvas canvas)
{
    // The canvas must be paletted, and its palette must hold as many entries as Palette does;
    // neither is checked here.
    const SDL_Color* colors = canvas->format->palette->colors;
    Palette palette;
    std::transform(colors, colors + palette.size(), palette.begin(),
                   [](SDL_Color color) { return Rgb(color.r, color.g, color.b); });
    return palette;
}

void ZEB_DrawCanvas_SetPalette(ZEB_Canvas canvas, const Palette& palette)
{
    std::array<SDL_Color, std::tuple_size_v<Palette>> colors;
    std::ranges::transform(palette, colors.begin(), [](COLOR color) {
        return SDL_Color{color.r, color.g, color.b, 0};
    });
    SDL_SetColors(canvas, colors.data(), 0, colors.size());
}

void ZEB_DrawCanvas_SetTransparentIndex(ZEB_Canvas canvas, int index)
{
    // On a true-colour canvas the index is a raw pixel value, so the upper limit applies to
    // palettes alone.
    const bool isBeyondPalette = ZEB_DrawCanvas_IsPaletted(canvas) && index > int{kChannelMask};
    if (index < 0 || isBeyondPalette)
        SDL_SetColorKey(canvas, 0, 0);
    else
        SetColorKey(canvas, index);
}

void ZEB_DrawCanvas_SetTransparentColor(ZEB_Canvas canvas, COLOR color)
{
    // The alpha is zeroed first, so that the key does not depend on the alpha of the colour passed
    // in.
    SetColorKey(canvas, MapColor(canvas, {color.r, color.g, color.b, 0}));
}

void ZEB_DrawCanvas_CopyTransparencyInfo(ZEB_Canvas source, ZEB_Canvas target)
{
    const Pixel key = source->format->colorkey;
    // Between two palettes the index itself is carried over, and a source without a key clears the
    // target's. In the other cases the key travels as a colour, because its raw value would mean
    // something else in the target's format; a source without a key then leaves the target's key
    // alone.
    if (ZEB_DrawCanvas_IsPaletted(source) && ZEB_DrawCanvas_IsPaletted(target)) {
        ZEB_DrawCanvas_SetTransparentIndex(target, IsKeyed(source) ? static_cast<int>(key) : -1);
    } else if (IsKeyed(source)) {
        COLOR color;
        SDL_GetRGB(key, source->format, &color.r, &color.g, &color.b);
        ZEB_DrawCanvas_SetTransparentColor(target, color);
    }
}

void ZEB_DrawCanvas_SetClipRect(ZEB_Canvas canvas, std::optional<RECT> clip)
{
    const RECT bounds = BoundsOf(canvas);
    // A clip wholly outside becomes an empty rectangle, which lets nothing through. A null pointer
    // would make SDL open the whole canvas instead.
    const SDL_Rect rect = ToSdlRect(BoxIntersect(clip.value_or(bounds), bounds).value_or(RECT{}));
    SDL_SetClipRect(canvas, &rect);
}

} // namespace ovn
