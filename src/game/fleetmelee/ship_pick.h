// How FleetMelee's players pick their ships during a battle.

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

bool selectShipHuman(const InputContext& context, MeleePickState& state);
bool selectShipComputer(const InputContext& context, MeleePickState& state);
bool selectShipNetwork(const InputContext& context, MeleePickState& state);

/// A peer's choice. False when that player has no such choice to make.
bool updateMeleeSelection(int player, std::uint16_t slot);

} // namespace ovn
