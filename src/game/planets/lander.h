// The lander, as the screens outside a landing need it.

#pragma once

#include "libs/time/clock.h"

namespace ovn {

// A lander's upgrades, above the four kLanderShield flags. Saved games store them.
inline constexpr int kLanderFastEngines = 0x10;
inline constexpr int kLanderDoubleHold = 0x20;
inline constexpr int kLanderRapidFire = 0x40;
inline constexpr int kLanderAsGiven = 0x80; ///< Show these upgrades, and not the running game's.

/// The running game's, as kLander flags.
int LanderUpgrades();

/// Draws the lander in RadarContext.
void InitLander(int upgrades = 0);

/// Its pictures and sounds, and the orbit themes. Does nothing when they are loaded.
void LoadLanderData();
void FreeLanderData();

// For pickup callbacks.

/// Makes the lander take off after this frame.
void SetLanderTakeoff();

/// Kills up to `count` of the lander's crew, one every `delay`. Returns whether any are left.
bool KillLanderCrewSeq(int count, TimeCount delay);

} // namespace ovn
