// Lays a star system out. Nothing of it is stored: it is drawn anew from the star's seed whenever
// it is needed, and the story's sites depend on every draw, the wasted ones too.

#pragma once

#include "game/planets/system_state.h"

#include <span>

namespace ovn {

/// Rebuilds pSolarSysState for the current star and the flagship's recorded place. Returns the
/// world that it was orbiting, if any. Leaves the global seed as it was.
PLANET_DESC* LoadSolarSys();

/// Names the planet, makes its moons, and shows them in place of the planets.
void LoadInnerSystem(SOLARSYS_STATE& state, PLANET_DESC& planet);

enum class BodyTypes : bool { Random, Given };

/// Places the first `count` of `bodies`, which are the state's planets or its moons. Without a
/// count it draws one, and makes that the number of planets.
void FillOrbits(SOLARSYS_STATE& state, std::optional<int> count, std::span<PLANET_DESC> bodies,
                BodyTypes types = BodyTypes::Random);

/// The radius of each of the four orbits that a moon can have.
constexpr int MoonOrbit(int index)
{
    return 35 + 20 * index;
}

/// The seed of a body that was first placed there.
constexpr std::uint32_t SeedAt(POINT location)
{
    return std::uint32_t{static_cast<std::uint16_t>(location.y)} << 16 |
           static_cast<std::uint16_t>(location.x);
}

inline std::span<PLANET_DESC> PlanetsOf(SOLARSYS_STATE& state)
{
    return std::span(state.planets).first(state.sun.moonCount);
}

/// Those of the inner view; none in the outer one.
std::span<PLANET_DESC> ShownMoons(SOLARSYS_STATE& state);

/// The planet whose inner view is shown, or null.
PLANET_DESC* InnerPlanet(SOLARSYS_STATE& state);

/// Views are numbered as their planets are from 1, and the outer view is this.
inline constexpr int kOuterView = 0;

int ShownView(SOLARSYS_STATE& state);

/// Reads what has been taken from the current world into worldInfo.
void LoadScanRecords(SOLARSYS_STATE& state);

/// Records the flagship's view, place and facing in GlobData, as being in free flight.
void SaveFlightPlace(SOLARSYS_STATE& state);

} // namespace ovn
