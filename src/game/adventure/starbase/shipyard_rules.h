// Buying escorts, and hiring and dismissing crew. A deal that is refused gives false or null, and
// changes nothing.

#pragma once

#include "game/state/fleets.h"

#include <vector>

namespace ovn {

inline constexpr int kBaysPerRow = 6;

/// The flagship's row of the hangar remembers the column that the cursor came from.
struct HangarCursor {
    enum Row { Flagship, UpperBays, LowerBays, RowCount };

    int row = Flagship;
    int column = 0;

    /// Nothing in the flagship's row.
    [[nodiscard]] std::optional<int> bay() const;
    [[nodiscard]] HangarCursor moved(POINT direction) const;
    bool operator==(const HangarCursor&) const = default;
};

SHIP_FRAGMENT* EscortInBay(int bay);

/// The races whose ships can be built.
std::vector<Race> AlliedRaces();

/// The ship comes with a crew of one.
SHIP_FRAGMENT* BuyEscort(Race race, int bay);

// Each of these deals with one crew member, of the flagship when the escort is null. An escort's
// last crew member takes the ship along, for its whole price.
bool HireCrew(SHIP_FRAGMENT* escort);
bool DismissCrew(SHIP_FRAGMENT* escort);

/// Moves the price of a crew member, but never to nothing nor past what the record can hold.
void ChangeCrewCost(int delta);

} // namespace ovn
