// The pilot's moves at the starbase.

#pragma once

#include "support/pilot/pilot.h"

namespace ovn {

/// From the starbase's menu on its first item. Each returns with the first item of the screen's
/// own menu current.
inline void EnterOutfit(Pilot& pilot)
{
    pilot.tap({kDown, kSelect});
    pilot.wait(1s);
}

inline void EnterShipyard(Pilot& pilot)
{
    pilot.tap({kDown, kDown, kSelect});
    pilot.wait(2s);
}

} // namespace ovn
