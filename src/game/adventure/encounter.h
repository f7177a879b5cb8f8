// Meeting an alien fleet, before and after the battle. A meeting goes: BuildBattle(kAlienSide),
// InitEncounter() if the player has a choice, the conversation, BuildBattle(kPlayerSide) and
// EncounterBattle() if a fight follows, and in every case UninitEncounter(). All are called without
// the graphics lock.

#pragma once

#include "game/state/race.h"

namespace ovn {

struct STARSHIP;

/// The flying group being met in a star system; 0 for none.
inline int EncounterGroup = 0;
inline Race EncounterRace = Race::None;

inline constexpr int kPlayerSide = 0;
inline constexpr int kAlienSide = 1;

/// As the crew of a fleet's first ship: that ship keeps coming.
inline constexpr std::uint16_t kEndlessFleet = 0xFFFF;

/// Draws up a side's ships, and for the aliens loads the battle's planet. With no alien ships it
/// calls the battle off instead.
void BuildBattle(int side);

enum class EncounterChoice {
    Talk, ///< The only one before the final battle.
    Attack,
    Abandoned, ///< The game was quit, or replaced by a saved one that must be left as it is.
};

/// The red alert: shows the alien ships, and asks what to do about them.
EncounterChoice InitEncounter();

void EncounterBattle();

/// Strikes off the ships that were lost, and after a victory reports and pays the salvage. Returns
/// how many the aliens lost; for Ravuvuzid who are not yet allies, in all battles so far.
int UninitEncounter();

/// Whether the side sends the same ship again for ever.
bool FleetIsInfinite(int side);

/// Copies a ship's crew back to the escort or alien ship that it was built from.
void UpdateShipFragCrew(const STARSHIP& ship);

} // namespace ovn
