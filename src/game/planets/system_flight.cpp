#include "game/planets/system_flight.h"

#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/flagship/messages.h"
#include "game/battle/angles.h"
#include "game/battle/display_list.h"
#include "game/planets/generator_table.h"
#include "game/planets/helm.h"
#include "game/planets/orbit.h"
#include "game/planets/solar_system.h"
#include "game/planets/system_art.h"
#include "game/planets/system_layout.h"
#include "game/planets/system_menu.h"
#include "game/planets/system_traffic.h"
#include "game/planets/system_view.h"
#include "game/shell/input_state.h"
#include "game/shell/kernel.h"
#include "game/shell/modal_loop.h"
#include "game/shell/sounds.h"
#include "game/shell/status_menu.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "libs/graphics/collision.h"

namespace ovn {
namespace {

constexpr TimeCount kFlightFrame = kOneSecond / 30;

// Values of intersectWait. Any other is the code of one world.
constexpr int kNoWorld = 0;
constexpr int kEveryWorld = -1;

TimeCount NextTime = 0;

/// Tells the worlds apart, and a planet in its inner view from the same in the outer one.
int WorldCode(SOLARSYS_STATE& state, const PLANET_DESC& world)
{
    const int planet = planetIndex(state, world) + 1;
    if (!InnerPlanet(state))
        return planet;
    return planet | (worldIsPlanet(state, world) ? 1 : moonIndex(state, world) + 2) << 8;
}

POINT ShownAt(SOLARSYS_STATE& state, const PLANET_DESC& world)
{
    return &world == InnerPlanet(state) ? kSpaceCenter : world.image.origin;
}

bool FlagshipTouches(const STAMP& picture)
{
    INTERSECT_CONTROL flagship{.end = GlobData.ship_stamp.origin, .stamp = GlobData.ship_stamp};
    INTERSECT_CONTROL other{.end = picture.origin, .stamp = picture};
    return DrawablesIntersect(flagship, other) != 0;
}

std::vector<PLANET_DESC*> ShownWorlds(SOLARSYS_STATE& state)
{
    std::vector<PLANET_DESC*> worlds;
    if (PLANET_DESC* planet = InnerPlanet(state))
        worlds.push_back(planet);
    for (PLANET_DESC& world : worlds.empty() ? PlanetsOf(state) : ShownMoons(state))
        worlds.push_back(&world);
    return worlds;
}

/// The world whose centre the flagship touches. One that it has just left does not count until it
/// has been clear of the whole picture.
PLANET_DESC* CheckIntersect(SOLARSYS_STATE& state)
{
    bool stillLeaving = false;
    for (PLANET_DESC* world : ShownWorlds(state)) {
        const int code = WorldCode(state, *world);
        const bool leaving = state.intersectWait == kEveryWorld || state.intersectWait == code;
        if (!FlagshipTouches({ShownAt(state, *world), leaving ? world->image.frame : ContactDot()}))
            continue;
        if (!leaving) {
            state.intersectWait = code;
            return world;
        }
        stillLeaving = true;
    }
    if (!stillLeaving)
        state.intersectWait = kNoWorld;
    return nullptr;
}

void SetZoom(SOLARSYS_STATE& state, int zoom)
{
    state.sun.radius = zoom;
    GlobData.ship_stamp.origin = locationToDisplay(GlobData.ip_location, zoom);
}

void EnterInnerSystem(SOLARSYS_STATE& state, PLANET_DESC& planet)
{
    constexpr int kArrivalDistance = 100;
    const int facing = GetFrameIndex(GlobData.ship_stamp.frame);
    GlobData.ship_stamp.origin = kSpaceCenter + Ahead(facing + kFacingAft, kArrivalDistance);
    GlobData.ip_location = displayToLocation(GlobData.ship_stamp.origin, kWidestZoom);
    GlobData.velocity = {};
    state.sun.location = planetOuterLocation(planetIndex(state, planet));
    state.intersectWait = kNoWorld;
    LoadInnerSystem(state, planet);
}

void LeaveInnerSystem(SOLARSYS_STATE& state)
{
    const PLANET_DESC& planet = *InnerPlanet(state);
    state.shownBodies = state.planets.data();
    state.currentWorld = nullptr;
    GlobData.ip_location = state.sun.location;
    GlobData.velocity = {};
    SetZoom(state, state.sun.radius);
    PlaceBodies(state);

    // Come out over a neighbour's middle, it must get clear of every world before it enters one.
    // Two worlds can lie so close that leaving each drops it on the other's middle, and it would
    // fall from one to the other for ever.
    const int code = state.intersectWait = WorldCode(state, planet);
    CheckIntersect(state);
    if (state.intersectWait != code)
        state.intersectWait = kEveryWorld;
}

enum class ViewChange { None, Zoom, Switch };

ViewChange LeaveWindow(SOLARSYS_STATE& state)
{
    if (InnerPlanet(state)) {
        LeaveInnerSystem(state);
        return ViewChange::Switch;
    }
    if (state.sun.radius == kWidestZoom) {
        GameActivity.raise(ACTF_GO_SOLAR_SYSTEM);
        return ViewChange::None;
    }
    SetZoom(state, FindRadius(GlobData.ip_location));
    return ViewChange::Zoom;
}

ViewChange FollowFlagship(SOLARSYS_STATE& state)
{
    const POINT flagship = GlobData.ship_stamp.origin;
    if (!kSystemWindow.contains(flagship))
        return LeaveWindow(state);
    if (!InnerPlanet(state) && ZoomInArea(state.sun.radius).contains(flagship)) {
        SetZoom(state, FindRadius(GlobData.ip_location, state.sun.radius));
        return ViewChange::Zoom;
    }

    PLANET_DESC* const world = GlobData.autopilot == kNowhere ? CheckIntersect(state) : nullptr;
    if (!world)
        return ViewChange::None;
    if (!InnerPlanet(state)) {
        EnterInnerSystem(state, *world);
        return ViewChange::Switch;
    }
    GlobData.velocity = {};
    state.currentWorld = world;
    state.orbiting = true;
    return ViewChange::None;
}

void FlyFrame(SOLARSYS_STATE& state)
{
    const ContextGuard context(SpaceContext);
    GameClockTick();
    Steer(state, ReadHelm());
    if (const ViewChange change = FollowFlagship(state); change != ViewChange::None)
        return TransitionSystemIn(change == ViewChange::Zoom ? kSpaceWindow : kScreenRect);
    const BatchGuard batch;
    DrawSystemFrame();
    DrawAutoPilotMessage();
}

bool IsCalledAway()
{
    return GameActivity.has(ACTF_ABORT | ACTF_LOAD | ACTF_GO_ENCOUNTER) ||
           GlobData.sis.crew == kFlagshipLost;
}

bool MayStayInSystem()
{
    return !IsCalledAway() && Story.bombStage != RefitStage::Begun;
}

void ResumeFlight(SOLARSYS_STATE& state)
{
    LoadSolarSys();
    FrameSystem(state);
    BeginFlight(state);
    RepairSISBorder();
    TransitionSystemIn();
}

/// The generator may hold a conversation in place of an orbit.
void VisitWorld(SOLARSYS_STATE& state)
{
    EndFlight(state);
    GlobData.ship_stamp.origin = ShownAt(state, *state.currentWorld);
    LoadScanRecords(state);
    state.generatorTable->generateOrbital(state, *state.currentWorld);
    LastActivity &= static_cast<ActivityWord>(~(ACTF_LOAD | ACTF_RESTART));

    if (PlanetIsLoaded()) {
        if (MayStayInSystem())
            PlanetOrbitMenu();
        FreePlanet();
    }
    if (MayStayInSystem())
        ResumeFlight(state);
    SetMenuSounds(kNoMenuSounds);
    state.orbiting = false;
}

} // namespace

void FrameSystem(SOLARSYS_STATE& state)
{
    if (InnerPlanet(state))
        state.sun.radius = FindRadius(state.sun.location);
    else
        SetZoom(state, FindRadius(GlobData.ip_location));
    PlaceBodies(state);
}

void BeginFlight(SOLARSYS_STATE& state)
{
    DrawMenuStateStrings({StatusMenu::Flight, MenuItem::Navigate}, Highlight::No);
    InitDisplayList();
    DoMissions(state);
    if (InnerPlanet(state)) {
        const ContextGuard context(SpaceContext);
        CheckIntersect(state);
    }
    state.flightShown = true;
    if (!PLRPlaying(CurrentMusic()) && !IsChoosingFirstGame())
        PlayMusic(SpaceMusic, Repeat::Yes);
}

void EndFlight(SOLARSYS_STATE& state)
{
    if (std::exchange(state.flightShown, false) && !GameActivity.has(ACTF_ABORT | ACTF_LOAD))
        SaveFlightPlace(state);
    FreeSystemView();
    StopMusic();
}

bool DoIpFlight(SOLARSYS_STATE& state)
{
    if (state.orbiting) {
        VisitWorld(state);
    } else if (Pulsed(MenuControl::Cancel) || LastActivity == ACTF_LOAD) {
        SolarSysMenu();
    } else {
        FlyFrame(state);
        SleepThreadUntil(NextTime);
        NextTime = GetTimeCounter() + kFlightFrame;
    }
    return !IsCalledAway() && !GameActivity.has(ACTF_GO_SOLAR_SYSTEM);
}

} // namespace ovn
