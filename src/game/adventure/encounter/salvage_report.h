// The report after a victory, which counts the wrecks in and pays for them.

#pragma once

#include "game/state/fleets.h"

namespace ovn {

/// In resource units, for one ship.
int SalvageWorth(Race race);

/// Every wreck is shown and valued as the fleet's first ship. Call it without the graphics lock.
void ReportSalvage(const SHIP_FRAGMENT& firstShip, int wrecks);

} // namespace ovn
