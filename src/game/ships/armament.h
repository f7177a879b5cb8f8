// What the designs' weapons have in common.

#pragma once

#include "game/battle/weapons.h"

namespace ovn {

inline constexpr Share kThreeQuartersOfIt{3, 4};

/// Entry 1 of a design's sound bank, as a rule.
inline constexpr int kSpecialSound = 1;

/// A missile along the ship's facing, whose pictures are numbered by facing too.
ELEMENT* ForwardShot(const ELEMENT& ship, MISSILE_INIT missile);

/// `vector` turned a quarter circle clockwise.
constexpr POINT TurnedRight(POINT vector)
{
    return {-vector.y, vector.x};
}

/// The way between two elements as they will be this frame, blind across the edge of the arena.
inline POINT PlainWay(const ELEMENT& from, const ELEMENT& to)
{
    return to.next.location - from.next.location;
}

/// The same as they were last shown.
inline POINT PlainWayBefore(const ELEMENT& from, const ELEMENT& to)
{
    return to.current.location - from.current.location;
}

/// The distance in pixels, rounded down.
inline int PixelDistance(POINT way)
{
    return square_root(static_cast<std::uint32_t>(PixelDistanceSquared(way)));
}

/// Whether an automatic weapon of `ship` would shoot at `other`.
bool IsHostileTo(const ELEMENT& ship, const ELEMENT& other);

/// The shot that `ship` has fired in this very frame, if it is drawn as `type`.
bool HasJustFired(const ELEMENT& ship, PrimitiveType type);

/// Makes a blast play `frameCount` of `images` from `first` on. Accepts null.
void RestyleBlast(ELEMENT* blast, const ImageSet& images, int first, int frameCount);

/// Makes a dying element play `frameCount` more of its pictures, harmless.
void PlayOut(ELEMENT& element, int frameCount);

/// Lengthens the waits between turns and between thrusts by a frame.
void SlowControls(Characteristics& characteristics);

} // namespace ovn
