// The pilot's moves in hyperspace and quasispace, and on the star map.

#pragma once

#include "game/planets/star_table.h"
#include "game/shell/status_menu.h"
#include "game/state/race.h"
#include "support/pilot/pilot.h"

namespace ovn {

/// Whether the flagship has arrived, and answers to its keys.
bool IsFlyingInHyperspace();

// These begin in flight.

/// Opens the star map, the devices or the game menu. The menus must be of the text style.
void OpenFromFlight(Pilot& pilot, MenuItem item);

/// Sets the autopilot by moving the map's cursor there. It ends up on a star if one shows at that
/// pixel.
void SetCourse(Pilot& pilot, POINT universe);

/// Sets the autopilot by searching for the star's name.
void SetCourse(Pilot& pilot, const STAR_DESC& star);

/// Until the flight ends, for whatever reason.
[[nodiscard]] bool AwaitEndOfFlight(Pilot& pilot);

/// Puts a fleet of the race's ships into hyperspace, heading nowhere in particular.
void SendFleet(Race race, POINT place, int ships);

/// A short cut from flight of either kind: as if a game had been loaded that was saved there.
void JumpIntoHyperspace(Pilot& pilot, POINT universe);

/// The same, to a place far from every sphere, after the fleets that roam everywhere have gone: the
/// calendar may run there for months, and nobody comes.
void JumpIntoEmptySpace(Pilot& pilot);

} // namespace ovn
