// The alien fleets that find the flagship in hyperspace: they appear near it, give chase, and
// vanish again when they stray from their sphere of influence or are left behind.

#pragma once

namespace ovn {

/// One frame of every fleet of the encounter queue.
void StepFleets();

/// At the end of a flight: the fleets let go of their elements, and one that has caught the
/// flagship goes to the head of the queue.
void ReleaseFleets();

} // namespace ovn
