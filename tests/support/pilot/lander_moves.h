// The pilot's moves in orbit and on the ground, all by the keys.

#pragma once

#include "game/planets/lander/surface_nodes.h"
#include "support/pilot/pilot.h"

namespace ovn {

/// From the orbit's menu, on its first item: runs all scans, and ends on "dispatch the lander".
void ScanWorld(Pilot& pilot);

/// From there, to somewhere near a point of the surface. Returns whether the lander is on the
/// ground.
[[nodiscard]] bool Land(Pilot& pilot, POINT near);

/// Null once it has been taken.
const SurfaceNode* FindNode(ScanType scan, int number);

/// Drives onto a node, stunning it first if it is alive. False if it is still there when the
/// landing ends or the time is up; a report that opens on the way is read to its end.
[[nodiscard]] bool Collect(Pilot& pilot, ScanType scan, int number, Pilot::Duration limit = 60s);

/// Ends the landing, if it is not ending already, and reads any report that holds that up.
void TakeOff(Pilot& pilot);

} // namespace ovn
