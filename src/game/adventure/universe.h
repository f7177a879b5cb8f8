// The two measures of hyperspace. Stars and fleets are placed in universe units, 0 to 9999 with y
// growing upward; the flagship flies in the finer log units, with y growing downward.

#pragma once

#include "libs/graphics/geometry.h"

#include <algorithm>
#include <cstdint>

namespace ovn {

inline constexpr int kMaxUniverse = 9999;
inline constexpr POINT kHomeStar = {1752, 1450};

constexpr POINT ClampToUniverse(POINT point)
{
    return {std::clamp(point.x, 0, kMaxUniverse), std::clamp(point.y, 0, kMaxUniverse)};
}

/// The width of a sphere of influence for each unit of its fleet's strength.
inline constexpr int kSphereDiameterPerStrength = 11;

/// So many log units make so many universe units.
struct UniverseScale {
    std::int64_t log;
    std::int64_t universe;

    [[nodiscard]] constexpr int toLog(int units) const
    {
        return static_cast<int>((units * log + universe / 2) / universe);
    }
    [[nodiscard]] constexpr int toUniverse(int units) const
    {
        return static_cast<int>((units * universe + log / 2) / log);
    }
};

inline constexpr UniverseScale kUniverseScaleX = {.log = 99840, .universe = 6250};
inline constexpr UniverseScale kUniverseScaleY = {.log = 12000, .universe = 625};

/// The flagship keeps to this area, in log units.
inline constexpr RECT kLogBounds = {
    0, 0, kUniverseScaleX.toLog(kMaxUniverse + 1) - kUniverseScaleX.toLog(1) / 2,
    kUniverseScaleY.toLog(kMaxUniverse + 1) - kUniverseScaleY.toLog(1) / 2};

constexpr POINT UniverseToLog(POINT universe)
{
    return {kUniverseScaleX.toLog(universe.x), kUniverseScaleY.toLog(kMaxUniverse - universe.y)};
}

constexpr POINT LogToUniverse(POINT log)
{
    return {kUniverseScaleX.toUniverse(log.x), kMaxUniverse - kUniverseScaleY.toUniverse(log.y)};
}

} // namespace ovn
