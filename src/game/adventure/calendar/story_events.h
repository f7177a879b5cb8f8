// What the galaxy does without the player: fleets grow, dwindle and go to war, the monthly portal
// opens, and in the end the DudoVi clear the map. Events keep no state but the story fields and the
// fleet records, so a loaded game goes on where it stood.

#pragma once

#include "game/state/fleets.h"

namespace ovn {

/// The growth error with which a fleet that has no growth keeps its strength.
inline constexpr std::uint8_t kSteadyGrowthError = 127;

void AddInitialGameEvents();

void EventHandler(StoryEvent id);

/// Sends a fleet on its way. It arrives after `days`, and then `arrival` runs.
void SetRaceDest(Race race, POINT destination, int days, StoryEvent arrival = NO_EVENT);

} // namespace ovn
