// The two fleets of a FleetMelee battle, and the grids that show which of their ships are left.

#pragma once

#include "game/battle/starship.h"
#include "game/fleetmelee/melee_setup.h"

namespace ovn {

/// The column of the random and exit buttons, to the right of the ships.
inline constexpr int kButtonColumn = kTeamColumns;

/// For as long as one exists, race_q holds the two teams and the functions below can be used.
class PickGrids {
public:
    explicit PickGrids(const MeleeSetup& setup);
    ~PickGrids();

    PickGrids(const PickGrids&) = delete;
    PickGrids& operator=(const PickGrids&) = delete;
};

/// Shows a player's grid over the battle.
void DrawPickGrid(int player);

/// A cell of that grid, on the screen.
RECT PickGridSquare(int player, POINT cell);

/// Whether the computer picks for both players, so that nobody needs to be at the keys.
bool BothAreComputers();

// The battle calls these in the middle of a frame.
void MeleeShipDeath(STARSHIP& ship);
void mark_retreated_ship(const STARSHIP& ship);

} // namespace ovn
