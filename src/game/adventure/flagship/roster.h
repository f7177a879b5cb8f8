// The menu that moves crew between the flagship and its escorts.

#pragma once

#include "game/state/fleets.h"

#include <string>

namespace ovn {

/// False at once when there are no escorts.
bool RosterMenu();

/// The escort, by its place in the queue, that the highlight goes to from `escort`. It stays in its
/// column going up and down, and otherwise crosses to the nearest ship of the other.
int NextInRoster(int escort, int escortCount, POINT direction);

/// Moves one crew member to the escort (1) or back to the flagship (-1), if both can bear it.
bool DeltaSupportCrew(SHIP_FRAGMENT& escort, int delta);

/// The crew that a new ship of the escort's race has.
int StandardCrew(const SHIP_FRAGMENT& escort);

/// "12/18", or "18" for a full crew.
std::string EscortCrewText(const SHIP_FRAGMENT& escort);

} // namespace ovn
