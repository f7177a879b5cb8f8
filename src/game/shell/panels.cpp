/*
 * Saves areas of the context and draws bevelled boxes and shadowed text.
 */
#include "game/shell/panels.h"

namespace ovn {

SavedArea SaveContextFrame(std::optional<RECT> area)
{
    return {area ? area->corner() : POINT{}, CopyContextRect(area)};
}

void DrawVantrelBox(const RECT& box, const Bevel& bevel, std::optional<COLOR> fill)
{
    // Each ring lies one pixel further in. The bottom line is drawn last and takes the lower left
    // corner, while the right line starts a pixel down and leaves the upper right corner to
    // `topLeft`.
    for (int inset = 0; inset < bevel.width; ++inset) {
        const RECT ring = box.grownBy(-inset);
        DrawFilledRectangle({ring.x, ring.y, ring.width, 1}, bevel.topLeft);
        DrawFilledRectangle({ring.x, ring.y, 1, ring.height}, bevel.topLeft);
        DrawFilledRectangle({ring.right() - 1, ring.y + 1, 1, ring.height - 1}, bevel.bottomRight);
        DrawFilledRectangle({ring.x, ring.bottom() - 1, ring.width, 1}, bevel.bottomRight);
    }
    if (fill)
        DrawFilledRectangle(box.grownBy(bevel.width == 0 ? -2 : -bevel.width), *fill);
}

void DrawShadowedText(const TEXT& text, COLOR ink, COLOR shadow)
{
    TEXT below = text;
    below.baseline += POINT{1, 1};
    font_DrawText(below, shadow);
    font_DrawText(text, ink);
}

} // namespace ovn
