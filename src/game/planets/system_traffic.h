// The ships that fly in a star system, as elements of the display list: the flagship, and the alien
// groups whose touch starts an encounter.

#pragma once

#include "game/planets/system_state.h"

namespace ovn {

/// Fills an empty display list. A race that has just been met gives chase.
void DoMissions(SOLARSYS_STATE& state);

} // namespace ovn
