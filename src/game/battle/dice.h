// Draws from the game generator in the forms that battles use. Each takes exactly one, so the rule
// of one draw a statement holds for these too.

#pragma once

#include "libs/math/random.h"

namespace ovn {

/// From 0 up to, but not including, `limit`.
inline int RandomBelow(int limit)
{
    return static_cast<int>(ZEB_Random() % static_cast<std::uint32_t>(limit));
}

/// 1 for an odd draw, -1 for an even one.
inline int RandomSign()
{
    return RandomBelow(2) == 1 ? 1 : -1;
}

} // namespace ovn
