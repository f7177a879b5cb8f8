/*
 * Converts between universe points and map pixels, whose y axes run opposite ways. toDisplay()
 * rounds to the nearest pixel while toUniverse() cuts fractions off, so the two are not exact
 * inverses, and stepFrom() corrects the guess of one by testing it with the other.
 */
#include "game/adventure/star_map/map_view.h"

namespace ovn {
namespace {

/// So many universe units fill the window at zoom 0. The margin keeps the last ones inside it.
constexpr int kUniverseSize = kMaxUniverse + 1;
constexpr POINT kSpan = {kUniverseSize + kUniverseSize / kMapWindow.width, kUniverseSize + 1};
constexpr POINT kMiddlePixel = {(kMapWindow.width - 1) / 2, (kMapWindow.height - 1) / 2};

constexpr int DivideRounded(int value, int divisor)
{
    // Rounds halves away from zero: 7 by 2 gives 4, and -7 by 2 gives -4.
    return (value + (value < 0 ? -divisor : divisor) / 2) / divisor;
}

constexpr POINT InPixels(POINT units, int zoom)
{
    return {DivideRounded((units.x << zoom) * kMapWindow.width, kSpan.x),
            DivideRounded((units.y << zoom) * kMapWindow.height, kSpan.y)};
}

} // namespace

POINT MapView::toDisplay(POINT universe) const
{
    return kMiddlePixel + InPixels({universe.x - origin.x, origin.y - universe.y}, zoom);
}

POINT MapView::toUniverse(POINT pixel) const
{
    return origin + POINT{((pixel.x - kMiddlePixel.x) * kSpan.x >> zoom) / kMapWindow.width,
                          ((kMiddlePixel.y - pixel.y) * kSpan.y >> zoom) / kMapWindow.height};
}

RECT MapView::circle(POINT center, int diameter) const
{
    const POINT pixels = InPixels({diameter, diameter}, zoom);
    const POINT size = {std::max(pixels.x, 1), std::max(pixels.y, 1)};
    return MakeRect(toDisplay(center) - size / 2, {size.x, size.y});
}

POINT MapView::stepFrom(POINT universe, POINT step) const
{
    const POINT from = toDisplay(universe);
    const POINT neighbour = toUniverse(from + step);
    if (step.x != 0) {
        // Starts a unit short of the guess, then goes on until the pixel changes, so a step always
        // moves the cursor unless ClampToUniverse() holds it back.
        universe.x = neighbour.x - step.x;
        while (toDisplay(universe).x == from.x)
            universe.x += step.x;
    }
    if (step.y != 0) {
        universe.y = neighbour.y + step.y;
        while (toDisplay(universe).y == from.y)
            universe.y -= step.y;
    }
    return ClampToUniverse(universe);
}

} // namespace ovn
