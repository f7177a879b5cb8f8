// Which ship each side of an encounter, or of the final battle, sends in next.

#pragma once

#include "libs/graphics/geometry.h"

namespace ovn {

struct STARSHIP;

/// The ship to follow `last`, or the side's first; null when there is none. It may ask the player,
/// so it is called without the graphics lock.
STARSHIP* GetEncounterStarShip(STARSHIP* last, int side);

enum class WithHeader : bool { No, Yes };

/// Draws the player's ships in the middle of the current context. Returns the area of the header,
/// which holds the salvage report, or else of the window.
RECT DrawArmadaPickShip(WithHeader header);

} // namespace ovn
