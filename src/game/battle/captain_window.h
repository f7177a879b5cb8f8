// The window below a status box, where the captain is seen working the controls. It also holds the
// clock that counts down to when the ship may escape.

#pragma once

#include "game/battle/starship.h"

namespace ovn {

void DrawCaptainsWindow(STARSHIP& ship);

// A control is shown half way before the ship moves, and at its new position afterwards.
void PreProcessStatus(ELEMENT& ship);
void PostProcessStatus(ELEMENT& ship);

} // namespace ovn
