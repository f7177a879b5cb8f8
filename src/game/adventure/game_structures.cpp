/*
 * Builds the records that a new adventure starts from, and loads the pictures it keeps in memory.
 * InitGameStructures loads the drone's design first, because InitGameRecords then makes a fleet
 * for each race, and one of them may need that design. The records are released by
 * UninitGameStructures, the shared pictures and the radar's context by FreeVT2Data, which
 * FreeGameData calls along with the freeing of the lander, the solar system and hyperspace.
 */
#include "game/adventure/game_structures.h"

#include "game/adventure/calendar/story_events.h"
#include "game/adventure/flagship/pictures.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/records/scan_records.h"
#include "game/adventure/records/ship_groups.h"
#include "game/adventure/star_lookup.h"
#include "game/adventure/universe.h"
#include "game/battle/allies.h"
#include "game/battle/master_list.h"
#include "game/planets/lander.h"
#include "game/planets/solar_system.h"
#include "game/shell/game_text.h"
#include "game/shell/status_menu.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

/// The one fleet whose design is not in the master list borrows its looks from here.
RaceDescPtr droneDesign;

// Both sources, a master list entry and the drone's design, pass through the same lambda. A
// species found in neither, or the drone while its design is not loaded, keeps the defaults of
// FLEET_INFO apart from its species and growth error.
FLEET_INFO NewFleet(Species species)
{
    FLEET_INFO fleet = {.species = species, .growth_error = kSteadyGrowthError};
    const auto describe = [&fleet](const SHIP_INFO& ship, const HomeFleet& home) {
        fleet.crew_level = ship.crew_level;
        fleet.max_crew = ship.max_crew;
        fleet.max_energy = ship.max_energy;
        fleet.looks = ship.looks();
        fleet.strength = home.strength;
        fleet.location = fleet.known_location = home.home;
    };
    if (const MASTER_SHIP_INFO* master = FindMasterShip(species))
        describe(master->ship_info, master->fleet);
    else if (species == Species::Drone && droneDesign)
        describe(droneDesign->info, droneDesign->fleet);
    return fleet;
}

void MusterFleets()
{
    for (int race = 0; race < kRaceCount; ++race)
        AppendLink(GlobData.race_q, NewFleet(SpeciesOf(static_cast<Race>(race))));
    // This race keeps its place in the queue but starts with no strength, whatever its design
    // says.
    FindFleet(Race::RorarRebel)->strength = 0;
}

SIS_STATE NewFlagship()
{
    constexpr POINT kStart = UniverseToLog(kHomeStar);
    SIS_STATE ship = {.log_x = kStart.x,
                      .log_y = kStart.y,
                      .fuel = 10 * kFuelScale,
                      .crew = 50,
                      .landers = 1,
                      .ship_name = std::string(GameString(GameText::DefaultShipName)),
                      .captain_name = std::string(GameString(GameText::DefaultCaptainName)),
                      .planet_name = {}};

    // Each set of slots is filled with its empty marker before the fitted ones are set by index,
    // so a slot that is not named below is sure to read as empty.
    ship.drive_slots.fill(NO_DRIVE);
    ship.drive_slots[5] = ship.drive_slots[6] = MOD_THRUSTER;
    ship.jet_slots.fill(NO_JET);
    ship.jet_slots[0] = ship.jet_slots[6] = MOD_JETS;
    ship.module_slots.fill(NO_MODULE);
    ship.module_slots[1] = MOD_FUEL_CELL;
    ship.module_slots[2] = MOD_CREW_QUARTERS;
    ship.module_slots[8] = MOD_CARGO_BAY;
    ship.module_slots.back() = MOD_WEAPON_1;
    return ship;
}

// Prices only some of the modules. The others keep what InitGlobData gave them, so this has to run
// after it.
void SetOpeningPrices()
{
    GlobData.crew_cost = 3;
    GlobData.fuel_cost = 20;
    GlobData.element_worth = {1, 2, 3, 4, 5, 6, 8, 25};

    auto& costs = GlobData.module_costs;
    costs[MOD_LANDER] = costs[MOD_THRUSTER] = costs[MOD_JETS] = costs[MOD_FUEL_CELL] = 10;
    costs[MOD_CARGO_BAY] = 15;
    costs[MOD_CREW_QUARTERS] = costs[MOD_CHARGER] = costs[MOD_WEAPON_1] = 40;
}

} // namespace

void InitGameRecords()
{
    InitGlobData();
    MusterFleets();
    InitPlanetInfo();
    InitGroupInfo();

    GlobData.options = {};
    GlobData.sis = NewFlagship();
    GlobData.autopilot = kNowhere;
    SetOpeningPrices();
    FormAlliance(Race::Earthling);
    CloneShipFragment(Race::Earthling, GlobData.escort_q);

    // Clears a pointer that may remain from an earlier game. The new one opens in a solar system,
    // with the flagship's log position at kHomeStar.
    CurStarDescPtr = nullptr;
    GameActivity.set(ACTF_GO_SOLAR_SYSTEM | ACT_SOLAR_SYSTEM);
}

void InitGameStructures()
{
    droneDesign = load_ship(Species::Drone, ShipLoad::Summary);
    InitGameRecords();
    PlayFrame = LoadGraphicInstance("graphics.playmenu");
    InitSISContexts();
    LoadVT2Data();
}

void UninitGameStructures()
{
    ReinitQueue(GlobData.encounter_q);
    ReinitQueue(GlobData.ip_group_q);
    ReinitQueue(GlobData.npc_ship_q);
    ReinitQueue(GlobData.escort_q);
    ReinitQueue(GlobData.race_q);
    UninitGroupInfo();
    UninitPlanetInfo();
    droneDesign.reset();
    PlayFrame.reset();
}

bool LoadVT2Data()
{
    // FlagStatFrame stands for all three pictures: while it exists, none is loaded again.
    // FontGradFrame has no part in the result.
    if (!FlagStatFrame) {
        FlagStatFrame = LoadGraphicInstance("graphics.flagshipstatus");
        MiscDataFrame = LoadGraphicInstance("graphics.miscdata");
        FontGradFrame = LoadGraphicInstance("graphics.fontgradient");
    }
    if (!RadarContext)
        RadarContext = CreateContext(ScreenFrame, kMenuBox);
    // SeedUniverse compares this with the flagship's position, so kNowhere makes it draw the
    // coordinates in its next frame.
    if (GameActivity.is(ACT_HYPERSPACE))
        GlobData.ship_stamp.origin = kNowhere;
    return FlagStatFrame && MiscDataFrame;
}

void FreeVT2Data()
{
    RadarContext.reset();
    // Once FlagStatFrame is empty, the next LoadVT2Data loads the whole set again.
    for (DRAWABLE* pictures : {&FontGradFrame, &MiscDataFrame, &FlagStatFrame})
        pictures->reset();
}

void FreeGameData()
{
    FreeVT2Data();
    FreeLanderData();
    FreeIPData();
    FreeHyperData();
}

} // namespace ovn
