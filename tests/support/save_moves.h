// The pilot's moves in the game menu.

#pragma once

#include "support/pilot/pilot.h"

namespace ovn {

/// From the game menu on "save" or "load": opens the slots, and picks the one so far below the
/// cursor.
inline void PickSlot(Pilot& pilot, int stepsDown = 0)
{
    pilot.tap(kSelect);
    pilot.wait(2s);
    pilot.tap(kDown, stepsDown);
    pilot.tap(kSelect);
    pilot.wait(1s);
}

} // namespace ovn
