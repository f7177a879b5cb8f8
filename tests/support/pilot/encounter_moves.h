// The pilot's moves around a meeting with another fleet: the red alert and the battle.

#pragma once

#include "game/state/flagship.h"
#include "support/pilot/pilot.h"

namespace ovn {

inline constexpr int kFullTank = 60 * kFuelScale;

/// A new game, at the starbase's side, in which no fleet comes unasked, with a full tank.
void StartQuietGame(Pilot& pilot);

/// From flight in hyperspace towards a fleet, until its red alert has been shown.
void AwaitRedAlert(Pilot& pilot);

/// Whether a ship of the side is in an encounter's battle, and can be hit.
bool IsFighting(int side);

/// Waits for the side's ship to join the battle, and destroys it.
void DestroyShipOf(Pilot& pilot, int side);

} // namespace ovn
