// The battle loop, which also runs hyperspace flight.

#pragma once

#include "game/battle/input_source.h"

#include <functional>

namespace ovn {

/// The number of the frame being computed, from 0.
inline std::uint32_t battleFrameCount = 0;

/// How many ships each side has left, the one that flies included.
inline std::array<int, kSideCount> battle_counter{};

inline bool BothSidesHaveShips()
{
    return battle_counter[0] > 0 && battle_counter[1] > 0;
}

/// Makes the next battle end at once, as a win for side 0.
inline bool instantVictory = false;

/// Runs a battle between the ships of race_q, or a flight, as GameActivity says. The outcome is in
/// battle_counter, the ship queues and GameActivity. `eachFrame` runs in every frame's batch. Call
/// it without the graphics lock.
void Battle(const std::function<void()>& eachFrame = {});

// The steps of Battle, for those who drive one frame by frame.

/// Gives the ship that is to follow `last`, or the side's first; null when there is none.
using ShipChooser = STARSHIP* (*)(STARSHIP* last, int side);

/// Sets the arena up and brings the first ships in; a `chooser` takes the place of the players' own
/// choice. False when there is nothing to fight.
bool BeginBattle(ShipChooser chooser = nullptr);

/// Takes both sides' input and computes one frame, without waiting. False once the battle is over.
bool StepBattle(const std::function<void()>& eachFrame = {});

void EndBattle();

/// Loads the music of this battle or flight, if need be, and plays it if asked to.
void BattleSong(bool play);
void FreeBattleSong();

/// Whether the game is in a fight, as opposed to a flight or a star system.
bool InCombat();

/// The side that acts first or second where both peers must take their draws in one order.
int GetPlayerOrder(int turn);

/// Brings the side's next ship in, in place of `last`. False when there is none. It may open a
/// screen, so call it without the graphics lock.
bool GetNextStarShip(STARSHIP* last, int side);

} // namespace ovn
