// How the story names a world of a star system.

#pragma once

#include "game/adventure/star_lookup.h"
#include "game/planets/system_state.h"

namespace ovn {

/// A planet or one of its moons, counted from 0.
struct WorldPlace {
    int planet = 0;
    std::optional<int> moon{};

    [[nodiscard]] bool holds(const SOLARSYS_STATE& state, const PLANET_DESC& world) const
    {
        return matchWorld(state, world, planet, moon);
    }
};

/// Where most of the story happens.
inline constexpr WorldPlace kFirstPlanet = {0};
inline constexpr WorldPlace kFirstMoon = {0, 0};

enum HomePlanet { kMercury, kVenus, kEarth, kMars, kJupiter, kSaturn, kUranus, kNeptune, kPluto };

inline constexpr WorldPlace kDoorstep = {kEarth, 0};
inline constexpr WorldPlace kLuna = {kEarth, 1};
inline constexpr WorldPlace kVaZuderPlace = {4, 0};

/// How far the current star comes after `first`, in a run of special systems of one kind.
inline int PlaceInSeries(SpecialSystem first)
{
    return static_cast<int>(CurStarDescPtr->index) - static_cast<int>(first);
}

} // namespace ovn
