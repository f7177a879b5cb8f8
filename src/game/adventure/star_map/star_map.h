// The star map, on which the player looks up stars and sets the autopilot.

#pragma once

namespace ovn {

/// Takes over the space window until the player leaves. Returns whether the autopilot is set. Call
/// it without the graphics lock.
bool StarMap();

} // namespace ovn
