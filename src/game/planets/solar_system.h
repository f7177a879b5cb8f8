// Flight inside a star system.

#pragma once

#include "libs/graphics/geometry.h"

#include <string>

namespace ovn {

/// Returns when the system is left, with GameActivity set for what comes next.
void ExploreSolarSys();

/// Whether a system is laid out, which it is not at the starbase or during an encounter.
bool playerInSolarSystem();
bool playerInInnerSystem();
bool playerInPlanetOrbit();

/// Whether the flagship orbits this planet, counted from 0, and not one of its moons.
bool playerOrbitsPlanet(int planet);

int SystemPlanetCount();
POINT planetOuterLocation(int planet);

/// Of the world being orbited or approached.
std::string GetPlanetOrMoonName();

/// The same, for a world that has a name of its own.
std::optional<std::string_view> GetNamedPlanetaryBody();

/// Records the flagship's place in GlobData.
void SaveSolarSysLocation();

void FreeIPData();

} // namespace ovn
