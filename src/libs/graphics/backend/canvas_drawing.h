// Drawing onto canvases. Everything here keeps to the target's clip rectangle, and only reads its
// source.
//
// Replacing with a translucent colour blends, unless the target has an alpha channel to store it
// in. Such a target cannot be blended onto: that is logged and skipped.

#pragma once

#include "libs/graphics/backend/canvas.h"

namespace ovn {

void ZEB_DrawCanvas_Line(const LINE& line, COLOR color, DRAW_MODE mode, ZEB_Canvas target);
void ZEB_DrawCanvas_Rect(const RECT& rect, COLOR color, DRAW_MODE mode, ZEB_Canvas target);

/// Draws `area` of `source` with its top-left at `corner`. In replace mode a source's alpha channel
/// blends, and the target's own alpha then stays as it was.
void ZEB_DrawCanvas_Blit(ZEB_Canvas source, const RECT& area, POINT corner, DRAW_MODE mode,
                         ZEB_Canvas target);

/// As ZEB_DrawCanvas_Blit, but only the shape is the source's: all of it is drawn in `color`.
void ZEB_DrawCanvas_Silhouette(ZEB_Canvas source, const RECT& area, POINT corner, COLOR color,
                               DRAW_MODE mode, ZEB_Canvas target);

/// Draws the colours at the top-left of `backing` through a glyph: `size` bytes of coverage.
void ZEB_DrawCanvas_FontChar(std::span<const std::uint8_t> coverage, EXTENT size,
                             ZEB_Canvas backing, POINT corner, DRAW_MODE mode, ZEB_Canvas target);

inline void ZEB_DrawCanvas_CopyRect(ZEB_Canvas source, const RECT& area, ZEB_Canvas target,
                                    POINT corner)
{
    ZEB_DrawCanvas_Blit(source, area, corner, kReplaceMode, target);
}

} // namespace ovn
