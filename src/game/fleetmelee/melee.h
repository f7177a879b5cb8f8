// FleetMelee, in which two fleets fight outside the adventure.

#pragma once

namespace ovn {

/// Returns when the player goes back to the main menu.
void Melee();

} // namespace ovn
