// How the flagship answers its controls inside a star system.

#pragma once

#include "game/planets/system_state.h"

namespace ovn {

struct HelmOrder {
    int turn = 0; ///< 1 is clockwise.
    bool thrust = false;
};

/// From the player's keys.
HelmOrder ReadHelm();

/// One frame's turning and thrust. Any order cancels the autopilot, which otherwise thrusts.
void Steer(SOLARSYS_STATE& state, HelmOrder order);

} // namespace ovn
