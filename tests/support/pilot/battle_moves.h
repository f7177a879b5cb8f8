// The pilot's moves in the last battle, where the ships are flown by their keys.

#pragma once

#include "support/pilot/pilot.h"

namespace ovn {

struct LastBattleOutcome {
    bool won = false;       ///< The flagship reached the gate, with every generator down.
    int generatorsLeft = 8; ///< When it was last seen.
    Pilot::Duration took{}; ///< Of game time, from the ships' arrival.
};

/// At the choice of talk or battle before the last battle: hears the Polly's last word out and
/// picks the first ship, the escort in the lowest bay or else the flagship.
void GoIntoTheLastBattle(Pilot& pilot);

/// From the moment the first ship has been picked. Each ship shoots down the Va-Zuder's generators
/// from lines of fire outside their ring, meeting the comets head on; when one is lost, the next
/// escort goes in. An escort that brings the shield down leaves the battle, and the flagship, the
/// only ship that the gate lets through, goes in last and flies into it.
[[nodiscard]] LastBattleOutcome TakeApartTheVaZuder(Pilot& pilot);

} // namespace ovn
