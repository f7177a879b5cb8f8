/*
 * Flies the flagship about star systems with the pilot's keys and reads the outcome from the
 * game's shared state, mainly pSolarSysState, GlobData and GameActivity. Most steps depend on the
 * place reached before, so the moves that bring the ship there are asserted and a failed one ends
 * the test. The cases cover zooming in on worlds, entering and leaving orbit, meeting the drone at
 * Earth, quitting during an approach, and saving in one place and loading from another. The last
 * case restarts the program and loads from the main menu.
 */
#include "game/adventure/universe.h"
#include "game/battle/angles.h"
#include "game/battle/space.h"
#include "game/comm/dialogue.h"
#include "game/planets/orbit.h"
#include "game/planets/solar_system.h"
#include "game/planets/system_layout.h"
#include "game/planets/system_view.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "support/pilot/system_moves.h"
#include "support/save_moves.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

// Each test of this fixture gets a fresh pilot with a new game under way, so pSolarSysState can be
// read from its first line.
struct StarSystem : testing::Test {
    Pilot pilot;

    void SetUp() override { StartNewGame(pilot); }
};

TEST_F(StarSystem, IsFlownByKeysIntoOrbitAndOutAgain)
{
    // The sun's radius doubles as the zoom level: it equals kWidestZoom in the outermost view and
    // is smaller once the ship is near a world.
    EXPECT_EQ(pSolarSysState->sun.radius, kWidestZoom);
    pilot.screenshot("system-arrival");

    ASSERT_TRUE(Approach(pilot, kJupiter));
    EXPECT_LT(pSolarSysState->sun.radius, kWidestZoom);
    EXPECT_EQ(GetPlanetOrMoonName(), "Jupiter");
    pilot.wait(1s);
    pilot.screenshot("system-jupiter");

    // Moons are counted from zero, so 2 is the third one, Ganymede.
    ASSERT_TRUE(FlyTo(pilot, {kJupiter, 2}));
    pilot.wait(5s);
    EXPECT_EQ(GetPlanetOrMoonName(), "Ganymede");
    LeaveOrbit(pilot);
    // The ship comes out close to the moon it has left, so it is given time in which a renewed
    // capture would show.
    pilot.wait(5s);
    EXPECT_TRUE(IsFlyingInSystem()) << "It fell back into orbit.";

    ASSERT_TRUE(FlyOutOfSystem(pilot));
    ASSERT_TRUE(pilot.waitUntil([] { return GameActivity.is(ACT_HYPERSPACE); }));
    EXPECT_EQ(LogToUniverse({GlobData.sis.log_x, GlobData.sis.log_y}), kHomeStar);
}

TEST_F(StarSystem, AFlagshipLeftOverANeighboursMiddleTurnsThereUntilItFliesClear)
{
    // In the widest view of this star, the seventh world lies over the middle of the eighth.
    constexpr int kSeventh = 6;
    // World numbers start at zero here, while ShownView returns the number plus one and keeps 0
    // for the view of the whole system.
    constexpr int kEighth = 7;
    JumpTo(pilot, starmap_array[474]);
    ASSERT_TRUE(Approach(pilot, kSeventh));
    ASSERT_TRUE(LeaveInnerView(pilot));
    EXPECT_EQ(pSolarSysState->sun.radius, kWidestZoom);

    // With only the turn key held, the ship stays where it came out, on top of the eighth world,
    // and must not be drawn in.
    pilot.hold(FlightKey{FlightControl::Left}, 8s);
    EXPECT_EQ(ShownView(*pSolarSysState), 0) << "It fell into its neighbour.";
    // The neighbour must not be shut off for good: it can be entered once the ship has flown clear
    // and comes back.
    EXPECT_TRUE(Approach(pilot, kEighth));
}

TEST_F(StarSystem, TheDroneWaitsAtEarthThenServesItsNoticeAndLeaves)
{
    pilot.wait(20s);
    const IP_GROUP* drone = GlobData.ip_group_q.head;
    ASSERT_TRUE(drone);
    EXPECT_EQ(drone->system_location, kEarth + 1);
    // The drone keeps its distance from the middle of the view, about 2400 units with 60 to spare
    // either way.
    EXPECT_NEAR(Length(drone->location), 2400, 60);

    ASSERT_TRUE(Approach(pilot, kEarth));
    pilot.wait(1s);
    pilot.screenshot("system-earth");
    ASSERT_TRUE(pilot.waitUntil([] { return GameActivity.has(ACTF_GO_ENCOUNTER); }));
    // The flag is first seen raised and then lowered, which frames the whole encounter. The long
    // limit leaves time for the talk to play out.
    ASSERT_TRUE(pilot.waitUntil(
        [] { return IsFlyingInSystem() && !GameActivity.has(ACTF_GO_ENCOUNTER); }, 10min));
    EXPECT_EQ(ShownView(*pSolarSysState), kEarth + 1);
    EXPECT_TRUE(pilot.waitUntil([] { return !GlobData.ip_group_q.head->in_system; }));

    ASSERT_TRUE(FlyTo(pilot, kDoorstep));
    ASSERT_TRUE(pilot.waitUntil(Dialogue::isRunning));
    EXPECT_EQ(EncounterFlags, kMetAtStarbase);
}

TEST_F(StarSystem, AnOrbitIsFreedWhenTheGameIsLeftDuringTheApproach)
{
    ASSERT_TRUE(FlyTo(pilot, {kUranus}));
    // The abort has to fall between the loading of the planet and the arrival, so the test waits
    // for the data to be there before raising it.
    ASSERT_TRUE(pilot.waitUntil(PlanetIsLoaded));
    GameActivity.raise(ACTF_ABORT);
    ASSERT_TRUE(pilot.waitUntil([] { return !playerInSolarSystem(); }));
    EXPECT_FALSE(PlanetIsLoaded());
}

TEST_F(StarSystem, AnUnknownTypeOfBattlePlanetIsDrawnAsTheFirst)
{
    // No such type exists, and a planet picture must be loaded all the same. It is freed again
    // below because the test took it out itself.
    pilot.run([] { load_gravity_well(127); });
    EXPECT_TRUE(Space.planet);
    pilot.run(free_gravity_well);
}

// Gathers what a saved game must restore exactly: the star, the view, whether the ship is in orbit
// and which way its picture faces. The ship's position is left out, since it is compared with a
// tolerance.
auto Whereabouts()
{
    return std::tuple(CurStarDescPtr, ShownView(*pSolarSysState), playerInPlanetOrbit(),
                      GetFrameIndex(GlobData.ship_stamp.frame));
}

TEST_F(StarSystem, ASavedGameGoesOnFromEachKindOfPlace)
{
    const auto openGameMenu = [&] {
        // In flight a cancel is needed to reach the menu; in orbit the menu is already open.
        if (!playerInPlanetOrbit())
            pilot.tap(kCancel);
        pilot.tap({kUp, kUp, kSelect});
    };
    const auto saveAndLoadElsewhere = [&] {
        // The ship is stopped so that it does not drift between the noting of its place and the
        // save.
        GlobData.velocity = {};
        pilot.wait(5s);
        const auto saved = Whereabouts();
        const POINT savedAt = GlobData.ship_stamp.origin;
        openGameMenu();
        PickSlot(pilot);
        // Moving to another star first makes sure that a load which did nothing would be noticed.
        JumpTo(pilot, StarOf(SpecialSystem::Trap));
        openGameMenu();
        pilot.tap(kDown);
        PickSlot(pilot);
        pilot.wait(5s);
        EXPECT_EQ(Whereabouts(), saved);
        // The position may come back one unit off, unlike the values above.
        EXPECT_LE(Length(GlobData.ship_stamp.origin - savedAt), 1);
    };

    pilot.hold(FlightKey{FlightControl::Up}, 8s);
    saveAndLoadElsewhere();
    ASSERT_TRUE(Approach(pilot, kSaturn));
    saveAndLoadElsewhere();
    ASSERT_TRUE(FlyTo(pilot, {kSaturn, 0}));
    saveAndLoadElsewhere();
    EXPECT_EQ(GetPlanetOrMoonName(), "Titan");
    // The orbit now comes from a loaded game, and it must still be possible to leave it and fly
    // on.
    LeaveOrbit(pilot);
    EXPECT_TRUE(Approach(pilot, kNeptune));
}

TEST(StarSystemBackdrop, AGameIsLoadedFromTheMainMenuAfterARestart)
{
    const TemporaryDirectory config;
    // The fixture is not used, since this test needs its first pilot in another process and a
    // second one over the same directory.
    InOwnProcess([&] {
        Pilot pilot({.configDir = &config});
        StartNewGame(pilot);
        ASSERT_TRUE(Approach(pilot, kSaturn));
        pilot.wait(1s);
        pilot.tap({kCancel, kUp, kUp, kSelect});
        PickSlot(pilot);
    });
    Pilot pilot({.configDir = &config});
    pilot.choose(MainMenuItem::LoadGame);
    pilot.wait(2s);
    pilot.screenshot("system-load");
    pilot.tap(kSelect);
    pilot.wait(3s);
    ASSERT_TRUE(IsFlyingInSystem());
    EXPECT_EQ(GetPlanetOrMoonName(), "Saturn");
    EXPECT_TRUE(FlyTo(pilot, {kSaturn}));
}

} // namespace
} // namespace ovn
