// Where the points of the universe fall on the star map, at each zoom.

#pragma once

#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/universe.h"

namespace ovn {

/// The map fills the space window, and is measured from its corner.
inline constexpr RECT kMapWindow = MakeRect({}, kSpaceWindow.extent());
inline constexpr POINT kMiddleOfUniverse = {kMaxUniverse / 2, kMaxUniverse / 2};
inline constexpr int kClosestMapZoom = 4;

struct MapView {
    int zoom = 0; ///< At 0 the whole universe shows; each level doubles the scale.
    POINT origin = kMiddleOfUniverse; ///< The point in the middle of the window.

    [[nodiscard]] POINT toDisplay(POINT universe) const;
    [[nodiscard]] POINT toUniverse(POINT pixel) const;

    /// The bounds of a circle, at least a pixel each way.
    [[nodiscard]] RECT circle(POINT center, int diameter) const;

    /// The nearest point that shows a pixel further along `step`, or else the universe's edge.
    [[nodiscard]] POINT stepFrom(POINT universe, POINT step) const;
};

} // namespace ovn
