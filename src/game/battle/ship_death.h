// From a ship's last frame to the next one's first: the explosion, the winner's ditty, the pause,
// and the hand-over. The dead ship's element goes through all of these, and becomes its successor.

#pragma once

#include "game/battle/starship.h"

namespace ovn {

inline constexpr int kExplosionFrames = 36;

/// The death function of a ship element.
void ship_death(ELEMENT& ship);

/// The death function of a wreck, and of a ship that has warped out.
void cleanup_dead_ship(ELEMENT& ship);

/// Whether `element` is what is left of a ship, waiting for the next one to be chosen.
bool AwaitsSuccessor(const ELEMENT& element);

/// False while another ship is dying.
bool OpponentAlive(const STARSHIP& ship);

/// Lets the design's code finish, notes the crew that is left, and frees the descriptor.
void free_ship(STARSHIP& ship);

void StopDitty();
void ResetWinnerStarShip();

} // namespace ovn
