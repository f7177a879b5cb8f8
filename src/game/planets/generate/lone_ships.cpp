// Systems in which the story has stationed one ship.

#include "game/adventure/records/ship_groups.h"
#include "game/planets/generate/fixed_worlds.h"
#include "game/planets/generate/generators.h"
#include "game/planets/generate/meetings.h"
#include "game/planets/group_course.h"
#include "game/planets/orbit.h"
#include "game/planets/system_layout.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

// Earth's colony, and its guard.

void GenerateColony_initNpcs(SOLARSYS_STATE& state)
{
    // Chosen before the default callback, so that battle_group_ref already names the guard's set
    // when that callback runs.
    StationShip(Story.colonyGuardGroup, Race::Kalvex);
    GenerateDefault_initNpcs(state);
    // If the system is on the random set by now, the head of the group queue is not the guard and
    // must not be tied to the planet.
    if (GlobData.battle_group_ref != kRandomGroupSet)
        KeepInOrbitOf(kFirstPlanet.planet);
}

void GenerateColony_generatePlanets(SOLARSYS_STATE& state)
{
    FillOrbits(state, std::nullopt, state.planets);
    // Follows FillOrbits() so that the fixed type and radius have the last word.
    FixBody(state.planets[0], {.type = PlanetType("water") | kShieldedWorld, .radius = 588});
}

void GenerateColony_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    // The fixed climate has to overwrite the survey's values, and LoadPlanet() comes last so that
    // it finds the final ones.
    SurveyWorld(state, world);
    if (kFirstPlanet.holds(state, world))
        SetClimate(state.worldInfo,
                   {.tectonics = 0, .weather = 0, .temperature = 28, .atmosphere = 49});
    LoadPlanet();
}

// A Pedlar at each giant star.

void GenerateOzevari_initNpcs(SOLARSYS_STATE& state)
{
    // The star with index Ozevari1 + 2 uses record 2, so the stars of the run do not share a ship.
    StationShip(Story.ozevariGroups.at(PlaceInSeries(SpecialSystem::Ozevari1)), Race::Ozevari);
    GenerateDefault_initNpcs(state);
}

// Tallow, or after him Nub, among the cinders of their home.

void StationLastRorezezu()
{
    constexpr std::uint8_t kTallow = 21;
    constexpr std::uint8_t kNub = 22;

    std::uint32_t set = Story.rorezezuGroup.get();
    // StationShip() would not do, since it fills a record once. This one is filled again when its
    // groups are gone: Tallow goes into a new set, and after his death Nub goes into the same one.
    if (set == 0 || !GetGroupInfo(set, kAllGroups)) {
        if (SHIP_FRAGMENT* ship = CloneShipFragment(Race::Rorezezu, GlobData.npc_ship_q, 1))
            ship->captain = Story.tallowDead ? kNub : kTallow;
        set = PutGroupInfo(set == 0 ? kNewGroupSet : set, 1);
        ReinitQueue(GlobData.npc_ship_q);
        Story.rorezezuGroup.set(set);
    }
    GlobData.battle_group_ref = set;
}

void LeaveWithTapers()
{
    IP_GROUP* const group = JustMetResident(Race::Rorezezu);
    if (group && Story.tapersDelivered)
        SendAway(*group);
}

void GenerateRorezezu_initNpcs(SOLARSYS_STATE& state)
{
    // With Tallow dead, a ship is stationed just while the tapers are aboard and stubDead is
    // unset.
    const bool stubComes = !Story.stubDead && Story.tapersAboard;
    if (!Story.tapersDelivered && (!Story.tallowDead || stubComes))
        StationLastRorezezu();
    GenerateDefault_initNpcs(state);
    LeaveWithTapers();
}

void GenerateRorezezu_reinitNpcs(SOLARSYS_STATE& state)
{
    GenerateDefault_reinitNpcs(state);
    LeaveWithTapers();
}

void GenerateRorezezu_uninitNpcs(SOLARSYS_STATE& state)
{
    // Worked out before the default callback, while queue and reference still describe this visit.
    // No groups left in a set other than the random one means that the stationed ship is gone.
    const bool destroyed = GlobData.battle_group_ref != kRandomGroupSet && !Story.tapersDelivered &&
                           GlobData.ip_group_q.empty();
    // firstTime() also sets the flag, so the test of destroyed has to stay in front of it. The
    // first loss marks Tallow dead and clears the visits; a later one, with tapers aboard, sets
    // stubDead.
    if (destroyed && Story.tallowDead.firstTime())
        Story.rorezezuVisits.clear();
    else if (destroyed && Story.tapersAboard)
        Story.stubDead.set();
    GenerateDefault_uninitNpcs(state);
}

void GenerateRorezezu_generatePlanets(SOLARSYS_STATE& state)
{
    constexpr int kCindersOfEachType = 3;
    state.sun.moonCount = 2 * kCindersOfEachType;
    // The types must stand before FillOrbits() is told to keep them: planets 0 to 2 become
    // selenic, 3 to 5 metal.
    for (int i = 0; i < state.sun.moonCount; ++i)
        state.planets[i].type =
            i < kCindersOfEachType ? PlanetType("selenic") : PlanetType("metal");
    FillOrbits(state, state.sun.moonCount, state.planets, BodyTypes::Given);
}

// The scout who brings the VavEzaZiz's invitation.

void GenerateVavEzaZizScout_initNpcs(SOLARSYS_STATE& state)
{
    if (!Story.vavEzaZizMet)
        StationShip(Story.vavEzaZizScoutGroup, Race::VavEzaZiz);
    GenerateDefault_initNpcs(state);
}

void GenerateVavEzaZizScout_reinitNpcs(SOLARSYS_STATE& state)
{
    GenerateDefault_reinitNpcs(state);
    // A scout that has not just been met lacks the waiting mark, and stays.
    if (IP_GROUP* scout = JustMetResident(Race::VavEzaZiz))
        SendAway(*scout);
}

} // namespace

const GenerateFunctions generateColonyFunctions = {
    .initNpcs = GenerateColony_initNpcs,
    .generatePlanets = GenerateColony_generatePlanets,
    .generateOrbital = GenerateColony_generateOrbital,
};

const GenerateFunctions generateOzevariFunctions = {.initNpcs = GenerateOzevari_initNpcs};

const GenerateFunctions generateRorezezuFunctions = {
    .initNpcs = GenerateRorezezu_initNpcs,
    .reinitNpcs = GenerateRorezezu_reinitNpcs,
    .uninitNpcs = GenerateRorezezu_uninitNpcs,
    .generatePlanets = GenerateRorezezu_generatePlanets,
};

const GenerateFunctions generateVavEzaZizScoutFunctions = {
    .initNpcs = GenerateVavEzaZizScout_initNpcs,
    .reinitNpcs = GenerateVavEzaZizScout_reinitNpcs,
};

} // namespace ovn
