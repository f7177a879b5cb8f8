// A world's physical data, drawn from its seed.

#pragma once

#include "game/planets/system_state.h"

namespace ovn {

/// For a world of the current star. Only the visit's own worldInfo gets a greenhouse effect, whose
/// draw shifts all later values. Leaves the global seed as it was, and returns the state that the
/// draws reached; for a body that is no world it does nothing and returns 0.
std::uint32_t DoPlanetaryAnalysis(WORLD_INFO& info, const PLANET_DESC& world);

} // namespace ovn
