// The star map's news: how the spheres of influence have moved, grown and shrunk since it was last
// opened.

#pragma once

#include <functional>

namespace ovn {

/// Plays each change to a known sphere, until a key is pressed, and leaves them all up to date.
/// Before the first it calls `showMap`, which is to draw the whole universe. Call it without the
/// graphics lock.
void AnimateSpheres(const std::function<void()>& showMap);

} // namespace ovn
