// A landing from beginning to end.

#pragma once

#include "libs/graphics/geometry.h"

namespace ovn {

/// Sends the lander to somewhere near a point of the surface. Returns where it was last, once it is
/// back or lost or the game has been aborted.
POINT PlanetSide(POINT target);

} // namespace ovn
