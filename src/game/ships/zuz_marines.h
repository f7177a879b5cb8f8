// The Zuz boarders. Each is one of the crew: it flies to the enemy, fights aboard, and comes home.

#pragma once

#include "game/battle/starship.h"

namespace ovn {

inline constexpr int kMaxMarines = 8;

/// How many of the ship's crew are out, flying or aboard the enemy.
int count_marines(const STARSHIP& ship);

bool IsBoardedMarine(const ELEMENT& element);

/// False when the pool is used up.
bool LaunchMarine(ELEMENT& ship);

/// Calls home every marine in flight, of either side.
void RecallMarines();

} // namespace ovn
