// The Kalvex fighters. Each is one of the crew: it harries the enemy's flanks, then comes home.

#pragma once

#include "game/battle/starship.h"

namespace ovn {

/// Sends two out, or one when only that leaves the ship its captain.
void LaunchFighters(ELEMENT& ship);

/// How many of the ship's fighters have flown since this was last asked.
int TakeFighterCount(const ELEMENT& ship);

} // namespace ovn
