// What the loyal Rorar and the strikers share.

#pragma once

#include "game/comm/descriptor.h"

namespace ovn {

/// Both stand at the same door. The loyal ones blink and fidget more.
COMM_DESC RorarPortrait(Delay blinkInterval, Delay fidgetInterval);

/// Whether the captain knows the Zivav well enough to bring them up.
bool KnowsZivav();

} // namespace ovn
