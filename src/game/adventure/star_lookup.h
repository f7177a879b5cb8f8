// Finding stars, and naming them.

#pragma once

#include "game/planets/star_table.h"

#include <string>

namespace ovn {

/// The star being visited, if any.
inline const STAR_DESC* CurStarDescPtr = nullptr;

inline bool IsCurrentSystem(SpecialSystem system)
{
    return CurStarDescPtr && CurStarDescPtr->index == system;
}

/// Its position in the star table, by which the state files know it.
inline std::uint16_t StarIndex(const STAR_DESC& star)
{
    return static_cast<std::uint16_t>(&star - starmap_array.data());
}

/// The first star after `last` that is at most so far from `point` along each axis, in the space
/// that the flagship is in. A null `last` starts the search, and a null result ends it.
const STAR_DESC* FindStar(const STAR_DESC* last, POINT point, int xBound, int yBound);

/// The first such star of hyperspace, wherever the flagship is.
const STAR_DESC* FindHyperspaceStar(POINT point, int bound);

/// "Great Cruet".
std::string GetClusterName(const STAR_DESC& star);

} // namespace ovn
