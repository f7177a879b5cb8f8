#include "game/planets/solar_system.h"

#include "game/adventure/encounter.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/records/ship_groups.h"
#include "game/adventure/star_lookup.h"
#include "game/adventure/universe.h"
#include "game/battle/angles.h"
#include "game/planets/generate/generators.h"
#include "game/planets/lander.h"
#include "game/planets/system_art.h"
#include "game/planets/system_flight.h"
#include "game/planets/system_layout.h"
#include "game/planets/system_menu.h"
#include "game/planets/system_view.h"
#include "game/shell/kernel.h"
#include "game/shell/modal_loop.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/fade.h"

#include <algorithm>

namespace ovn {
namespace {

void SettleOnStar()
{
    SIS_STATE& ship = GlobData.sis;
    if (!CurStarDescPtr)
        CurStarDescPtr = FindStar(nullptr, LogToUniverse({ship.log_x, ship.log_y}), 1, 1);
    if (!CurStarDescPtr)
        log_fatal("ExploreSolarSys(): do not know where you are!");
    const POINT exact = UniverseToLog(CurStarDescPtr->position());
    ship.log_x = exact.x;
    ship.log_y = exact.y;
}

void ArriveAtFootOfWindow()
{
    GlobData.autopilot = kNowhere;
    GlobData.ip_planet = kOuterView;
    GlobData.ship_stamp.origin = {kSpaceCenter.x, kSpaceWindow.height - 2};
    GlobData.ip_location = displayToLocation(GlobData.ship_stamp.origin, kWidestZoom);
}

void PopulateAnew(SOLARSYS_STATE& state)
{
    EncounterRace = Race::None;
    EncounterGroup = 0;
    GlobData.battle_group_ref = kRandomGroupSet;
    ReinitQueue(GlobData.ip_group_q);
    ReinitQueue(GlobData.npc_ship_q);
    state.generatorTable->initNpcs(state);
}

void ShowArrival(SOLARSYS_STATE& state)
{
    constexpr ActivityWord kNewGame = ACTF_LOAD | ACTF_RESTART;
    const ContextGuard context(SpaceContext);
    SetTransitionSource();
    const BatchGuard batch;
    DrawSISFrame();
    DrawSISMessage();
    BeginFlight(state);
    if (IsChoosingFirstGame())
        return;

    DrawSystem(state);
    if (LastActivity == kNewGame) {
        FadeScreen(Fade::ToColor, kOneSecond / 2);
        LastActivity = 0;
    } else {
        ScreenTransition();
        LastActivity &= static_cast<ActivityWord>(~ACTF_LOAD);
    }
}

void BeginVisit(SOLARSYS_STATE& state)
{
    LoadIPData();
    LoadLanderData();
    const bool fromHyperspace = GlobData.ship_facing == 0;
    if (fromHyperspace)
        ArriveAtFootOfWindow();
    CreateStarBackGround();
    InitSISContexts();

    PLANET_DESC* const orbited = LoadSolarSys();
    FrameSystem(state);
    if (fromHyperspace)
        PopulateAnew(state);
    else
        state.generatorTable->reinitNpcs(state);

    if (!orbited)
        return ShowArrival(state);
    GlobData.velocity = {};
    state.currentWorld = orbited;
    state.orbiting = true;
}

/// A battle in the outer view is fought round the planet that was named last.
void NameNearestPlanet(SOLARSYS_STATE& state)
{
    const auto distance = [](const PLANET_DESC& planet) {
        return LengthSquared(planet.image.origin - GlobData.ship_stamp.origin);
    };
    const std::span<PLANET_DESC> planets = PlanetsOf(state);
    const auto nearest = std::min_element(planets.begin(), planets.end(), [&](auto& a, auto& b) {
        return distance(a) < distance(b);
    });
    if (nearest != planets.end())
        state.generatorTable->generateName(state, *nearest);
}

void EndVisit(SOLARSYS_STATE& state)
{
    EndFlight(state);
    FreeStarBackGround();

    const bool flewOut = GameActivity.has(ACTF_GO_SOLAR_SYSTEM);
    GameActivity.clear(ACTF_GO_SOLAR_SYSTEM);
    if (GameActivity.has(ACTF_ABORT | ACTF_LOAD))
        return;
    if (flewOut) {
        state.generatorTable->uninitNpcs(state);
        Story.ozevariCall.clear();
    } else if (GameActivity.has(ACTF_GO_ENCOUNTER) && EncounterGroup != 0) {
        GetGroupInfo(GlobData.battle_group_ref, EncounterGroup);
        if (GlobData.ip_planet == kOuterView)
            NameNearestPlanet(state);
    }
}

} // namespace

void ExploreSolarSys()
{
    SettleOnStar();
    SOLARSYS_STATE state;
    state.generatorTable = &getGenerateFunctions(CurStarDescPtr->index);
    pSolarSysState = &state;

    BeginVisit(state);
    SetMenuSounds(kNoMenuSounds);
    DoInput([&] { return DoIpFlight(state); }, ResetInput::No);
    EndVisit(state);
    pSolarSysState = nullptr;
}

bool playerInSolarSystem()
{
    return pSolarSysState != nullptr;
}

bool playerInInnerSystem()
{
    return playerInSolarSystem() && InnerPlanet(*pSolarSysState);
}

bool playerInPlanetOrbit()
{
    return playerInSolarSystem() && pSolarSysState->orbiting;
}

bool playerOrbitsPlanet(int planet)
{
    return playerInPlanetOrbit() &&
           matchWorld(*pSolarSysState, *pSolarSysState->currentWorld, planet);
}

int SystemPlanetCount()
{
    return playerInSolarSystem() ? pSolarSysState->sun.moonCount : 0;
}

POINT planetOuterLocation(int planet)
{
    const SOLARSYS_STATE& state = *pSolarSysState;
    return displayToLocation(state.planets.at(planet).image.origin, state.sun.radius);
}

} // namespace ovn
