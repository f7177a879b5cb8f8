// What is in a battle without fighting it: asteroids, the planet, drifting crew, and the reticle
// that tells two ships of one design apart.

#pragma once

#include "game/battle/element.h"

namespace ovn {

/// Sends an asteroid in from an edge. Each one that is destroyed is replaced. False when the pool
/// is used up.
bool spawn_asteroid();

void spawn_planet();

/// Throws up to `count` of the crew out in pods, which drift toward the ship of `attacker`.
void AbandonShip(ELEMENT& ship, const ELEMENT& attacker, int count);

/// Whether `element` is such a pod, and not a fighter or boarder, which carry crew too.
bool IsDriftingCrew(const ELEMENT& element);

/// Marks the ship for this frame, if the other side flies the same design.
void draw_reticle(const ELEMENT& ship);

} // namespace ovn
