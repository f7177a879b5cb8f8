// The space that battles are fought in. It is measured in world units, four to a pixel at the
// closest zoom, and wraps round at its edges.

#pragma once

#include "game/shell/kernel.h"

namespace ovn {

inline constexpr RECT kBattleWindow{0, 0, kSpaceWidth, kSpaceHeight};

inline constexpr int kWorldUnitsPerPixel = 4;
inline constexpr int kArenaWidth = kBattleWindow.width * 32;
inline constexpr int kArenaHeight = kBattleWindow.height * 32;
inline constexpr POINT kArenaCenter{kArenaWidth / 2, kArenaHeight / 2};

constexpr POINT WorldToPixels(POINT world)
{
    return {world.x >> 2, world.y >> 2};
}

constexpr POINT PixelsToWorld(POINT pixels)
{
    return pixels * kWorldUnitsPerPixel;
}

constexpr POINT SnapToPixel(POINT world)
{
    return PixelsToWorld(WorldToPixels(world));
}

/// Brings a point that has crossed an edge back in at the opposite one.
constexpr POINT WrapIntoArena(POINT point)
{
    constexpr auto wrap = [](int at, int size) {
        return at < 0 ? at + size : at >= size ? at - size : at;
    };
    return {wrap(point.x, kArenaWidth), wrap(point.y, kArenaHeight)};
}

/// The difference of two points, taken across an edge where that is shorter.
constexpr POINT ShortestWay(POINT difference)
{
    constexpr auto shorten = [](int way, int size) {
        return way < -size / 2 ? way + size : way > size / 2 ? way - size : way;
    };
    return {shorten(difference.x, kArenaWidth), shorten(difference.y, kArenaHeight)};
}

/// The squared length of a difference in world units, in whole pixels along each axis.
constexpr int PixelDistanceSquared(POINT difference)
{
    const POINT pixels = difference / kWorldUnitsPerPixel;
    return pixels.x * pixels.x + pixels.y * pixels.y;
}

constexpr bool WithinPixels(POINT difference, int range)
{
    return PixelDistanceSquared(difference) <= range * range;
}

/// A whole pixel along an axis of `size` world units. Takes three draws.
int RandomCoordinate(int size);

POINT RandomLocation();

} // namespace ovn
