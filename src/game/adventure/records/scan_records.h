// What the lander has already taken from each world, so that it stays gone.

#pragma once

#include "game/adventure/records/state_file.h"

#include <array>
#include <optional>

namespace ovn {

/// A bit for each node that is gone: mineral deposits, energy sources, life forms.
using RetrievedNodes = std::array<std::uint32_t, 3>;

/// A world of the current star. Planets and moons count from 0.
struct WorldAddress {
    std::vector<int> moonCounts; ///< Of each of the star's planets.
    int planet = 0;
    std::optional<int> moon{};
};

void InitPlanetInfo();
void UninitPlanetInfo();

/// All zero for a world that was never recorded.
RetrievedNodes GetPlanetInfo(const WorldAddress& world);
void PutPlanetInfo(const WorldAddress& world, const RetrievedNodes& nodes);

/// Whether `file` has a whole table of stars, each of which points inside it or nowhere.
bool IsSoundStarInfo(const STATE_FILE& file);

} // namespace ovn
