// The homes of the races that keep nothing in other systems. Most leave ruins when they are gone.

#include "game/adventure/records/ship_groups.h"
#include "game/battle/angles.h"
#include "game/planets/generate/generators.h"
#include "game/planets/generate/meetings.h"
#include "game/planets/generate/sites.h"
#include "game/planets/lander.h"
#include "game/planets/orbit.h"
#include "game/planets/system_layout.h"
#include "game/state/activity.h"

namespace ovn {
namespace {

// The Dared, under their sheet, and the shut shop on their moon's orbit.

constexpr WorldPlace kDaredWorld = {1};
// Places count from 0, so this is the first moon of the second planet.
constexpr WorldPlace kKeyCutters = {1, 0};
// Has a report but no picture and no visit, since it is only read from orbit and no lander goes
// there.
constexpr Site kShopWindow = {.place = kKeyCutters, .report = "text.daredbase"};

void GenerateDared_generatePlanets(SOLARSYS_STATE& state)
{
    // Radius and angle stay as rolled. The one moon is needed, for it becomes the shop.
    RollPlanetsAndFix(state, {.type = PlanetType("sapphire"), .moons = 1}, kDaredWorld.planet);
    // The shield is a bit added to the type, so it must follow the fix, which writes the type
    // whole. It is decided when the planets are generated.
    if (!Story.daredFree)
        state.planets[kDaredWorld.planet].type |= kShieldedWorld;
}

// Four cases, of which only the last enters orbit: the shop, the freed Dared, the Vidizir lying in
// wait, and any other approach.
void GenerateDared_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    const bool atHome = kDaredWorld.holds(state, world);
    if (kKeyCutters.holds(state, world)) {
        // The site is loaded only for its text. The report is shown at once and the font that it
        // used is freed, with no orbit entered.
        LoadSite(state, world);
        GenerateDefault_landerReport(state.worldInfo);
        FreeLanderFont(state.worldInfo);
    } else if (atHome && Story.daredFree) {
        EncounterFlags.set(kMetAtHome);
        InitCommunication(Conversation::Dared);
        // Asked after the talk, which may be what begins the refit. The ship is then sent back to
        // the solar system.
        if (Story.bombStage == RefitStage::Begun)
            GameActivity.raise(ACTF_GO_SOLAR_SYSTEM);
    } else if (atHome && Story.pilotLightAboard && !Story.vidizirSentToWar &&
               RevealFleet(Race::Vidizir)) {
        // The outcome is not used. Whatever comes of the fight, this approach does not lead into
        // orbit, and the next one meets the same tests.
        Waylay(Race::Vidizir, kMetAtSite);
    } else {
        GenerateDefault_generateOrbital(state, world);
    }
}

// The Roruze, in the starbase beside their sheeted world.

void GenerateRoruze_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    // The first moon is the starbase, so it opens a talk instead of an orbit. The climate applies
    // to the first planet alone.
    if (kFirstMoon.holds(state, world))
        InitCommunication(Conversation::Roruze);
    else
        OrbitWithClimate(state, world,
                         {.tectonics = 0, .weather = 0, .temperature = 19, .atmosphere = 45});
}

// The VavEzaZiz, whom the DudoVi may have reached first.

void GenerateVavEzaZiz_initNpcs(SOLARSYS_STATE& state)
{
    // While the world is under attack the usual ships are not set up.
    if (Story.vavEzaZizDistress != DistressStage::UnderAttack)
        GenerateDefault_initNpcs(state);
}

// The single raider is mustered before the talk, so that there is a ship to fight if it comes to
// that.
Outcome FightRaider()
{
    MusterShips(Race::DudoVi, 1);
    Converse(Conversation::DudoVi, kMetAtHome);
    return OutcomeOfTalk();
}

void GenerateVavEzaZiz_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    // Only the first planet with its fleet there leads to a meeting. Once no fleet is revealed,
    // the ship enters orbit as usual and can reach the ruins.
    if (!kFirstPlanet.holds(state, world) || !RevealFleet(Race::VavEzaZiz))
        return GenerateDefault_generateOrbital(state, world);
    DismissFlyingGroups();
    // Without distress the raider is skipped, because the right side is then not evaluated.
    // Otherwise the VavEzaZiz speak only if the raider has been beaten.
    if (Story.vavEzaZizDistress == DistressStage::None || FightRaider() == Outcome::Beaten) {
        MusterShips(Race::VavEzaZiz, kEndless);
        Converse(Conversation::Vavezaziz, kMetAtHome);
    }
    // Reached whether or not the raider was beaten, so the meeting is closed on both ways. Neither
    // of them goes on into orbit.
    EndMeeting();
}

// The Zedere, on their moon, and the Chirrups that drove them there.

constexpr Herd kChirrups = {.species = 23, .count = kMaxNodes};

// The report starts at entry 0 once the Zedere have withdrawn, and at entry 1 before that.
constexpr Site kDovedHailer = {
    .place = kFirstMoon,
    .picture = "graphics.dovedcaster",
    .report = "text.dovedcaster",
    .gone = [](auto&) { return Story.dovedHailerTaken.get(); },
    .firstEntry = [](auto&) { return Story.zedereWithdrawn ? 0 : 1; },
    .visit =
        [](auto& info, int) {
            return TakeDevice(info, {Story.dovedHailerTaken, Story.dovedHailerAboard});
        }};

void GenerateZedere_generatePlanets(SOLARSYS_STATE& state)
{
    // Set before the orbits are filled, because the count is passed on: the star has this one
    // planet and no other.
    state.sun.moonCount = 1;
    FillOrbits(state, state.sun.moonCount, state.planets);
    FixBody(state.planets[0], {.type = PlanetType("water"), .radius = 5888, .moons = 1});
    // Added after the fix, which writes the whole type and would wipe the bit.
    if (Story.zedereWithdrawn)
        state.planets[0].type |= kShieldedWorld;
}

void GenerateZedere_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    WORLD_INFO& info = state.worldInfo;
    // The planet is surveyed without any meeting. Only the moon, where the Zedere live, can turn
    // the ship away.
    if (worldIsPlanet(state, world)) {
        SurveyMineralsFirst(state, world);
        SetClimate(info, {.tectonics = 0, .weather = 0, .temperature = 31});
        info.analysis.radius = 120;
        // Worked out again because the radius was just overruled. Multiplying first keeps the
        // precision of whole numbers: a density of 33 gives 3960 / 100 = 39, while 120 / 100 taken
        // first would give 33.
        info.analysis.gravity = info.analysis.density * info.analysis.radius / 100;
    } else if (Story.zedereWithdrawn || !MetAtHome(Race::Zedere)) {
        // Reached if the Zedere have withdrawn or no meeting took place. When they were met, the
        // function returns without loading the planet.
        SurveyWorld(state, world);
        SetClimate(info, {.tectonics = 0, .weather = 0, .temperature = 28});
    } else {
        return;
    }
    LoadPlanet();
}

NodeList GenerateZedere_generateLife(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    // The planet is filled with as many Chirrups as a node list can hold, whatever its climate.
    // The moon gets life as usual.
    return worldIsPlanet(state, world) ? PlaceHerds(state.worldInfo, {kChirrups})
                                       : GenerateDefault_generateLife(state, world);
}

bool GenerateZedere_pickupLife(SOLARSYS_STATE& state, PLANET_DESC& world, int)
{
    if (worldIsPlanet(state, world)) {
        Story.someChirrupsCaught.set();
        // The creature being picked up is not yet among those retrieved, so the last one is
        // recognised when the count stands at one less than the herd.
        if (countNodesRetrieved(state.worldInfo, kLifeScan) == kChirrups.count - 1)
            Story.allChirrupsCaught.set();
    }
    return true;
}

// The Zerizuvev, in the clouds of a gas giant.

constexpr WorldPlace kZerizuvevWorld = {3};

// Only the fourth planet answers with a talk, and then no orbit is entered. The other worlds are
// ordinary.
void GenerateZerizuvev_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    if (kZerizuvevWorld.holds(state, world))
        InitCommunication(Conversation::ZerizuvevHome);
    else
        GenerateDefault_generateOrbital(state, world);
}

// The urn and two of its parts can still be found when their keepers are gone.

bool SearchForVuzizi(WORLD_INFO& info, int)
{
    // The report comes before the change of stage, because the site picks its first entry by that
    // stage: 0 while NotHeld and 1 after.
    GenerateDefault_landerReportCycle(info);
    if (Story.vuziziStage == VuziziStage::NotHeld) {
        Story.vuziziStage.set(VuziziStage::Broken);
        SetLanderTakeoff();
    }
    // Not a pickup, so the ruin stays in place and can be read again. The stage changes only on
    // the first search.
    return false;
}

constexpr Site kVerozRuins = Ruins(
    "text.vuzizi", [](auto&) { return Story.vuziziStage == VuziziStage::NotHeld ? 0 : 1; },
    SearchForVuzizi);

// The taken flag both picks the entry and is handed to the search, so later visits read the text
// from entry 1 on.
constexpr Site kZivavRuins = Ruins(
    "text.spindle", [](auto&) { return Story.spindleTaken ? 1 : 0; },
    [](auto& info, int) { return SearchFor(info, Story.spindleTaken, Story.spindleAboard); });

constexpr Site kZiviziRuins = Ruins(
    "text.sphere", [](auto&) { return Story.infuserTaken ? 1 : 0; },
    [](auto& info, int) { return SearchFor(info, Story.infuserTaken, Story.infuserAboard); });

} // namespace

const GenerateFunctions generateDaredFunctions = {
    .generatePlanets = GenerateDared_generatePlanets,
    .generateMoons =
        [](auto& state, auto& planet) {
            // No angle is given, so placing the shop takes one more draw after the moons are
            // rolled.
            RollMoonsAndFix(state, planet, kKeyCutters,
                            {.type = kStarbaseBody, .radius = MoonOrbit(0)});
        },
    .generateOrbital = GenerateDared_generateOrbital,
    .sites = {&kShopWindow},
};

const GenerateFunctions generateRorarFunctions = {
    .generatePlanets =
        [](auto& state) {
            RollPlanetsAndFix(state, {.type = PlanetType("water"), .radius = 542, .moons = 1});
        },
    .generateOrbital = HomeOf<Race::Rorar>,
    .sites = {&kPlainRuins},
};

const GenerateFunctions generateRoruzeFunctions = {
    .generatePlanets =
        [](auto& state) {
            // The shield is part of the type here and does not depend on the story, unlike that of
            // the Dared. The one moon is what the starbase replaces.
            RollPlanetsAndFix(state, {.type = PlanetType("water") | kShieldedWorld, .moons = 1});
        },
    .generateMoons =
        [](auto& state, auto& planet) {
            // The angle is given, so this fix takes no further draw.
            RollMoonsAndFix(
                state, planet, kFirstMoon,
                {.type = kStarbaseBody, .radius = MoonOrbit(0), .angle = kQuarterCircle});
        },
    .generateOrbital = GenerateRoruze_generateOrbital,
};

const GenerateFunctions generateVavEzaZizFunctions = {
    .initNpcs = GenerateVavEzaZiz_initNpcs,
    .generatePlanets =
        [](auto& state) {
            RollPlanetsAndFix(state, {.type = PlanetType("redux"), .radius = 706, .moons = 1});
        },
    .generateOrbital = GenerateVavEzaZiz_generateOrbital,
    .sites = {&kPlainRuins},
};

const GenerateFunctions generateVerozFunctions = {
    .generatePlanets =
        [](auto& state) {
            RollPlanetsAndFix(state, {.type = PlanetType("water"), .radius = 778, .moons = 2});
        },
    .generateOrbital = HomeOf<Race::Veroz>,
    .sites = {&kVerozRuins},
};

const GenerateFunctions generateVidizirFunctions = {
    .generatePlanets =
        [](auto& state) {
            RollPlanetsAndFix(state, {.type = PlanetType("primordial"), .radius = 1044});
        },
    .generateOrbital =
        [](auto& state, auto& world) {
            GenerateHomeOrbital(state, world, Race::Vidizir, {.tectonics = 3, .weather = 2});
        },
    .sites = {&kPlainRuins},
};

const GenerateFunctions generateZedereFunctions = {
    .generatePlanets = GenerateZedere_generatePlanets,
    .generateMoons =
        [](auto& state, auto& planet) {
            // Puts the only moon on the second orbit, counted from 0, with an angle from one more
            // draw.
            RollMoonsAndFix(state, planet, kFirstMoon,
                            {.type = PlanetType("pellucid"), .radius = MoonOrbit(1)});
        },
    .generateOrbital = GenerateZedere_generateOrbital,
    .generateLife = GenerateZedere_generateLife,
    .pickupLife = GenerateZedere_pickupLife,
    .sites = {&kDovedHailer},
};

const GenerateFunctions generateZerizuvevFunctions = {
    .generatePlanets =
        [](auto& state) {
            // Fixes the fourth planet instead of the first, so the star's roll must give at least
            // four. Its place comes from the same constant that the orbit callback tests.
            RollPlanetsAndFix(state, {.type = PlanetType("redgas"), .moons = 1},
                              kZerizuvevWorld.planet);
        },
    .generateOrbital = GenerateZerizuvev_generateOrbital,
};

const GenerateFunctions generateZivavFunctions = {
    .generatePlanets =
        [](auto& state) {
            RollPlanetsAndFix(state, {.type = PlanetType("water"), .radius = 532, .moons = 1});
        },
    .generateOrbital = HomeOf<Race::Zivav>,
    .sites = {&kZivavRuins},
};

// Adds a planet inside the rolled ones instead of changing one of them, so the system has one more
// than its seed gives.
const GenerateFunctions generateZiviziFunctions = {
    .generatePlanets = [](auto& state) { RollPlanetsAndInsert(state, PlanetType("dust"), 256); },
    .generateOrbital = HomeOf<Race::Zivizi>,
    .sites = {&kZiviziRuins},
};

} // namespace ovn
