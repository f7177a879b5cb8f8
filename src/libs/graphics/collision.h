// The pixel-exact test of two moving pictures. Both sides of a network battle rely on every detail
// of its arithmetic.

#pragma once

#include "libs/graphics/frame.h"

namespace ovn {

/// Collision time runs in 256ths of a frame's motion, counted from 1.
inline constexpr int kMaxCollisionTime = 257;

struct INTERSECT_CONTROL {
    /// Out: the time of the object's last step before contact.
    int time = 0;
    /// In: where its origin is heading. Out, on contact: its last position before that.
    POINT end{};
    /// Its picture, at its starting position.
    STAMP stamp{};
};

/// The time at which solid pixels of the two first overlap, or 0 if they do not by `timeLimit`. A
/// limit of 1 tests the starting positions only. It is always 0 while no context is current.
int DrawablesIntersect(INTERSECT_CONTROL& first, INTERSECT_CONTROL& second,
                       int timeLimit = kMaxCollisionTime);

} // namespace ovn
