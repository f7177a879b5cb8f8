/*
 * Turns a canvas with SDL_gfx and copies the raw pixels into a fresh canvas made like the source;
 * a zero angle or a failed turn gives a plain copy at the old size instead.
 */
#include "libs/graphics/backend/canvas_rotation.h"

#include "libs/graphics/backend/canvas_pixels.h"
#include "libs/log/log.h"

#include <SDL_rotozoom.h>

namespace ovn {

OwnedCanvas ZEB_DrawCanvas_Rotate(ZEB_Canvas source, int degrees)
{
    if (degrees == 0)
        return ZEB_DrawCanvas_New_Copy(source, BoundsOf(source));

    constexpr double kNoZoom = 1.0;
    const OwnedCanvas turned(rotozoomSurface(source, degrees, kNoZoom, SMOOTHING_OFF));
    // The bytes are copied unconverted below, so a result of another depth counts as a failure
    // too.
    if (!turned || turned->format->BitsPerPixel != source->format->BitsPerPixel) {
        log_add(LogLevel::Warning,
                "ZEB_DrawCanvas_Rotate: WARNING: actual rotation func returned failure");
        return ZEB_DrawCanvas_New_Copy(source, BoundsOf(source));
    }

    // SDL_gfx keys its result in its own way and may run-length code it: take only the pixels.
    OwnedCanvas result = ZEB_DrawCanvas_New_Like(source, ZEB_DrawCanvas_GetExtent(turned.get()));
    SDL_LockSurface(turned.get());
    for (int y = 0; y < turned->h; ++y) {
        // Row by row, because the two pitches may differ.
        std::copy_n(RowOf<std::uint8_t>(turned.get(), y), turned->w * turned->format->BytesPerPixel,
                    RowOf<std::uint8_t>(result.get(), y));
    }
    SDL_UnlockSurface(turned.get());
    return result;
}

} // namespace ovn
