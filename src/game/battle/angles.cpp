/*
 * Finds the angle of a vector from a table for one eighth of the circle, then mirrors it into the
 * right quadrant.
 */
#include "game/battle/angles.h"

#include <cstdlib>

namespace ovn {
namespace {

/// The angle whose tangent is the index over 32.
constexpr std::array<std::uint8_t, 33> kArctangents = {
    0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5,
    5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 8, 8, 8,
};

int OctantAngle(int shorter, int longer)
{
    // Rounds to the nearest entry: 3 over 4 gives index 24, angle 7. The longer side must not be
    // 0.
    return kArctangents[(shorter * 32 + longer / 2) / longer];
}

} // namespace

int ARCTAN(POINT vector)
{
    if (vector == POINT{})
        return kNoDirection;
    const int across = std::abs(vector.x);
    const int along = std::abs(vector.y);
    int angle =
        along < across ? kQuarterCircle - OctantAngle(along, across) : OctantAngle(across, along);
    if (vector.x < 0)
        angle = -angle;
    return NormalizeAngle(vector.y > 0 ? kHalfCircle - angle : angle);
}

} // namespace ovn
