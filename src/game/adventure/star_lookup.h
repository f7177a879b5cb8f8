// Finding stars, and naming them.

#pragma once

#include "game/planets/star_table.h"

#include <string>

namespace ovn {

/// The star being visited, if any.
inline const STAR_DESC* CurStarDescPtr = nullptr;

std::string GetClusterName(const STAR_DESC& star);

} // namespace ovn
