// Flying the flagship through a star system: from view to view, into orbit, and out again.

#pragma once

#include "game/planets/system_state.h"

namespace ovn {

/// Chooses the zoom for a system that has just been laid out, and places the bodies and the
/// flagship in the window.
void FrameSystem(SOLARSYS_STATE& state);

/// Readies flight in a system that has been framed: the menu box, the ships and the music. The view
/// is not drawn yet.
void BeginFlight(SOLARSYS_STATE& state);

/// Records the flagship's place, unless the game is being left, and lets go of the view.
void EndFlight(SOLARSYS_STATE& state);

/// One pass of the visit: a frame of flight, or a whole stay in the menu or in orbit. False when
/// the visit is over.
bool DoIpFlight(SOLARSYS_STATE& state);

} // namespace ovn
