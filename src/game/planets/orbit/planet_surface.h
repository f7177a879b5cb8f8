// The pictures of an orbited world, all made from its seed.

#pragma once

#include "game/planets/orbit/sphere.h"
#include "game/planets/system_state.h"

namespace ovn {

struct PlanetSurface {
    ElevationMap topography;
    DRAWABLE planetFrame; ///< The flat map.
    DRAWABLE landerMap;   ///< Empty for a world that cannot be landed on.
    PlanetSphere sphere;
};

/// `fromSun` is where the world, or its planet, lies in the system. See LoadPlanet for `supplied`.
PlanetSurface GeneratePlanetSurface(const PLANET_DESC& world, const PLANETARY_ANALYSIS& analysis,
                                    POINT fromSun, const DRAWABLE& supplied = {});

/// The colour of each of 256 levels, or nothing when an entry is damaged. A colour entry holds its
/// first colour index, a spare byte and 6-bit triples; a translate entry holds six spare bytes and
/// a colour index for each level.
std::optional<Palette> ReadLevelColors(ByteSpan colorEntry, ByteSpan translateEntry);

} // namespace ovn
