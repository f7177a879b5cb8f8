// What the stars, portals and fleets of a flight have in common: their pictures, and how a point of
// the universe becomes an element near the flagship.

#pragma once

#include "game/battle/element.h"

namespace ovn {

/// The frames of graphics.ambient, apart from the star field's.
enum class AmbientPicture {
    Glint = 0,
    Flare = 14,
    FlagshipMark = 90,
    FleetMark,
    DwarfMark,
    LargeStarMark,
    GiantMark,
    PortalMark,
};

/// Installs the pictures and colours of the space that the flagship is in, loading them if need be.
void RaiseScenery();
void StrikeScenery();

FRAME AmbientFrame(AmbientPicture picture);

/// The stars, portals and fleets of the space that the flagship is in.
const ImageSet& StarImages();

/// The flagship's exact place, in log units.
POINT FlagshipLog();
void PlaceFlagship(POINT log);

// The arena is measured in log units too, and the flagship is at its centre.
POINT LogToArena(POINT log);
POINT ElementToUniverse(const ELEMENT& element);

/// Whether `point` is at most `reach` from `center` along each axis.
constexpr bool IsWithin(POINT point, POINT center, POINT reach)
{
    return RECT{-reach.x, -reach.y, 2 * reach.x + 1, 2 * reach.y + 1}.contains(point - center);
}

/// An element that lasts a frame, and that only a small spot at its middle makes contact with.
ELEMENT HyperElement(POINT universe, FrameIndex picture, CollisionFunction collision);

} // namespace ovn
