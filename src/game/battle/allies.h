// The adventure's dealings in ships: alliances, what the player knows of the races' fleets, and the
// flagship's escorts. For a race without a fleet record, each call does nothing and gives false,
// null or 0.

#pragma once

#include "game/state/fleets.h"

#include <optional>

namespace ovn {

// Neither of these brings back a race that is gone.
void FormAlliance(Race race);
void EndAlliance(Race race);

Alliance AllianceWith(Race race);
bool IsAllied(Race race);

/// 0 until the player has learnt of the race's sphere of influence.
int KnownFleetStrength(Race race);

/// Puts the race's sphere on the star map, if it has one. False when the race and its fleet are
/// both gone.
bool RevealFleet(Race race);

/// Appends one of the race's ships, with a new captain and with `crew` or else the usual crew. Null
/// when the queue is full.
SHIP_FRAGMENT* CloneShipFragment(Race race, QUEUE<SHIP_FRAGMENT>& queue, int crew = 0);

/// Fills the lowest free bays with up to `count` ships, and returns how many there was room for.
int AddEscorts(Race race, int count);

void RemoveEscorts(Race race);
bool HasEscorts(Race race);
int FreeEscortBays();

/// What the shipyard asks for one of the race's ships, in resource units.
int EscortPrice(Race race);

/// What all escorts together are worth, in resource units.
int EscortValue();

/// Gives the race's first escort with the usual crew another crew and captain, and returns its
/// position among the escorts.
std::optional<int> SetEscortCrewComplement(Race race, int crew, int captain);

} // namespace ovn
