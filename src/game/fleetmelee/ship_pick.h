// The grids from which FleetMelee's players pick their ships during a battle.

#pragma once

#include "game/battle/input_source.h"

namespace ovn {

// The battle calls these three without the graphics lock.

/// Both players choose their first ship. False when either does not.
bool GetInitialMeleeStarShips(std::array<STARSHIP*, kSideCount>& ships);

/// Null when the player does not choose.
STARSHIP* GetNextMeleeStarShip(int side);

/// Shows the outcome until the players have seen it.
void MeleeGameOver();

// These mark a ship on its player's grid, in the middle of a frame.
void MeleeShipDeath(STARSHIP& ship);
void mark_retreated_ship(const STARSHIP& ship);

bool selectShipHuman(const InputContext& context, MeleePickState& state);
bool selectShipComputer(const InputContext& context, MeleePickState& state);
bool selectShipNetwork(const InputContext& context, MeleePickState& state);

} // namespace ovn
