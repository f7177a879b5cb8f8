// Sol, whose worlds are given rather than rolled.

#include "game/adventure/encounter.h"
#include "game/adventure/records/ship_groups.h"
#include "game/battle/angles.h"
#include "game/planets/draws.h"
#include "game/planets/generate/generators.h"
#include "game/planets/generate/meetings.h"
#include "game/planets/generate/sites.h"
#include "game/planets/group_course.h"
#include "game/planets/lander.h"
#include "game/planets/orbit.h"
#include "game/planets/system_layout.h"
#include "game/shell/game_text.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

// Being constant, it gives Sol the same planet seeds in each game. Another value would change the
// planets' angles and surfaces.
constexpr std::uint32_t kHomeSeed = 334241042;

// A row's position is the planet's index, by which names, moons and physical data are found, so
// rows cannot be moved on their own. Where no angle is given, one is taken from the planet's seed.
constexpr FixedBody kPlanets[] = {
    {.type = PlanetType("metal"), .radius = 199, .moons = 0},
    {.type = PlanetType("primordial"), .radius = 368, .moons = 0},
    {.type = PlanetType("water") | kShieldedWorld, .radius = 512, .moons = 2},
    {.type = PlanetType("dust"), .radius = 778, .moons = 0},
    {.type = PlanetType("redgas"), .radius = 2560, .moons = 4},
    {.type = PlanetType("orangegas"), .radius = 3840, .moons = 1},
    {.type = PlanetType("greengas"), .radius = 5120, .moons = 0},
    {.type = PlanetType("bluegas"), .radius = 6400, .moons = 1},
    {.type = PlanetType("pellucid"), .radius = 7936, .angle = 56, .moons = 0},
};

// Gives types only. The orbits and seeds of these moons stay as they were rolled.
constexpr std::pair<WorldPlace, std::uint8_t> kOuterMoonTypes[] = {
    {{kJupiter, 0}, PlanetType("radioactive")}, {{kJupiter, 1}, PlanetType("halide")},
    {{kJupiter, 2}, PlanetType("cyanic")},      {{kJupiter, 3}, PlanetType("pellucid")},
    {{kSaturn, 0}, PlanetType("alkali")},       {{kNeptune, 0}, PlanetType("vinylogous")},
};

constexpr int kGas = kGasGiantAtmosphere;

// clang-format off
constexpr std::pair<WorldPlace, PLANETARY_ANALYSIS> kPhysicalData[] = {
    //             tilt, tectonics, weather, density, radius, gravity, temperature, day, air,
    //             life, distance
    {{kMercury},    {  3, 2, 0,  98,   38,  37,  165, 14160,    0, 0,   199}},
    {{kVenus},      {177, 1, 7,  95,   95,  90,  457, 58320, 4500, 0,   368}},
    {{kEarth},      { 23, 1, 1, 100,  100, 100,   22,   240,   50, 0,   512}},
    {{kMars},       { 24, 1, 1,  72,   53,  38,  -53,   246,    1, 0,   778}},
    {{kJupiter},    {  3, 0, 7,  24, 1120, 268, -143,    98, kGas, 0,  2662}},
    {{kSaturn},     { 27, 0, 7,  13,  945, 122, -197,   102, kGas, 0,  4874}},
    {{kUranus},     { 98, 0, 7,  21,  411,  86, -217,   172, kGas, 0,  9809}},
    {{kNeptune},    { 30, 0, 7,  28,  396, 110, -229,   182, kGas, 0, 15354}},
    {{kPluto},      {119, 0, 0,  33,   18,   5, -235,  1533,    0, 0, 20157}},
    {kLuna,         {  0, 0, 0,  60,   25,  15,  -18,  6960,    0, 0,   512}},
    {{kJupiter, 0}, {  0, 3, 0,  69,   25,  17, -163,   390,    0, 0,  2662}},
    {{kJupiter, 1}, {  0, 1, 0,  54,   25,  13, -161,   840,    0, 0,  2662}},
    {{kJupiter, 2}, {  0, 0, 0,  35,   41,  14, -164,  1728,    0, 0,  2662}},
    {{kJupiter, 3}, {  0, 1, 0,  35,   38,  13, -167,  4008,    0, 0,  2662}},
    {{kSaturn, 0},  {  0, 1, 2,  34,   40,  13, -178,  3816,  160, 0,  4874}},
    {{kNeptune, 0}, {  0, 0, 1,  95,   27,  25, -216,  4300,   10, 0, 15354}},
};
// clang-format on

constexpr Site kTallyPost = {
    .place = kLuna,
    .picture = "graphics.moonbase",
    .report = "text.moonbase",
    .spot = POINT{3 * kMapSize.width / 4, 18},
    .gone = [](auto&) { return Story.tallyPostTaken.get(); },
    .visit =
        [](auto& info, int) {
            return TakeDevice(info, {Story.tallyPostTaken, Story.tallyPostAboard});
        }};

// Answers false either way, so the visit does not count as a pickup. If the sequence does not run
// its course, the stage stays Asleep and the Radivo can be disturbed again.
bool DisturbRadivo(WORLD_INFO& info, int)
{
    constexpr int kFlattened = 8;
    if (KillLanderCrewSeq(kFlattened, kOneSecond / 20)) {
        // The site's .gone reads this stage, so from here on there is nothing left to find on
        // Pluto.
        Story.radivoStage.set(RadivoStage::Found);
        GenerateDefault_landerReport(info);
        SetLanderTakeoff();
    }
    return false;
}

constexpr Site kRadivo = {.place = {kPluto},
                          .picture = "graphics.radivo",
                          .report = "text.radivo",
                          .spot = POINT{20, 67},
                          .gone = [](auto&) { return Story.radivoStage != RadivoStage::Asleep; },
                          .visit = DisturbRadivo};

void GenerateVuz_initNpcs(SOLARSYS_STATE& state)
{
    // Until the drone has spoken it is stationed first and then looked up. If its group is found
    // it is kept at Earth and the usual ships are skipped; otherwise the default setup runs after
    // all.
    if (!Story.droneHasSpoken) {
        StationShip(Story.droneGroup, Race::Drone);
        if (GetGroupInfo(GlobData.battle_group_ref, kAllGroups))
            return KeepInOrbitOf(kEarth);
    }
    GenerateDefault_initNpcs(state);
}

void GenerateVuz_reinitNpcs(SOLARSYS_STATE& state)
{
    // With the bomb complete, the system is emptied: the stored group gives way to the random set,
    // the queue is cleared, and neither the default step nor the drone's departure is reached.
    if (Story.bombStage == RefitStage::Complete) {
        GlobData.battle_group_ref = kRandomGroupSet;
        ReinitQueue(GlobData.ip_group_q);
        return;
    }
    GenerateDefault_reinitNpcs(state);
    // A null result means that the drone was not the one just met, and nothing more is done.
    if (IP_GROUP* drone = JustMetResident(Race::Drone)) {
        SendAway(*drone);
        drone->task = kTaskDepart; // It does not stay to drift.
    }
}

void GenerateVuz_generatePlanets(SOLARSYS_STATE& state)
{
    // Must come before the loop, whose draws all follow from it. Each planet's seed is one draw in
    // order, so another draw in between would change the planets after it.
    ZEB_SeedRandom(kHomeSeed);
    state.sun.moonCount = std::size(kPlanets);
    for (int i = 0; i < state.sun.moonCount; ++i) {
        PLANET_DESC& planet = state.planets[i];
        planet.seed = ZEB_Random();
        // Leaves out the low eight bits of the seed.
        const int rolledAngle = static_cast<int>(planet.seed >> 8);
        FixedBody fixed = kPlanets[i];
        // A given angle wins, so the last planet keeps its 56. The others take theirs from the
        // seed, and Venus has its own turned negative.
        fixed.angle = fixed.angle.value_or(i == kVenus ? -rolledAngle : rolledAngle);
        FixBody(planet, fixed);
    }
}

void GenerateVuz_generateMoons(SOLARSYS_STATE& state, PLANET_DESC& planet)
{
    // Without an angle, this fix takes one more draw. The starbase below has one and is fixed
    // directly, so it takes none.
    RollMoonsAndFix(state, planet, kLuna, {.type = PlanetType("selenic"), .radius = MoonOrbit(3)});
    const int index = planetIndex(state, planet);
    if (index == kEarth)
        FixBody(state.moons[0],
                {.type = kStarbaseBody, .radius = MoonOrbit(0), .angle = -kQuarterCircle});
    for (const auto& [place, type] : kOuterMoonTypes) {
        // The moon is optional in a place, but each row of the table gives one, so the 0 is not
        // used.
        if (place.planet == index)
            state.moons[place.moon.value_or(0)].type = type;
    }
}

void GenerateVuz_generateName(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    // Counts on from Mercury's text, so the names must stand in the same order as kPlanets: index
    // 2 gives the third name.
    GlobData.sis.planet_name = GameString(GameText::PlanetMercury, planetIndex(state, world));
    Story.battlePlanetType.set(planetOf(state, world).type);
}

// Only prepares the meeting: it dismisses the flying groups, marks the place as the starbase and
// raises the activity that asks for an encounter.
void DockAtStarbase()
{
    DismissFlyingGroups();
    EncounterGroup = 0;
    EncounterFlags.set(kMetAtStarbase);
    GameActivity.raise(ACTF_GO_ENCOUNTER);
}

void GenerateVuz_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    // The starbase has no surface, so this leaves before anything is surveyed or loaded.
    if (kDoorstep.holds(state, world))
        return DockAtStarbase();
    // The survey must come before the table's data. It writes an analysis of its own, from which
    // the minerals are seeded, and the loop then replaces that analysis with the known figures.
    SurveyMineralsFirst(state, world);
    for (const auto& [place, data] : kPhysicalData) {
        if (place.holds(state, world))
            state.worldInfo.analysis = data;
    }
    LoadSite(state, world);
    // Only Earth has a picture for its surface. For the other worlds an empty drawable is passed.
    LoadPlanet(matchWorld(state, world, kEarth) ? LoadGraphicInstance("graphics.earthmask")
                                                : DRAWABLE());
}

NodeList GenerateVuz_generateLife(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    constexpr Herd kClockworkDusters = {.species = 24, .count = 10};
    // Only Luna has anything moving on it. The empty list keeps the other worlds bare, Earth
    // included.
    return kLuna.holds(state, world) ? PlaceHerds(state.worldInfo, {kClockworkDusters})
                                     : NodeList();
}

} // namespace

const GenerateFunctions generateVuzFunctions = {
    .initNpcs = GenerateVuz_initNpcs,
    .reinitNpcs = GenerateVuz_reinitNpcs,
    .generatePlanets = GenerateVuz_generatePlanets,
    .generateMoons = GenerateVuz_generateMoons,
    .generateName = GenerateVuz_generateName,
    .generateOrbital = GenerateVuz_generateOrbital,
    .generateLife = GenerateVuz_generateLife,
    .sites = {&kTallyPost, &kRadivo},
};

} // namespace ovn
