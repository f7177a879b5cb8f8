/*
 * Paints queued shapes on a canvas and reports the area each one covered, leaving pictures to
 * their image and the rest to the canvas routines.
 */
#include "libs/graphics/draw_command.h"

#include "libs/graphics/backend/canvas_drawing.h"
#include "libs/graphics/font_record.h"

namespace ovn::command {

RECT Line::paint(ZEB_Canvas target) const
{
    ZEB_DrawCanvas_Line(line, color, mode, target);
    // The box includes both end pixels: a line from (2, 3) to (5, 3) covers 4 by 1.
    return BoxUnion(MakeRect(line.first, {1, 1}), MakeRect(line.second, {1, 1}));
}

RECT FillRect::paint(ZEB_Canvas target) const
{
    ZEB_DrawCanvas_Rect(rect, color, mode, target);
    return rect;
}

RECT Image::paint(ZEB_Canvas target) const
{
    return image->draw(placement, colorMap.get(), target);
}

RECT FilledImage::paint(ZEB_Canvas target) const
{
    return image->drawSilhouette(placement, color, target);
}

RECT FontChar::paint(ZEB_Canvas target) const
{
    // The pen is on the baseline, so an ascent of 7 at y = 20 puts the top row at 13.
    const POINT corner{pen.x, pen.y - glyph->ascent};
    backing->read([&](ZEB_Canvas colors) {
        ZEB_DrawCanvas_FontChar(glyph->coverage, glyph->extent, colors, corner, mode, target);
    });
    return MakeRect(corner, glyph->extent);
}

} // namespace ovn::command
