// The table of weapons and performance at the foot of the outfit screen.

#pragma once

#include "assets/texts/game.h"
#include "game/state/flagship.h"

namespace ovn {

/// As the player reads them: more is better.
struct FlagshipStats {
    int speed = 0;
    int turning = 0;
    int recharge = 0; ///< Tenths of a unit of energy a second.
    int fuel = 0;     ///< Whole units that the tanks hold.

    bool operator==(const FlagshipStats&) const = default;
};

FlagshipStats RateFlagship();
GameText describeWeapon(Module kind);

void DrawFlagshipStats();

} // namespace ovn
