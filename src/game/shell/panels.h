// Drawing that the game's panels and boxes share. All of it uses the current context.

#pragma once

#include "libs/graphics/draw.h"

namespace ovn {

/// A copy of what was in an area, to put back later.
struct SavedArea {
    POINT corner;
    DRAWABLE picture;

    void restore() const { DrawStamp({corner, picture.first()}); }
};

/// Without an area it saves all of the context.
SavedArea SaveContextFrame(std::optional<RECT> area = std::nullopt);

struct Bevel {
    int width = 1; ///< 0, 1 or 2. Without lines the fill is still set in by 2.
    COLOR topLeft;
    COLOR bottomRight;
};

void DrawVantrelBox(const RECT& box, const Bevel& bevel, std::optional<COLOR> fill = std::nullopt);

/// Text with a shadow below and to the right, so that a light ink reads on a light box too.
void DrawShadowedText(const TEXT& text, COLOR ink, COLOR shadow);

} // namespace ovn
