// The dice behind a star system's random ships: whose they are, how many, and where they start.

#pragma once

#include "game/planets/star_table.h"
#include "game/state/fleets.h"

#include <optional>

namespace ovn {

struct Patrol {
    Race race;
    int groupCount;
};

/// A race is always at its home star. Elsewhere, the nearer the middle of its sphere the likelier.
std::optional<Patrol> RollPatrol(const STAR_DESC& star);

/// Adds one group's ships to the NPC ship queue.
void RollGroupShips(Race race);

/// Gives a group its task and its place, among planets at these places of the outer view.
void PlaceGroup(IP_GROUP& group, std::span<const POINT> planets);

} // namespace ovn
