// The scan screen: sweeping the flat map for nodes, and sending the lander down.

#pragma once

#include "game/planets/world_info.h"

namespace ovn {

void ScanSystem();

/// In hundredths of a unit of fuel.
constexpr int LandingCost(const PLANETARY_ANALYSIS& analysis)
{
    return std::min(2 * analysis.gravity, 300);
}

} // namespace ovn
