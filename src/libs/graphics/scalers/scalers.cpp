#include "libs/graphics/scalers/scalers.h"

#include "libs/graphics/backend/canvas_pixels.h"

namespace ovn {
namespace {

RECT Scale_Nearest(ZEB_Canvas source, ZEB_Canvas target, const RECT& changed)
{
    for (int y = changed.y; y < changed.bottom(); ++y) {
        for (int x = 2 * changed.x; x < 2 * changed.right(); ++x) {
            RowOf<Pixel>(target, 2 * y)[x] = RowOf<Pixel>(target, 2 * y + 1)[x] =
                RowOf<Pixel>(source, y)[x / 2];
        }
    }
    return changed;
}

} // namespace

Scale_Func Scale_PrepPlatform(Scaler, ZEB_PixelFormat)
{
    return Scale_Nearest;
}

} // namespace ovn
