// Which ship each side of an encounter, or of the final battle, sends in next.

#pragma once

namespace ovn {

struct STARSHIP;

/// The ship to follow `last`, or the side's first; null when there is none. It may ask the player,
/// so it is called without the graphics lock.
STARSHIP* GetEncounterStarShip(STARSHIP* last, int side);

} // namespace ovn
