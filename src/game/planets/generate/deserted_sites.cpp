// Systems in which nobody receives the flagship, but the story has left something to find.

#include "game/battle/angles.h"
#include "game/planets/generate/fixed_worlds.h"
#include "game/planets/generate/generators.h"
#include "game/planets/generate/sites.h"
#include "game/planets/lander.h"
#include "game/planets/orbit.h"
#include "game/planets/system_layout.h"
#include "game/state/story.h"

#include <algorithm>

namespace ovn {
namespace {

// The Erudav.

constexpr Site kErudavRuins = Ruins("text.erudavruins");

// Whether the site is gone depends on erudavHailerTaken alone, so a later change to the aboard
// flag does not bring the device back.
constexpr Site kErudavHailer = {
    .place = kFirstMoon,
    .picture = "graphics.erudavcaster",
    .report = "text.erudavcaster",
    .gone = [](auto&) { return Story.erudavHailerTaken.get(); },
    .visit =
        [](auto& info, int) {
            return TakeDevice(info, {Story.erudavHailerTaken, Story.erudavHailerAboard});
        }};

// Repeats the two steps of the default version to fit SetClimate between them: SurveyWorld would
// overwrite an earlier change, and LoadPlanet has to run with the calm climate already in place.
void GenerateErudav_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    SurveyWorld(state, world);
    if (kFirstPlanet.holds(state, world))
        SetClimate(state.worldInfo, {.tectonics = 0, .weather = 0});
    LoadPlanet();
}

// The Hearthrug, which is the first of its world's life forms.

constexpr Site kHearthrugReport = {.report = "text.dazbeast", .nodeCount = 0, .gone = [](auto&) {
                                       return Story.hearthrugTaken.get();
                                   }};

NodeList GenerateHearthrug_generateLife(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    // Listed first so that it becomes node 0, which is the number that
    // GenerateHearthrug_pickupLife looks for. Nodes 1 to 5 are then species 3, and nodes 6 to 10
    // species 8.
    constexpr Herd kHearthrug = {.species = 25, .count = 1};
    if (!kFirstPlanet.holds(state, world))
        return GenerateDefault_generateLife(state, world);
    return PlaceHerds(state.worldInfo,
                      {kHearthrug, {.species = 3, .count = 5}, {.species = 8, .count = 5}});
}

bool GenerateHearthrug_pickupLife(SOLARSYS_STATE& state, PLANET_DESC& world, int node)
{
    // Node 0 is an ordinary creature on any other world, so the place is checked as well as the
    // number.
    if (node == 0 && kFirstPlanet.holds(state, world))
        TakeDevice(state.worldInfo, {Story.hearthrugTaken, Story.hearthrugAboard});
    return true;
}

// The ten rainbow worlds.

void GenerateRainbowWorld_generatePlanets(SOLARSYS_STATE& state)
{
    GenerateDefault_generatePlanets(state);
    // On the near side of its sun, which would hide it on the far one.
    int angle = ARCTAN(state.planets[0].location);
    // Turns an angle in the first or last quarter by a quarter circle, which puts every result in
    // the half between one quarter and three quarters. An eighth of a circle becomes three
    // eighths, and seven eighths becomes five eighths.
    if (angle <= kQuarterCircle)
        angle += kQuarterCircle;
    else if (angle >= kAngleCount - kQuarterCircle)
        angle -= kQuarterCircle;
    // FixBody would keep the rolled angle if none were given, so the corrected one is passed along
    // with the radius.
    FixBody(state.planets[0],
            {.type = PlanetType("rainbow"), .radius = 256, .angle = angle, .moons = 0});
}

void GenerateRainbowWorld_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    if (kFirstPlanet.holds(state, world)) {
        // Counts the rainbow stars that stand before this one in the star map, which gives each
        // its own bit: the third has two before it and sets 1 << 2 = 4. CurStarDescPtr must point
        // into starmap_array, and reordering the rainbow stars there would change what the
        // recorded bits mean.
        const auto earlier =
            std::count_if(starmap_array.data(), CurStarDescPtr, [](const STAR_DESC& star) {
                return star.index == SpecialSystem::RainbowWorld;
            });
        Story.rainbowWorldsFound.include(1 << earlier);
    }
    GenerateDefault_generateOrbital(state, world);
}

// The Varozeruvi. Each ruin has the next of their lists, and stays; so the ones that have been read
// are marked in the upper half of the record of energy nodes taken.

constexpr WorldPlace kVarozeruviWorld = {1};

int CountListsRead(const WORLD_INFO& info)
{
    // Shifts out the ordinary marks and counts the rest, so the lists advance by the number of
    // ruins read and not by which ones. After any two ruins the result is 2.
    return std::popcount(info.retrievedMasks[kEnergyScan] >> kRuinCount);
}

bool ReadLaundryList(WORLD_INFO& info, int ruin)
{
    // Only the first visit to a ruin leaves a mark and gives a report. The ruin's number is moved
    // up by kRuinCount, so the mark never touches the bit that would take the ruin off the
    // surface.
    if (!isNodeRetrieved(info, kEnergyScan, kRuinCount + ruin)) {
        setNodeRetrieved(info, kEnergyScan, kRuinCount + ruin);
        Story.scanRecordsChanged.set();
        GenerateDefault_landerReportCycle(info);
    }
    return false;
}

constexpr Site kLaundries =
    Ruins("text.varozeruviruins", CountListsRead, ReadLaundryList, kVarozeruviWorld);

void GenerateVarozeruvi_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    OrbitWithClimate(state, world,
                     {.tectonics = 1, .weather = 1, .temperature = 28, .atmosphere = 72},
                     kVarozeruviWorld);
}

// The Cloakroom, which holds the Roruze's ships.

enum VaultEntry { kVaultLocked, kVaultOpening, kVaultEmpty };

int VaultState(const WORLD_INFO&)
{
    // Opening comes first in the test, so an opened vault counts as empty with or without a
    // ticket.
    return Story.vaultOpened ? kVaultEmpty : Story.vaultTicketAboard ? kVaultOpening : kVaultLocked;
}

bool VisitVault(WORLD_INFO& info, int)
{
    // Read once, before the flags below change it. The report then still runs in the state in
    // which the lander arrived.
    const int state = VaultState(info);
    if (state == kVaultLocked) {
        GenerateDefault_landerReport(info);
        Story.vaultSeen.set();
        return false;
    }
    GenerateDefault_landerReportCycle(info);
    // Happens once: it uses up the ticket, and with vaultOpened set the later visits only report.
    // The result is false in all three states, so the vault keeps its node.
    if (state == kVaultOpening) {
        SetLanderTakeoff();
        Story.vaultOpened.set();
        Story.vaultTicketAboard.clear();
        Story.roruzeVisits.clear();
    }
    return false;
}

constexpr Site kVault = {.place = kFirstMoon,
                         .picture = "graphics.roruzevault",
                         .report = "text.roruzevault",
                         .firstEntry = VaultState,
                         .visit = VisitVault};

// The wreck with the Kalvex Hinge.

constexpr Site kWreck = {
    .place = {6},
    .picture = "graphics.kalvexwreck",
    .report = "text.kalvexwreck",
    .firstEntry = [](auto&) { return Story.hingeTaken ? 1 : 0; },
    .visit = [](auto& info, int) { return SearchFor(info, Story.hingeTaken, Story.hingeAboard); }};

} // namespace

const GenerateFunctions generateErudavFunctions = {
    .generatePlanets =
        [](auto& state) {
            // The single moon gives generateMoons below a body to turn into the fixed one, and
            // leaves no others beside it.
            RollPlanetsAndFix(state, {.type = PlanetType("redux"), .radius = 199, .moons = 1});
        },
    .generateMoons =
        [](auto& state, auto& planet) {
            RollMoonsAndFix(state, planet, kFirstMoon,
                            {.type = PlanetType("selenic"), .radius = MoonOrbit(3)});
        },
    .generateOrbital = GenerateErudav_generateOrbital,
    .sites = {&kErudavRuins, &kErudavHailer},
};

// The inserted water world becomes planet 0, which is where the life functions expect the
// hearthrug.
const GenerateFunctions generateHearthrugFunctions = {
    .generatePlanets = [](auto& state) { RollPlanetsAndInsert(state, PlanetType("water"), 563); },
    .generateOrbital = [](auto& state,
                          auto& world) { OrbitWithClimate(state, world, kDazClimate); },
    .generateLife = GenerateHearthrug_generateLife,
    .pickupLife = GenerateHearthrug_pickupLife,
    .sites = {&kHearthrugReport},
};

const GenerateFunctions generateRainbowWorldFunctions = {
    .generatePlanets = GenerateRainbowWorld_generatePlanets,
    .generateOrbital = GenerateRainbowWorld_generateOrbital,
};

const GenerateFunctions generateTrapFunctions = {
    .generatePlanets =
        [](auto& state) {
            RollPlanetsAndFix(state, {.type = PlanetType("telluric"), .radius = 1039, .moons = 1});
        },
    .generateOrbital =
        [](auto& state, auto& world) {
            // This climate replaces the rolled one after the default function has entered orbit.
            OrbitWithClimate(state, world,
                             {.tectonics = 1, .weather = 3, .temperature = 35, .atmosphere = 100});
        },
};

const GenerateFunctions generateVarozeruviFunctions = {
    .generatePlanets =
        [](auto& state) {
            // With no moons given, the planet keeps the count drawn for the type it had before: a
            // gas giant with three moons becomes a telluric world with three.
            RollPlanetsAndFix(state, {.type = PlanetType("telluric"), .radius = 1044},
                              kVarozeruviWorld.planet);
        },
    .generateOrbital = GenerateVarozeruvi_generateOrbital,
    .sites = {&kLaundries},
};

const GenerateFunctions generateVaultFunctions = {.sites = {&kVault}};
const GenerateFunctions generateWreckFunctions = {.sites = {&kWreck}};

} // namespace ovn
