// Meeting an alien fleet, before and after the battle.

#pragma once

namespace ovn {

struct STARSHIP;

/// Whether the side sends the same ship again for ever.
bool FleetIsInfinite(int side);

/// Copies a ship's crew back to the escort or alien ship that it was built from.
void UpdateShipFragCrew(const STARSHIP& ship);

} // namespace ovn
