// Directions and lengths in integers. An angle is one of 64 steps, clockwise from straight up; a
// facing is one of the 16 that pictures are drawn in. Any int is accepted and taken round the
// circle.

#pragma once

#include "libs/graphics/geometry.h"
#include "libs/math/square_root.h"

#include <array>
#include <cstdint>

namespace ovn {

inline constexpr int kAngleCount = 64;
inline constexpr int kHalfCircle = kAngleCount / 2;
inline constexpr int kQuarterCircle = kAngleCount / 4;
inline constexpr int kNoDirection = kAngleCount; ///< The angle of a vector without length.

inline constexpr int kFacingCount = 16;
// What to add to a facing to look that way.
inline constexpr int kFacingRight = 4;
inline constexpr int kFacingAft = 8;
inline constexpr int kFacingLeft = 12;

inline constexpr int kSineShift = 14;

/// The y of a unit vector at each angle, where 1 << kSineShift is 1. Peers must agree on every
/// entry, so these are never computed.
inline constexpr std::array<std::int16_t, kAngleCount> sinetab = {
    -16384, -16305, -16069, -15678, -15136, -14449, -13622, -12664, -11585, -10393, -9102,
    -7723,  -6269,  -4756,  -3196,  -1605,  0,      1605,   3196,   4756,   6269,   7723,
    9102,   10393,  11585,  12664,  13622,  14449,  15136,  15678,  16069,  16305,  16384,
    16305,  16069,  15678,  15136,  14449,  13622,  12664,  11585,  10393,  9102,   7723,
    6269,   4756,   3196,   1605,   0,      -1605,  -3196,  -4756,  -6269,  -7723,  -9102,
    -10393, -11585, -12664, -13622, -14449, -15136, -15678, -16069, -16305,
};

constexpr int NormalizeAngle(int angle)
{
    return angle & (kAngleCount - 1);
}

constexpr int NormalizeFacing(int facing)
{
    return facing & (kFacingCount - 1);
}

constexpr int FacingToAngle(int facing)
{
    return NormalizeFacing(facing) * 4;
}

/// The nearest facing.
constexpr int AngleToFacing(int angle)
{
    return NormalizeFacing((angle + 2) >> 2);
}

/// Whether `angle` is at most `spread` steps from `middle`, either way.
constexpr bool AngleWithin(int angle, int middle, int spread)
{
    return NormalizeAngle(angle - middle + spread) <= 2 * spread;
}

constexpr bool FacingWithin(int facing, int middle, int spread)
{
    return NormalizeFacing(facing - middle + spread) <= 2 * spread;
}

/// The vector of `length` at `angle`, each component rounded down.
constexpr POINT Polar(int angle, int length)
{
    return {(sinetab[NormalizeAngle(angle + kQuarterCircle)] * length) >> kSineShift,
            (sinetab[NormalizeAngle(angle)] * length) >> kSineShift};
}

constexpr POINT Ahead(int facing, int length)
{
    return Polar(FacingToAngle(facing), length);
}

/// The angle of a vector, or kNoDirection.
int ARCTAN(POINT vector);

inline int FacingOf(POINT vector)
{
    return AngleToFacing(ARCTAN(vector));
}

constexpr std::int64_t LengthSquared(POINT vector)
{
    return std::int64_t{vector.x} * vector.x + std::int64_t{vector.y} * vector.y;
}

/// Rounded down.
constexpr int Length(POINT vector)
{
    return square_root(static_cast<std::uint32_t>(LengthSquared(vector)));
}

} // namespace ovn
