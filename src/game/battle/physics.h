// How solid things act on each other: bouncing, gravity, and being in each other's way.

#pragma once

#include "game/battle/element.h"

namespace ovn {

inline constexpr int kGravityRange = 255; ///< In pixels.

/// Bounces two elements that have just touched apart, by their masses.
void collide(ELEMENT& a, ELEMENT& b);

/// A massive element pulls every light one in range. For a light one, tells whether it is in range
/// of a massive one.
bool CalculateGravity(ELEMENT& element);

/// Whether the element, where it stands, is on top of another.
bool Overlap(const ELEMENT& element);

/// Whether the element stands neither in a gravity well nor on top of another.
bool StandsClear(ELEMENT& element);

/// Moves the element to a random place where it does.
void PlaceAtRandom(ELEMENT& element);

} // namespace ovn
