// The read-out of a world's physical data, around the sphere.

#pragma once

#include "game/planets/system_state.h"

namespace ovn {

/// In words or in symbols, as the options say.
void PrintCoarseScan();

/// "Water World".
std::string GetPlanetTitle(const PLANET_DESC& world);

/// The measured values as they are printed, without their units.
struct WorldFigures {
    std::string distance;
    std::string atmosphere;
    std::string mass;
    std::string radius;
    std::string gravity;
    std::string day;

    bool operator==(const WorldFigures&) const = default;
};

WorldFigures FormatFigures(const PLANETARY_ANALYSIS& analysis);

/// 25 is "2.5".
std::string FormatTenths(int tenths);

} // namespace ovn
