// The picture of a star system in the space window: the outer view of the sun and its planets, at
// one of four zooms, or the inner view of one planet and its moons.

#pragma once

#include "game/planets/system_state.h"

#include <span>
#include <vector>

namespace ovn {

// A zoom is the distance that shows as kZoomRadiusPixels. Inner views always have the widest.
inline constexpr int kWidestZoom = 8192;
inline constexpr int kNarrowestZoom = 1024;

/// The space window, measured from its own corner.
inline constexpr RECT kSystemWindow = MakeRect({}, kSpaceWindow.extent());

/// The middle of the window, in which the flagship makes the view zoom in from `zoom`.
RECT ZoomInArea(int zoom);

/// The widest zoom below `from` that shows `location` outside that area.
int FindRadius(POINT location, int from = 2 * kWidestZoom);

/// The sun's place among the planets in DrawingOrder().
inline constexpr int kSunEntry = -1;

/// The sun and the planets of the outer view, those farther up, and so farther off, first. An
/// exchange sort puts those at one height in an order of its own, which decides whether a world
/// level with the sun is drawn in front of it or behind.
std::vector<int> DrawingOrder(std::span<const PLANET_DESC> planets);

/// Gives the planets their places at the sun's zoom, and all that is shown its picture.
void PlaceBodies(SOLARSYS_STATE& state);

/// Composes the view anew, titles it, and draws it with one frame of the ships. The caller holds
/// SpaceContext and an open batch, here and in DrawSystemFrame().
void DrawSystem(SOLARSYS_STATE& state);

/// Draws the view as it was composed last, with one frame of the ships.
void DrawSystemFrame();

void FreeSystemView();

/// Cross-fades an area of the screen to the view, composed anew.
void TransitionSystemIn(const RECT& area = kScreenRect);

} // namespace ovn
