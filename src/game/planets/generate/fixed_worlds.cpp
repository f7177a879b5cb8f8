/*
 * Lets a system replace parts of what the default generator rolls. The default roll runs in full
 * first, so the other bodies keep the values they would have had, and the fixed values are then
 * written over the result. Climates follow the same order, after the survey.
 */
#include "game/planets/generate/fixed_worlds.h"

#include "game/battle/angles.h"
#include "game/planets/analysis.h"
#include "game/planets/draws.h"
#include "game/planets/generate/default_generator.h"
#include "game/planets/system_layout.h"

#include <algorithm>

namespace ovn {

void FixBody(PLANET_DESC& body, const FixedBody& fixed)
{
    body.type = fixed.type;
    body.moonCount = fixed.moons.value_or(body.moonCount);
    // An angle counts only together with a radius. A radius alone keeps the body's rolled
    // direction.
    if (fixed.radius) {
        body.radius = *fixed.radius;
        body.location = Polar(fixed.angle.value_or(ARCTAN(body.location)), body.radius);
    }
}

void RollPlanetsAndFix(SOLARSYS_STATE& state, const FixedBody& fixed, int planet)
{
    GenerateDefault_generatePlanets(state);
    FixBody(state.planets[planet], fixed);
}

void RollPlanetsAndInsert(SOLARSYS_STATE& state, std::uint8_t type, int radius)
{
    constexpr int kAngle = 24;
    GenerateDefault_generatePlanets(state);
    // The sun's moonCount is the number of planets. Three planets at 0 to 2 move to 1 to 3, and
    // the last array slot must be free, because shift_right drops it.
    ++state.sun.moonCount;
    std::shift_right(state.planets.begin(), state.planets.end(), 1);
    PLANET_DESC& planet = state.planets.front();
    FixBody(planet, {.type = type, .radius = radius, .angle = kAngle, .moons = 0});
    // The seed follows from the place, so it is taken after FixBody has set the location.
    planet.seed = SeedAt(planet.location);
}

void RollMoonsAndFix(SOLARSYS_STATE& state, PLANET_DESC& planet, WorldPlace place, FixedBody fixed)
{
    GenerateDefault_generateMoons(state, planet);
    if (planetIndex(state, planet) != place.planet)
        return;
    // Drawn after the default moons, so that it leaves their values alone.
    if (!fixed.angle)
        fixed.angle = Draw().low();
    FixBody(state.moons[place.moon.value_or(0)], fixed);
}

void SetClimate(WORLD_INFO& info, const Climate& climate)
{
    // A given zero is a value too; only fields left out keep the surveyed figure.
    PLANETARY_ANALYSIS& data = info.analysis;
    data.tectonics = climate.tectonics.value_or(data.tectonics);
    data.weather = climate.weather.value_or(data.weather);
    data.temperature = climate.temperature.value_or(data.temperature);
    data.atmosphereDensity = climate.atmosphere.value_or(data.atmosphereDensity);
}

void OrbitWithClimate(SOLARSYS_STATE& state, PLANET_DESC& world, const Climate& climate,
                      WorldPlace place)
{
    GenerateDefault_generateOrbital(state, world);
    if (place.holds(state, world))
        SetClimate(state.worldInfo, climate);
}

void SurveyMineralsFirst(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    WORLD_INFO& info = state.worldInfo;
    // Reverses the chain of SurveyWorld: minerals follow the analysis, and life follows the
    // minerals.
    info.scanSeeds[kMineralScan] = DoPlanetaryAnalysis(info, world);
    info.scanSeeds[kLifeScan] = GenerateMineralDeposits(info).seedAfter;
}

NodeList PlaceHerds(const WORLD_INFO& info, std::initializer_list<Herd> herds)
{
    // Starting from the stored seed puts the herds in the same places on each call.
    const ScopedRandomSeed seed(info.scanSeeds[kLifeScan]);
    NodeList nodes;
    for (const Herd& herd : herds) {
        for (int i = 0; i < herd.count; ++i)
            nodes.push_back({.location = GenerateRandomLocation(), .type = herd.species});
    }
    return nodes;
}

} // namespace ovn
