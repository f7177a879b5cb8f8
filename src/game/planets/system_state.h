// The record of a visit to a star system: its bodies, the flagship's flight and the examined world.

#pragma once

#include "game/adventure/flagship/window_frame.h"
#include "game/planets/world_info.h"

namespace ovn {

struct GenerateFunctions;

inline constexpr int kMaxPlanets = 16;
inline constexpr int kMaxMoons = 4;

/// A sun, planet or moon.
struct PLANET_DESC {
    std::uint32_t seed = 0;
    std::uint8_t type = 0; ///< See world_tables.h. The sun has its size here.
    int moonCount = 0;     ///< The sun's planets.
    int radius = 0;        ///< Of its orbit. The sun has the outer view's zoom radius here.
    POINT location;        ///< The sun's is where the flagship comes out of an inner view.
    COLOR color;           ///< Of its orbit.
    STAMP image;
    PLANET_DESC* parent = nullptr;

    [[nodiscard]] bool shielded() const { return (type & kShieldedWorld) != 0; }
    [[nodiscard]] int baseType() const { return type & ~kShieldedWorld; }
    [[nodiscard]] bool isWorld() const { return baseType() < kPlanetTypeCount; }
    [[nodiscard]] const PLANET_TYPE_DATA& typeData() const { return planet_array.at(baseType()); }
};

/// Its bodies point at each other, so it stays where it was made.
struct SOLARSYS_STATE {
    bool flightShown = false;
    int intersectWait = 0; ///< The world that must be left before it can be entered again.

    PLANET_DESC sun;
    std::array<PLANET_DESC, kMaxPlanets> planets{}; ///< From the inside out.
    std::array<PLANET_DESC, kMaxMoons> moons{};     ///< Of the planet whose inner view is shown.
    PLANET_DESC* shownBodies = nullptr;             ///< The first of the one or the other.
    PLANET_DESC* currentWorld = nullptr;            ///< Approached or orbited.

    int turnCounter = 0;
    int turnWait = 0;
    int thrustCounter = 0;
    int maxSpeed = 0;

    WORLD_INFO worldInfo;
    const GenerateFunctions* generatorTable = nullptr;
    bool orbiting = false;
};

/// Null outside a star system.
inline SOLARSYS_STATE* pSolarSysState = nullptr;

inline bool worldIsPlanet(const SOLARSYS_STATE& state, const PLANET_DESC& world)
{
    return world.parent == &state.sun;
}

inline bool worldIsMoon(const SOLARSYS_STATE& state, const PLANET_DESC& world)
{
    return !worldIsPlanet(state, world);
}

/// The world itself, or the planet whose moon it is.
inline const PLANET_DESC& planetOf(const SOLARSYS_STATE& state, const PLANET_DESC& world)
{
    return worldIsPlanet(state, world) ? world : *world.parent;
}

inline int planetIndex(const SOLARSYS_STATE& state, const PLANET_DESC& world)
{
    return static_cast<int>(&planetOf(state, world) - state.planets.data());
}

inline int moonIndex(const SOLARSYS_STATE& state, const PLANET_DESC& world)
{
    return static_cast<int>(&world - state.moons.data());
}

/// Whether the world is that planet or, when `moon` is given, that moon of it.
inline bool matchWorld(const SOLARSYS_STATE& state, const PLANET_DESC& world, int planet,
                       std::optional<int> moon = std::nullopt)
{
    if (planetIndex(state, world) != planet || worldIsMoon(state, world) != moon.has_value())
        return false;
    return !moon || moonIndex(state, world) == *moon;
}

inline constexpr POINT kSpaceCenter = {kSpaceWindow.width / 2, kSpaceWindow.height / 2};

/// The pixels from the middle of the window at which a zoom radius shows.
inline constexpr int kZoomRadiusPixels = (kSpaceCenter.x - 8) / 2;

constexpr POINT locationToDisplay(POINT location, int zoomRadius)
{
    return kSpaceCenter + location * kZoomRadiusPixels / zoomRadius;
}

constexpr POINT displayToLocation(POINT point, int zoomRadius)
{
    return (point - kSpaceCenter) * zoomRadius / kZoomRadiusPixels;
}

} // namespace ovn
