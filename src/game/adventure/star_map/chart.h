// The picture of the star map: its grid, spheres of influence and stars, and the flagship's range
// and route. Everything draws in, or measures with, the current context.

#pragma once

#include "game/adventure/star_map/map_view.h"
#include "game/state/fleets.h"

namespace ovn {

/// The frames of MiscDataFrame that the map uses.
enum class MapPicture { Cursor = 48, Flagship, FirstStar };

struct ChartStyle {
    std::optional<POINT> flagship{}; ///< Where its range and route are drawn from, if they are.
    const FLEET_INFO* highlighted = nullptr;
};

void DrawStarMap(const MapView& view, const ChartStyle& style);

/// The same for a part of the window only.
void RepairMap(const MapView& view, const ChartStyle& style, const RECT& area);

/// The bounds of a race's sphere as the player knows it.
RECT GetSphereRect(const MapView& view, const FLEET_INFO& fleet);

/// What the sphere and its label cover.
RECT GetSphereArea(const MapView& view, const FLEET_INFO& fleet);

} // namespace ovn
