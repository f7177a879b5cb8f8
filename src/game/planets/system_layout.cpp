#include "game/planets/system_layout.h"

#include "game/adventure/records/scan_records.h"
#include "game/adventure/star_lookup.h"
#include "game/battle/angles.h"
#include "game/planets/analysis.h"
#include "game/planets/draws.h"
#include "game/planets/generator_table.h"
#include "game/planets/solar_system.h"
#include "game/planets/system_art.h"
#include "game/planets/system_view.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"

#include <algorithm>

namespace ovn {
namespace {

// Values of GlobData.in_orbit.
constexpr int kNotInOrbit = 0;
constexpr int kOrbitingPlanet = 1;
constexpr int kOrbitingFirstMoon = 2;

/// A bit for each planet type in the ranges, which include both ends.
consteval std::uint64_t Types(std::initializer_list<std::pair<int, int>> ranges)
{
    std::uint64_t types = 0;
    for (const auto& [first, last] : ranges)
        types |= (std::uint64_t{2} << last) - (std::uint64_t{1} << first);
    return types;
}

constexpr std::array kTypesByStarColor = {
    Types({{0, 18}, {27, 31}, {34, 38}, {40, 43}, {50, 58}}),
    Types({{2, 22}, {27, 31}, {35, 45}, {50, 58}}),
    Types({{5, 5}, {7, 7}, {10, 27}, {40, 46}, {48, 58}}),
    Types({{5, 6}, {16, 27}, {41, 58}}),
    Types({{0, 12}, {27, 31}, {34, 39}, {46, 47}, {50, 58}}),
    Types({{4, 28}, {35, 38}, {40, 46}, {48, 58}}),
};

int DrawPlanetCount()
{
    constexpr int kMostPlanets = 9;
    int count = 0;
    while (count == 0)
        count = Draw().low() % (kMostPlanets + 1);
    return count;
}

std::uint8_t DrawType(int typeCount)
{
    const std::uint64_t allowed = kTypesByStarColor.at(static_cast<int>(CurStarDescPtr->color));
    for (;;) {
        const Draw draw;
        const int type = draw.byte(1) % typeCount;
        if ((allowed >> type & 1) != 0 && draw.byte(0) != 0xFF)
            return static_cast<std::uint8_t>(type);
    }
}

int DrawMoonRadius(std::span<const PLANET_DESC> placed)
{
    for (;;) {
        const int radius = MoonOrbit(Draw().low() % kMaxMoons);
        if (std::none_of(placed.begin(), placed.end(),
                         [&](const PLANET_DESC& other) { return other.radius == radius; }))
            return radius;
    }
}

/// Would never end if the others took up every band; at no star of the table do they.
int DrawPlanetRadius(int type, int starSize, std::span<const PLANET_DESC> placed)
{
    constexpr std::array kNearestRocky = {256, 512, 1024};
    constexpr std::array kNearestGasGiant = {768, 832, 2112};
    constexpr int kFarthest = 7936;
    constexpr int kBand = 320;

    const int nearest = (type < kFirstGasGiant ? kNearestRocky : kNearestGasGiant).at(starSize);
    for (;;) {
        const int radius = nearest + Draw().low() % (kFarthest - nearest);
        if (std::all_of(placed.begin(), placed.end(), [&](const PLANET_DESC& other) {
                return std::abs(other.radius / kBand - radius / kBand) > 1;
            }))
            return radius;
    }
}

COLOR OrbitColor(const PLANET_DESC& planet)
{
    static constexpr std::array<COLOR, 5> temp_color_array = {
        {{0, 0, 115}, {0, 49, 66}, {0, 90, 0}, {123, 0, 0}, {123, 66, 0}}};
    constexpr int kColdest = -250;
    constexpr int kDegreesAColor = 100;

    WORLD_INFO scratch;
    DoPlanetaryAnalysis(scratch, planet);
    const int index = (scratch.analysis.temperature - kColdest) / kDegreesAColor;
    return temp_color_array[std::clamp<int>(index, 0, temp_color_array.size() - 1)];
}

WorldAddress CurrentAddress(SOLARSYS_STATE& state)
{
    const PLANET_DESC& world = *state.currentWorld;
    WorldAddress address = {.moonCounts = {}, .planet = planetIndex(state, world)};
    for (const PLANET_DESC& planet : PlanetsOf(state))
        address.moonCounts.push_back(planet.moonCount);
    if (worldIsMoon(state, world))
        address.moon = moonIndex(state, world);
    return address;
}

void StoreScanRecords(SOLARSYS_STATE& state)
{
    if (Story.scanRecordsChanged && state.currentWorld)
        PutPlanetInfo(CurrentAddress(state), state.worldInfo.retrievedMasks);
    Story.scanRecordsChanged.clear();
}

void LoadPlanets(SOLARSYS_STATE& state)
{
    state.sun.seed = ZEB_Random();
    state.sun.type = static_cast<std::uint8_t>(CurStarDescPtr->size);
    state.sun.location = {};
    state.generatorTable->generatePlanets(state);
    for (PLANET_DESC& planet : PlanetsOf(state)) {
        planet.parent = &state.sun;
        planet.color = OrbitColor(planet);
    }
}

void RestoreView(SOLARSYS_STATE& state)
{
    // A saved game may name any planet.
    if (GlobData.ip_planet > state.sun.moonCount)
        GlobData.ip_planet = kOuterView;
    if (GlobData.ip_planet == kOuterView) {
        state.shownBodies = state.planets.data();
        state.currentWorld = nullptr;
        return;
    }
    state.sun.location = GlobData.ip_location;
    GlobData.ip_location = displayToLocation(GlobData.ship_stamp.origin, kWidestZoom);
    LoadInnerSystem(state, state.planets[GlobData.ip_planet - 1]);
    Story.landerDispatched.clear();
}

PLANET_DESC* RestoreOrbit(SOLARSYS_STATE& state)
{
    const int orbit = std::exchange(GlobData.in_orbit, kNotInOrbit);
    const int moon = orbit - kOrbitingFirstMoon;
    PLANET_DESC* const planet = InnerPlanet(state);
    if (orbit == kNotInOrbit || !planet || moon >= planet->moonCount)
        return nullptr;
    GlobData.ip_location = state.sun.location;
    return orbit == kOrbitingPlanet ? planet : &state.moons[moon];
}

void TuneFlight(SOLARSYS_STATE& state)
{
    constexpr int kTurnWaitWithoutJets = 17;
    constexpr int kFramesSavedByAJet = 2;
    constexpr int kSpeedWithoutThrusters = 40;
    constexpr int kSpeedOfAThruster = 8;

    const auto count = [](const auto& slots, Module module) {
        return static_cast<int>(std::count(slots.begin(), slots.end(), module));
    };
    const SIS_STATE& ship = GlobData.sis;
    state.turnWait = kTurnWaitWithoutJets - kFramesSavedByAJet * count(ship.jet_slots, MOD_JETS);
    state.maxSpeed =
        kSpeedWithoutThrusters + kSpeedOfAThruster * count(ship.drive_slots, MOD_THRUSTER);
}

} // namespace

void FillOrbits(SOLARSYS_STATE& state, std::optional<int> count, std::span<PLANET_DESC> bodies,
                BodyTypes types)
{
    if (!count)
        count = state.sun.moonCount = DrawPlanetCount();
    const bool areMoons = bodies.data() == state.moons.data();
    bodies = bodies.first(*count);

    for (std::size_t i = 0; i < bodies.size(); ++i) {
        PLANET_DESC& body = bodies[i];
        if (types == BodyTypes::Given)
            ZEB_Random();
        else
            body.type = DrawType(areMoons ? kSmallTypeCount : kPlanetTypeCount);
        body.radius = areMoons ? DrawMoonRadius(bodies.first(i))
                               : DrawPlanetRadius(body.type, state.sun.type, bodies.first(i));
        body.moonCount = 0;
        body.location = Polar(Draw().low(), body.radius);
        body.seed = SeedAt(body.location);
    }
    std::sort(bodies.begin(), bodies.end(),
              [](const PLANET_DESC& a, const PLANET_DESC& b) { return a.radius < b.radius; });
}

PLANET_DESC* LoadSolarSys()
{
    SOLARSYS_STATE& state = *pSolarSysState;
    const ScopedRandomSeed seed(CurStarDescPtr->seed());
    LoadPlanets(state);
    StoreScanRecords(state);
    RestoreView(state);
    TuneFlight(state);
    GlobData.ship_stamp.frame = SISIPFrame[std::max(GlobData.ship_facing - 1, 0)];
    return RestoreOrbit(state);
}

void LoadInnerSystem(SOLARSYS_STATE& state, PLANET_DESC& planet)
{
    const ScopedRandomSeed seed(planet.seed);
    state.generatorTable->generateName(state, planet);
    state.generatorTable->generateMoons(state, planet);
    for (PLANET_DESC& moon : state.moons) {
        moon.parent = &planet;
        moon.color = planet.color;
    }
    state.shownBodies = state.moons.data();
    state.currentWorld = &planet;
}

PLANET_DESC* InnerPlanet(SOLARSYS_STATE& state)
{
    return state.shownBodies == state.moons.data() ? state.moons.front().parent : nullptr;
}

std::span<PLANET_DESC> ShownMoons(SOLARSYS_STATE& state)
{
    const PLANET_DESC* const planet = InnerPlanet(state);
    return std::span(state.moons).first(planet ? planet->moonCount : 0);
}

int ShownView(SOLARSYS_STATE& state)
{
    const PLANET_DESC* const planet = InnerPlanet(state);
    return planet ? planetIndex(state, *planet) + 1 : kOuterView;
}

void LoadScanRecords(SOLARSYS_STATE& state)
{
    state.worldInfo.retrievedMasks = GetPlanetInfo(CurrentAddress(state));
}

void SaveFlightPlace(SOLARSYS_STATE& state)
{
    GlobData.ship_facing = static_cast<std::uint16_t>(GetFrameIndex(GlobData.ship_stamp.frame) + 1);
    GlobData.in_orbit = kNotInOrbit;
    GlobData.ip_planet = static_cast<std::uint8_t>(ShownView(state));
    if (InnerPlanet(state))
        GlobData.ip_location = state.sun.location;
}

void SaveSolarSysLocation()
{
    SOLARSYS_STATE& state = *pSolarSysState;
    if (!state.orbiting)
        return SaveFlightPlace(state);
    StoreScanRecords(state);
    const PLANET_DESC& world = *state.currentWorld;
    GlobData.in_orbit = static_cast<std::uint8_t>(
        worldIsPlanet(state, world) ? kOrbitingPlanet
                                    : kOrbitingFirstMoon + moonIndex(state, world));
}

} // namespace ovn
