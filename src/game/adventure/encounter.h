// Meeting an alien fleet, before and after the battle.

#pragma once

#include "game/state/race.h"

namespace ovn {

struct STARSHIP;

/// The flying group being met in a star system; 0 for none.
inline int EncounterGroup = 0;
inline Race EncounterRace = Race::None;

/// Whether the side sends the same ship again for ever.
bool FleetIsInfinite(int side);

/// Copies a ship's crew back to the escort or alien ship that it was built from.
void UpdateShipFragCrew(const STARSHIP& ship);

} // namespace ovn
