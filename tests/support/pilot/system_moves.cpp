/*
 * Flies the flagship through a star system by holding keys, or puts it somewhere directly.
 * SteerUntil does the flying for Approach, FlyTo, LeaveInnerView and FlyOutOfSystem, which differ
 * in their goal and in what counts as arrival. It asks for the goal again on each pass, as worlds
 * and ship may have moved. TryJumpTo flies nothing: it changes the game's globals in code handed
 * to the pilot, and raises the load flag to make the game act on them.
 */
#include "support/pilot/system_moves.h"

#include "game/battle/angles.h"
#include "game/battle/velocity.h"
#include "game/planets/solar_system.h"
#include "game/planets/system_layout.h"
#include "game/planets/system_view.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "support/pilot/held_key.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace ovn {
namespace {

constexpr auto kLongestFlight = 10min;

// A flagship with many thrusters flies past a world between two frames; one without them is caught.
constexpr int kSpeedThatStops = 40;
constexpr int kNear = 80;      ///< Pixels of the window.
constexpr int kThrustStep = 8; ///< The speed one thrust adds.

// In an inner view these are the moons, and the planet itself at the centre; in the outer view,
// the planets.
std::vector<POINT> WorldsInWindow()
{
    SOLARSYS_STATE& state = *pSolarSysState;
    std::vector<POINT> places;
    for (const PLANET_DESC& world : InnerPlanet(state) ? ShownMoons(state) : PlanetsOf(state))
        places.push_back(world.image.origin);
    if (InnerPlanet(state))
        places.push_back(kSpaceCenter);
    return places;
}

/// The facing nearest to the goal's that does not run into another world before it.
int CourseTo(POINT goal)
{
    constexpr int kClearance = 12;
    const POINT ship = GlobData.ship_stamp.origin;
    // Looks at the point that the ship would reach on this facing after flying as far as the world
    // is away. The way is blocked if that point is within the clearance. The goal itself, and
    // worlds no nearer than the goal, do not count.
    const auto isClear = [&](int facing) {
        return std::ranges::none_of(WorldsInWindow(), [&](POINT world) {
            const int distance = Length(world - ship);
            return world != goal && distance < Length(goal - ship) &&
                   Length(ship + Ahead(facing, distance) - world) < kClearance;
        });
    };
    const int direct = FacingOf(goal - ship);
    // Tries the direct way, then ever wider swerves to either side. The sum may leave the range of
    // facings, as 0 and -1 give -1; SteerUntil normalizes the turn it derives. If all nine are
    // blocked, the direct way is taken.
    for (const int swerve : {0, 1, -1, 2, -2, 3, -3, 4, -4}) {
        if (isClear(direct + swerve))
            return direct + swerve;
    }
    return direct;
}

/// Beyond the edge of the window, straight out from its middle.
POINT WayOut()
{
    // A screen's width from the centre along the line through the ship, so the goal turns with the
    // ship and is not reached inside the window.
    return kSpaceCenter + Polar(ARCTAN(GlobData.ship_stamp.origin - kSpaceCenter), kScreenWidth);
}

// Corrects the velocity rather than just pointing at the goal, since the ship keeps drifting.
// Gives up when the flight is interrupted or the time is over.
bool SteerUntil(Pilot& pilot, const std::function<bool()>& arrived,
                const std::function<POINT()>& goal)
{
    HeldKey left(pilot, FlightControl::Left);
    HeldKey right(pilot, FlightControl::Right);
    HeldKey thrust(pilot, FlightControl::Up);
    const auto deadline = pilot.now() + kLongestFlight;
    while (!arrived() && IsFlyingInSystem() && pilot.now() < deadline) {
        // The way it should go: flat out, until it is near enough to be caught by the goal.
        const POINT to = goal();
        const int course = CourseTo(to);
        const int maxSpeed = pSolarSysState->maxSpeed;
        const int speed = Length(to - GlobData.ship_stamp.origin) > kNear
                              ? maxSpeed
                              : std::min(maxSpeed, kSpeedThatStops);
        // The change of velocity still needed. If (40, 0) is wanted and the ship moves at (0, 40),
        // this is (40, -40), which cancels the drift as well as gaining speed.
        const POINT amiss =
            Polar(FacingToAngle(course), speed) - GetCurrentVelocityComponents(GlobData.velocity);
        // A difference smaller than one thrust cannot be improved by thrusting, so the ship just
        // turns to its course.
        const bool onCourse = Length(amiss) < kThrustStep;
        const int turn = NormalizeFacing((onCourse ? course : FacingOf(amiss)) -
                                         GetFrameIndex(GlobData.ship_stamp.frame));
        // Normalized turns below kFacingAft are shorter to the right, the others to the left.
        right.set(turn != 0 && turn < kFacingAft);
        left.set(turn >= kFacingAft);
        // Thrusts when the nose is within one facing of the needed change; otherwise it would add
        // speed in a wrong direction.
        thrust.set(!onCourse && FacingWithin(turn, 0, 1));
        if (pilot.waitUntil(arrived, 33ms))
            break;
    }
    return arrived();
}

} // namespace

void StartNewGame(Pilot& pilot)
{
    pilot.choose(MainMenuItem::NewGame);
    // Up to ten times, waits three seconds for flight and then cancels whatever is still showing.
    for (int tries = 0; tries < 10 && !pilot.waitUntil(IsFlyingInSystem, 3s); ++tries)
        pilot.tap(kCancel);
    ASSERT_TRUE(IsFlyingInSystem());
    pilot.wait(1s);
}

bool IsFlyingInSystem()
{
    // The first test comes first so that the state is read only while the player is in a system.
    return playerInSolarSystem() && pSolarSysState->flightShown && !playerInPlanetOrbit();
}

bool Approach(Pilot& pilot, int planet)
{
    // Views are numbered one above the planets, so planet 0 has view 1. From another planet's
    // inner view the ship must first fly out, and then heads for the planet.
    return SteerUntil(
        pilot, [&] { return IsFlyingInSystem() && ShownView(*pSolarSysState) == planet + 1; },
        [&] {
            return playerInInnerSystem() ? WayOut() : pSolarSysState->planets[planet].image.origin;
        });
}

bool FlyTo(Pilot& pilot, WorldPlace place)
{
    const auto isThere = [&] {
        return playerInPlanetOrbit() && place.holds(*pSolarSysState, *pSolarSysState->currentWorld);
    };
    const auto goal = [&] {
        return place.moon ? pSolarSysState->moons[*place.moon].image.origin : kSpaceCenter;
    };
    // It may overshoot, and drift out of the inner view.
    const auto isThereOrOut = [&] { return isThere() || !playerInInnerSystem(); };
    // After an overshoot Approach brings the ship back into the inner view, or returns at once if
    // it is still there. The loop ends on arrival, or when either flight fails.
    while (!isThere() && Approach(pilot, place.planet) && SteerUntil(pilot, isThereOrOut, goal)) {
    }
    return isThere();
}

bool LeaveInnerView(Pilot& pilot)
{
    return SteerUntil(
        pilot, [] { return IsFlyingInSystem() && !playerInInnerSystem(); }, WayOut);
}

bool FlyOutOfSystem(Pilot& pilot)
{
    return SteerUntil(
        pilot, [] { return GameActivity.has(ACTF_GO_SOLAR_SYSTEM); }, WayOut);
}

void LeaveOrbit(Pilot& pilot)
{
    pilot.tap({kUp, kSelect});
    ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
}

void JumpTo(Pilot& pilot, const STAR_DESC& star, std::optional<WorldPlace> orbit)
{
    ASSERT_TRUE(TryJumpTo(pilot, star, orbit));
}

bool TryJumpTo(Pilot& pilot, const STAR_DESC& star, std::optional<WorldPlace> orbit)
{
    constexpr auto kReach = 10s;
    // Sets up what a loaded game would bring, and raises the load flag last, when the star,
    // velocity and next activity are in place.
    const bool jumps = pilot.tryRun(
        [&] {
            CurStarDescPtr = &star;
            GlobData.ship_facing = 0;
            GlobData.velocity = {};
            NextActivity = ACT_SOLAR_SYSTEM | ACTF_GO_SOLAR_SYSTEM;
            GameActivity.raise(ACTF_LOAD);
        },
        kReach);
    if (!jumps)
        return false;
    pilot.tap(kSelect); // Some menus only look for a load once an item is chosen.
    pilot.wait(2s);
    if (!IsFlyingInSystem())
        return false;
    if (!orbit)
        return true;
    const bool orbits = pilot.tryRun(
        [&] {
            SOLARSYS_STATE& state = *pSolarSysState;
            // The order matters: the sun's place belongs to the planet whose inner system is
            // loaded next, the bodies are placed after that, and a moon can be picked only once
            // the moons are loaded.
            state.sun.location = planetOuterLocation(orbit->planet);
            LoadInnerSystem(state, state.planets[orbit->planet]);
            PlaceBodies(state);
            if (orbit->moon)
                state.currentWorld = &state.moons[*orbit->moon];
            state.orbiting = true;
        },
        kReach);
    pilot.wait(5s);
    return orbits;
}

const STAR_DESC& StarOf(SpecialSystem system)
{
    // The system must be in the star map, as the result of the search is used directly.
    return *std::ranges::find(starmap_array, system, &STAR_DESC::index);
}

} // namespace ovn
