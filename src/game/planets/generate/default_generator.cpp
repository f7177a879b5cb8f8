/*
 * Supplies the standard behaviour of a star system: its alien groups, planets, moons, surveys and
 * surface nodes. Entering orbit runs SurveyWorld, which fills worldInfo and its scan seeds, and
 * then LoadPlanet. The node generators read worldInfo, so they need a finished survey. A pickup
 * function returns false for a node that stays on the surface.
 */
#include "game/planets/generate/default_generator.h"

#include "game/adventure/encounter.h"
#include "game/adventure/records/ship_groups.h"
#include "game/planets/analysis.h"
#include "game/planets/draws.h"
#include "game/planets/generate/sites.h"
#include "game/planets/group_course.h"
#include "game/planets/orbit.h"
#include "game/planets/system_layout.h"
#include "game/shell/game_text.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"

#include <algorithm>

namespace ovn {
namespace {

/// Takes its draw for a small planet too.
int DrawMoonCount(WorldSize size)
{
    // One draw decides all the moons, by counting the chances above it. A luck of 100 gives a gas
    // giant three moons and a medium world none; a luck of 10 gives the medium world two.
    const int luck = Draw().byte(0);
    const auto moonsFor = [luck](std::initializer_list<int> chances) {
        return static_cast<int>(std::count_if(chances.begin(), chances.end(),
                                              [luck](int chance) { return luck < chance; }));
    };
    // The chances in 256 of a first moon, a second, and so on.
    if (size == WorldSize::GasGiant)
        return moonsFor({229, 191, 127, 63});
    return size == WorldSize::Medium ? moonsFor({63, 12}) : 0;
}

} // namespace

void GenerateDefault_initNpcs(SOLARSYS_STATE&)
{
    // The current set is kept if its groups can be read; otherwise the random set takes its place
    // and is built afresh.
    if (GetGroupInfo(GlobData.battle_group_ref, kAllGroups))
        return;
    GlobData.battle_group_ref = kRandomGroupSet;
    BuildGroups();
}

void GenerateDefault_reinitNpcs(SOLARSYS_STATE&)
{
    GetGroupInfo(kRandomGroupSet, kFlyingGroups);
    if (!Story.rorarOnStrike || EncounterRace != Race::None)
        return;
    // During the strike, only Rorar groups marked heedless are sent away, and only when no
    // encounter race is set.
    for (IP_GROUP& group : GlobData.ip_group_q) {
        if (group.race == Race::Rorar && (group.task & kTaskHeedless))
            SendAway(group);
    }
}

void GenerateDefault_uninitNpcs(SOLARSYS_STATE&)
{
    DismissFlyingGroups();
    ReinitQueue(GlobData.npc_ship_q);
}

void GenerateDefault_generatePlanets(SOLARSYS_STATE& state)
{
    FillOrbits(state, std::nullopt, state.planets);
    // Moon counts are drawn after all orbits are filled, because they depend on the planet's type
    // and would otherwise shift the draws for the orbits.
    for (PLANET_DESC& planet : PlanetsOf(state))
        planet.moonCount = DrawMoonCount(planet.typeData().size);
}

void GenerateDefault_generateMoons(SOLARSYS_STATE& state, PLANET_DESC& planet)
{
    FillOrbits(state, planet.moonCount, state.moons);
}

void GenerateDefault_generateName(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    GlobData.sis.planet_name = GameString(GameText::Planet1, planetIndex(state, world));
    Story.battlePlanetType.set(world.type);
}

void SurveyWorld(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    WORLD_INFO& info = state.worldInfo;
    // The seeds form a chain: the analysis leaves the one for life, and placing the life leaves
    // the one that minerals and energy share. The order of these two lines therefore decides where
    // nodes lie.
    info.scanSeeds[kLifeScan] = DoPlanetaryAnalysis(info, world);
    info.scanSeeds[kMineralScan] = info.scanSeeds[kEnergyScan] = GenerateLifeForms(info).seedAfter;
    LoadSite(state, world);
}

void GenerateDefault_generateOrbital(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    SurveyWorld(state, world);
    LoadPlanet();
}

NodeList GenerateDefault_generateMinerals(SOLARSYS_STATE& state, PLANET_DESC&)
{
    return GenerateMineralDeposits(state.worldInfo).nodes;
}

NodeList GenerateDefault_generateEnergy(SOLARSYS_STATE& state, PLANET_DESC& world)
{
    const Site* const site = FindSite(state, world);
    if (!site)
        return {};
    // A fixed spot means exactly one node, whatever nodeCount says.
    if (site->spot)
        return {{.location = *site->spot}};
    return GenerateRandomNodes(state.worldInfo, kEnergyScan, site->nodeCount).nodes;
}

NodeList GenerateDefault_generateLife(SOLARSYS_STATE& state, PLANET_DESC&)
{
    return GenerateLifeForms(state.worldInfo).nodes;
}

bool GenerateDefault_pickupMinerals(SOLARSYS_STATE&, PLANET_DESC&, int)
{
    return true;
}

bool GenerateDefault_pickupEnergy(SOLARSYS_STATE& state, PLANET_DESC& world, int node)
{
    const Site* const site = FindSite(state, world);
    // Without a site there is nothing to visit, and otherwise the site's own visit decides whether
    // the node goes.
    return site && site->visit(state.worldInfo, node);
}

bool GenerateDefault_pickupLife(SOLARSYS_STATE&, PLANET_DESC&, int)
{
    return true;
}

} // namespace ovn
