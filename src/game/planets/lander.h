// The lander, as the screens outside a landing need it.

#pragma once

namespace ovn {

// A lander's upgrades, above the four kLanderShield flags. Saved games store them.
inline constexpr int kLanderFastEngines = 0x10;
inline constexpr int kLanderDoubleHold = 0x20;
inline constexpr int kLanderRapidFire = 0x40;
inline constexpr int kLanderAsGiven = 0x80; ///< Show these upgrades, and not the running game's.

/// Draws the lander in RadarContext.
void InitLander(int upgrades = 0);

void FreeLanderData();

} // namespace ovn
