/*
 * Flies the flagship through hyperspace and quasispace, and fights what it meets there, by sending
 * keys to a running game and watching its globals. Most tests start a quiet game, jump to a chosen
 * point, and place fleets or portals at small offsets from it, so that a meeting comes soon. They
 * then wait for a condition with `waitUntil`, and check position, fuel, fleets and salvage. The
 * saved-flight tests split this across two runs, where only the configuration directory passes
 * from one to the other.
 */
#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/encounter.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/game_structures.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/hyperspace/passages.h"
#include "game/adventure/hyperspace/scenery.h"
#include "game/adventure/star_lookup.h"
#include "game/adventure/star_map/chart.h"
#include "game/adventure/star_map/map_view.h"
#include "game/adventure/star_map/sphere_changes.h"
#include "game/battle/allies.h"
#include "game/battle/battle.h"
#include "game/battle/ship.h"
#include "game/battle/starship.h"
#include "game/battle/weapons.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "support/pilot/encounter_moves.h"
#include "support/pilot/hyperspace_moves.h"
#include "support/pilot/system_moves.h"
#include "support/save_moves.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

// A common starting point. Fleets are placed by their offset from it, which sets how long they
// take to arrive: 20 units for a prompt alert, 60 for time to save first.
constexpr POINT kEmptySpace = {2000, 1200};

class Hyperspace : public testing::Test {
protected:
    Hyperspace() { StartQuietGame(pilot); }

    Pilot pilot;
};

TEST_F(Hyperspace, TheAutopilotPassesOtherStarsAndEntersItsOwn)
{
    ASSERT_TRUE(FlyOutOfSystem(pilot));
    ASSERT_TRUE(pilot.waitUntil(IsFlyingInHyperspace));
    pilot.wait(2s);
    pilot.screenshot("hyperspace-home");
    // Checked again after two seconds, since the flagship comes out right beside a star that could
    // draw it back in.
    ASSERT_TRUE(IsFlyingInHyperspace()) << "It fell back into the star that it left.";

    // From the far side of the home star, straight through it.
    const STAR_DESC* goal = FindStar(nullptr, kHomeStar, 300, 300);
    // If the home star itself were found, the offset below would be zero and the flight would test
    // nothing.
    ASSERT_NE(goal->position(), kHomeStar);
    // A quarter of the way out on the opposite side. For a goal at (200, -100) from home, the
    // start is at (-50, 25), so the straight course runs through home and is 1.25 times as long.
    const POINT start = kHomeStar - (goal->position() - kHomeStar) / 4;
    JumpIntoHyperspace(pilot, start);
    const int distance = Length(goal->position() - start);
    // Signed, so that the difference taken at the end cannot wrap round.
    const int fuel = static_cast<int>(GlobData.sis.fuel);
    SetCourse(pilot, *goal);
    ASSERT_EQ(GlobData.autopilot, goal->position());

    // Proves that the course really crosses the home star, within two units, while the ship is
    // still in flight.
    ASSERT_TRUE(pilot.waitUntil([] { return IsWithin(FlagshipPosition(), kHomeStar, {2, 2}); }));
    pilot.screenshot("hyperspace-autopilot");
    // Counts the frames until the date changes. It starts wherever the day happens to be, so its
    // first result covers only part of a day.
    const auto framesToNextDay = [&] {
        const std::uint32_t first = battleFrameCount;
        const GameDate today = GlobData.clock.date;
        EXPECT_TRUE(pilot.waitUntil([&] { return GlobData.clock.date != today; }));
        return battleFrameCount - first;
    };
    // Thrown away: it merely brings the count to the start of a day, so that the next call
    // measures a whole one.
    framesToNextDay();
    EXPECT_EQ(framesToNextDay(), 120u);

    ASSERT_TRUE(AwaitEndOfFlight(pilot));
    ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
    EXPECT_EQ(CurStarDescPtr, goal);
    // One unit of distance burns about one unit of fuel, with 6 allowed for not stopping exactly
    // on the star.
    EXPECT_NEAR(fuel - static_cast<int>(GlobData.sis.fuel), distance, 6);
}

TEST_F(Hyperspace, TheFlagshipStopsAtTheEdgeAndWhenItsFuelRunsOut)
{
    JumpIntoHyperspace(pilot, {5000, kMaxUniverse - 20});
    pilot.hold(FlightKey{FlightControl::Up}, 10s);
    // The logged y runs the other way from the universe's: it is 0 at the top edge, where y is
    // `kMaxUniverse`.
    EXPECT_EQ(GlobData.sis.log_y, 0);
    // The key was held for ten seconds, but only the 20 units up to the edge were paid for.
    // Pushing against the edge burns nothing.
    EXPECT_NEAR(kFullTank - GlobData.sis.fuel, 20, 1);

    JumpIntoHyperspace(pilot, kEmptySpace);
    GlobData.sis.fuel = 10;
    pilot.hold(FlightKey{FlightControl::Up}, 20s);
    EXPECT_EQ(GlobData.sis.fuel, 0u);
    // Ten units of fuel carry the ship less than 25, although the key stays down for twenty
    // seconds.
    EXPECT_LT(Length(FlagshipPosition() - kEmptySpace), 25);
}

TEST_F(Hyperspace, ThePocketDoorLeadsToQuasispaceAndItsExitsLeadBack)
{
    JumpIntoHyperspace(pilot, kEmptySpace);
    Story.pocketDoorAboard.set();
    OpenFromFlight(pilot, MenuItem::Devices);
    pilot.tap(kSelect);
    // Catches the portal while it is still opening, for the picture. Once the flagship is through,
    // the counter must be back at 0.
    ASSERT_TRUE(pilot.waitUntil([] { return GS_SPAWNED_PORTAL == 10; }));
    pilot.screenshot("hyperspace-pocket-door");
    ASSERT_TRUE(pilot.waitUntil([] { return InQuasispace() && IsFlyingInHyperspace(); }));
    EXPECT_EQ(FlagshipPosition(), kPortalInQuasispace);
    EXPECT_TRUE(GS_SPAWNED_PORTAL == 0);

    constexpr int kExit = 6;
    const POINT door = QuasispaceStars()[kExit].position();
    SetCourse(pilot, door);
    ASSERT_EQ(GlobData.autopilot, door);
    // Stops just short of the exit, so the picture is still of quasispace.
    ASSERT_TRUE(pilot.waitUntil([=] { return IsWithin(FlagshipPosition(), door, {15, 15}); }));
    pilot.screenshot("quasispace");
    ASSERT_TRUE(pilot.waitUntil([] { return !InQuasispace() && IsFlyingInHyperspace(); }));
    EXPECT_EQ(FlagshipPosition(), (POINT{50, 1647}));
    // An exact figure for the whole trip: opening the door, crossing quasispace and coming out
    // take 1000 together.
    EXPECT_EQ(GlobData.sis.fuel, kFullTank - 1000u);
}

TEST_F(Hyperspace, TheMonthlyPortalMustBeLeftBeforeItIsUsedAgain)
{
    JumpIntoHyperspace(pilot, kPortalInHyperspace - POINT{0, 20});
    GS_PORTAL_OPEN.set();
    GlobData.autopilot = kPortalInHyperspace;
    ASSERT_TRUE(pilot.waitUntil([] { return InQuasispace() && IsFlyingInHyperspace(); }));
    pilot.wait(2s);
    // After two seconds the ship is still on the portal it came by and has not been sent back. The
    // state remembers that it has yet to leave.
    EXPECT_TRUE(GS_QUASI_STATE == QuasiState::QuasispaceInPortal);

    pilot.hold(FlightKey{FlightControl::Up}, 3s);
    // Flying clear changes the state, and only then does the return course lead out again.
    EXPECT_TRUE(GS_QUASI_STATE == QuasiState::Quasispace);
    SetCourse(pilot, kPortalInQuasispace);
    ASSERT_TRUE(pilot.waitUntil([] { return !InQuasispace() && IsFlyingInHyperspace(); }));
    EXPECT_EQ(FlagshipPosition(), kPortalInHyperspace);
}

TEST_F(Hyperspace, AMeetingInTheMonthlyPortalNeitherBarsItNorSendsTheFlagshipBack)
{
    GS_PORTAL_OPEN.set();
    RemoveEscorts(Race::Earthling);
    // The fleet appears 16 units from the portal and is fought there. An `ASSERT` inside a lambda
    // leaves just the lambda, so the callers wrap it in `ASSERT_NO_FATAL_FAILURE` to stop the test
    // as well.
    const auto meetInThePortal = [&] {
        SendFleet(Race::Doved, kPortalInHyperspace + POINT{0, 16}, 1);
        AwaitRedAlert(pilot);
        pilot.tap({kDown, kSelect});
        DestroyShipOf(pilot, kAlienSide);
        ASSERT_TRUE(pilot.waitUntil(IsFlyingInHyperspace, 5min));
    };

    // Met on the way in: once the battle is won, the flagship goes on through.
    JumpIntoHyperspace(pilot, kPortalInHyperspace - POINT{0, 9});
    // Waits until the passage has begun but is not complete, so that the fleet interrupts it.
    ASSERT_TRUE(pilot.waitUntil([] { return GS_PORTAL_COUNTER == 9; }));
    ASSERT_NO_FATAL_FAILURE(meetInThePortal());
    EXPECT_TRUE(pilot.waitUntil([] { return InQuasispace() && IsFlyingInHyperspace(); }, 5s))
        << "It was kept in the portal.";

    // Met as it comes out: it stays out.
    GS_QUASI_STATE.set(QuasiState::Quasispace);
    JumpIntoHyperspace(pilot, kPortalInQuasispace - POINT{0, 20});
    GlobData.autopilot = kPortalInQuasispace;
    ASSERT_TRUE(pilot.waitUntil([] { return !InQuasispace() && IsFlyingInHyperspace(); }));
    ASSERT_NO_FATAL_FAILURE(meetInThePortal());
    pilot.wait(3s);
    // Three seconds on, it is still beside the portal in hyperspace: the battle has not made the
    // portal count as newly entered.
    EXPECT_TRUE(GS_QUASI_STATE == QuasiState::HyperspaceInPortal);
    EXPECT_TRUE(IsWithin(FlagshipPosition(), kPortalInHyperspace, {10, 10}));
}

TEST_F(Hyperspace, TheStarMapShowsTheNewsAndZoomsAndSearches)
{
    JumpIntoHyperspace(pilot, kHomeStar);
    for (const Race race : {Race::Zedere, Race::Kalvex, Race::Doved, Race::Zuz, Race::Rorar})
        RevealFleet(race);
    FLEET_INFO& movers = *FindFleet(Race::Zedere);
    // Moved and strengthened after being revealed, so what is known of this fleet is out of date.
    // Opening the map is what brings it up to date.
    movers.location += {2000, -500};
    movers.strength += 100;
    // The news plays as fast as it can be drawn, and is over by the time the map takes keys.
    OpenFromFlight(pilot, MenuItem::StarMap);
    pilot.screenshot("star-map-news");
    EXPECT_EQ(movers.known_location, movers.location);
    EXPECT_EQ(movers.known_strength, movers.strength);

    // The cursor leaves no trace, and a search that is given up leaves it where it was.
    constexpr RECT kAboveHome = {kSpaceWindow.x, kSpaceWindow.y, kSpaceWindow.width, 180};
    const Picture before = pilot.screen().part(kAboveHome);
    pilot.tap(SDLK_SLASH);
    pilot.type("s");
    pilot.tap(SDLK_TAB, 3);
    pilot.screenshot("star-map-search");
    pilot.tap(kCancel);
    EXPECT_TRUE(pilot.screen().part(kAboveHome) == before);
    pilot.tap(kSelect);
    // Select sets the course to wherever the cursor is. Home, where the flagship lies, shows that
    // the abandoned search did not move it.
    EXPECT_EQ(GlobData.autopilot, kHomeStar);

    pilot.hold(kUp, 1s);
    pilot.hold(kRight, 1s);
    pilot.tap(kSelect);
    pilot.screenshot("star-map");
    GlobData.sis.fuel = 1610 * kFuelScale;
    pilot.tap(SDLK_EQUALS, 2);
    pilot.screenshot("star-map-zoomed");
    pilot.tap(SDLK_EQUALS, 3);
    constexpr COLOR kInRange = {24, 24, 24};
    // After five steps of zoom, with this much fuel, the area within range must fill more than
    // half of the window.
    EXPECT_GT(pilot.screen().count(kInRange), kSpaceWindow.width * kSpaceWindow.height / 2);
    pilot.tap(kCancel);
    pilot.wait(10s);
    EXPECT_NE(FlagshipPosition(), kHomeStar);
}

TEST_F(Hyperspace, TheNewsLeavesTheMapAsItWouldBeDrawnAfresh)
{
    JumpIntoHyperspace(pilot, kHomeStar);
    for (const Race race : {Race::Zedere, Race::Kalvex, Race::Doved, Race::Zuz, Race::Rorar})
        RevealFleet(race);
    // This first opening uses up the news of the fleets just revealed, so the animation below has
    // just the two changes made there to show.
    OpenFromFlight(pilot, MenuItem::StarMap);

    // A sphere that leaves the map by its edge moves its label by as much; one that grows
    // crosses another's label.
    const auto drawAfresh = [] {
        const ContextGuard context(SpaceContext);
        DrawStarMap(MapView{}, {});
    };
    pilot.run([&] {
        FindFleet(Race::Kalvex)->location = {150, 5200};
        FindFleet(Race::Zuz)->strength += 300;
        AnimateSpheres(drawAfresh);
    });
    const Picture news = pilot.screen().part(kSpaceWindow);
    pilot.run(drawAfresh);
    EXPECT_TRUE(pilot.screen().part(kSpaceWindow) == news) << "the news left traces";
}

TEST_F(Hyperspace, AFleetIsFoughtWithEscortsAndSalvaged)
{
    JumpIntoHyperspace(pilot, kEmptySpace);
    AddEscorts(Race::Zedere, 4);
    SendFleet(Race::Doved, kEmptySpace + POINT{-300, 200}, 1);
    SendFleet(Race::Vidizir, kEmptySpace + POINT{60, 40}, 2);
    // The fleet sent last is waited for at the tail of the queue. It starts some 72 units away and
    // the Doved about 360, so it arrives first. By the alert it has moved to the head.
    ASSERT_TRUE(pilot.waitUntil([] {
        return IsWithin(GlobData.encounter_q.tail->location, kEmptySpace, {15, 15});
    }));
    pilot.screenshot("hyperspace-fleet");
    AwaitRedAlert(pilot);
    EXPECT_EQ(GlobData.encounter_q.head->race, Race::Vidizir);
    pilot.screenshot("red-alert");

    pilot.tap({kDown, kSelect});
    pilot.wait(2s);
    pilot.tap({kLeft, kDown, kSelect}); // An empty bay.
    EXPECT_FALSE(IsFighting(kPlayerSide));
    pilot.tap({kUp, kSelect});
    DestroyShipOf(pilot, kPlayerSide);
    pilot.wait(15s);
    pilot.tap(kRight);
    pilot.screenshot("pick-ship");
    pilot.tap(kSelect);
    DestroyShipOf(pilot, kAlienSide);
    DestroyShipOf(pilot, kAlienSide);

    // Both Vidizir ships were destroyed, which makes 125 for each.
    ASSERT_TRUE(pilot.waitUntil([] { return GlobData.sis.resource_units == 250; }));
    pilot.wait(2s);
    pilot.screenshot("salvage");
    ASSERT_TRUE(pilot.waitUntil(IsFlyingInHyperspace));
    pilot.screenshot("hyperspace-after-battle");
    EXPECT_EQ(GlobData.sis.resource_units, 250u);
    // Counted after one ship of the player's side was lost.
    EXPECT_EQ(CountLinks(GlobData.escort_q), 4);
    // The beaten fleet has left the queue, while the Doved, not yet met, are still on their way.
    ASSERT_EQ(CountLinks(GlobData.encounter_q), 1);
    EXPECT_EQ(GlobData.encounter_q.head->race, Race::Doved);
}

TEST_F(Hyperspace, EscapingCostsFuelAndTheFleetComesAgain)
{
    JumpIntoHyperspace(pilot, kEmptySpace);
    // With no escorts to send, it is the flagship that fights and so the flagship that escapes.
    RemoveEscorts(Race::Earthling);
    SendFleet(Race::Doved, kEmptySpace + POINT{20, 0}, 3);
    AwaitRedAlert(pilot);
    const std::uint32_t fuel = GlobData.sis.fuel;
    pilot.tap({kDown, kSelect});
    ASSERT_TRUE(pilot.waitUntil([] { return IsFighting(kPlayerSide); }));
    pilot.tap(FlightKey{FlightControl::Escape});

    ASSERT_TRUE(pilot.waitUntil(IsFlyingInHyperspace));
    // Fleeing costs exactly 500 and earns no salvage.
    EXPECT_EQ(GlobData.sis.fuel, fuel - 500);
    EXPECT_EQ(GlobData.sis.resource_units, 0u);
    pilot.wait(2s);
    EXPECT_TRUE(IsFlyingInHyperspace()) << "There must be time to get away.";
    AwaitRedAlert(pilot);
    // The same three ships return, so a fleet that was escaped from keeps its strength.
    EXPECT_EQ(CountLinks(GlobData.npc_ship_q), 3);
}

TEST_F(Hyperspace, TheComputerCanFightTheFlagshipAndHandsItBack)
{
    JumpIntoHyperspace(pilot, kEmptySpace);
    RemoveEscorts(Race::Earthling);
    auto& modules = GlobData.sis.module_slots;
    // The fill comes first because the lines after it overwrite slots 11 to 15. Slots 0 to 3 keep
    // what the new game put there.
    std::fill(modules.begin() + 4, modules.end(), MOD_REGENERATOR);
    modules[12] = MOD_TRACKER;
    modules[11] = MOD_POINT_DEFENSE;
    modules[13] = modules[14] = modules[15] = MOD_WEAPON_3;
    GlobData.options.computer_pilot = true;
    SendFleet(Race::Doved, kEmptySpace + POINT{20, 0}, 1);
    AwaitRedAlert(pilot);
    pilot.tap({kDown, kSelect});

    ASSERT_TRUE(pilot.waitUntil(IsFlyingInHyperspace, 5min));
    EXPECT_EQ(GlobData.sis.resource_units, 700u / 8);
    const POINT before = FlagshipPosition();
    pilot.hold(FlightKey{FlightControl::Up}, 2s);
    // The computer flew the battle, but afterwards the player's key must steer again. Up increases
    // y.
    EXPECT_GT(FlagshipPosition().y, before.y);
}

TEST(FinalBattle, CannotBeOpenedWithAnAttack)
{
    Pilot pilot;
    pilot.launch([] {
        InitGameStructures();
        InitGameClock();
        SetPlayerInputAll();
        DrawSISFrame();
        GameActivity.set(ACT_FINAL_BATTLE);
        // Leaves the flagship alone on its side. The alien side is built before the encounter is
        // opened and the player's only after it, just ahead of the battle.
        RemoveEscorts(Race::Earthling);
        CloneShipFragment(Race::Drone, GlobData.npc_ship_q);
        BuildBattle(kAlienSide);
        // The keys tapped below open an attack at other alerts. Here they must come back as a
        // choice to talk.
        EXPECT_EQ(InitEncounter(), EncounterChoice::Talk);
        BuildBattle(kPlayerSide);
        EncounterBattle();
    });
    pilot.wait(5s);
    pilot.screenshot("final-alert");
    pilot.tap({kDown, kSelect});
    pilot.wait(8s);
    pilot.screenshot("final-battle");
    // The opponent is a VaZuder, although the ship queued above was cloned from the Drone.
    EXPECT_TRUE(BelongsTo(*race_q[kAlienSide].head->ship_element, Species::VaZuder));
}

/// Saves in one run of the program, and hands `check` the next once it has loaded that game.
void SaveAndRestart(void (*openGameMenu)(Pilot&), void (*check)(Pilot&))
{
    // Declared ahead of both pilots, because each of them uses it and it must outlast them.
    const TemporaryDirectory home;
    InOwnProcess([&] {
        Pilot pilot({.configDir = &home});
        StartQuietGame(pilot);
        JumpIntoHyperspace(pilot, kEmptySpace);
        openGameMenu(pilot);
        PickSlot(pilot);
    });
    Pilot pilot({.configDir = &home});
    pilot.choose(MainMenuItem::LoadGame);
    pilot.wait(2s);
    pilot.tap(kSelect);
    pilot.wait(2s);
    check(pilot);
}

TEST(SavedFlight, AFleetThatWasNearCatchesUpAndLoadingFromItsAlertStartsNoBattle)
{
    SaveAndRestart(
        [](Pilot& pilot) {
            SendFleet(Race::Doved, kEmptySpace + POINT{60, 0}, 4);
            OpenFromFlight(pilot, MenuItem::GameMenu);
        },
        [](Pilot& pilot) {
            ASSERT_TRUE(IsFlyingInHyperspace());
            pilot.screenshot("hyperspace-loaded");
            EXPECT_EQ(FlagshipPosition(), kEmptySpace);
            AwaitRedAlert(pilot);
            // The fleet was still 60 units off when the game was saved, yet all four ships arrive
            // after the load.
            EXPECT_EQ(CountLinks(GlobData.npc_ship_q), 4);

            // From the alert, this goes to the game menu and down to loading. The flight that is
            // loaded must replace the alert without leaving its battle pending.
            pilot.tap({kUp, kSelect, kDown});
            PickSlot(pilot);
            EXPECT_TRUE(IsFlyingInHyperspace());
            EXPECT_FALSE(GS_BATTLE_FOLLOWS);
        });
}

TEST(SavedFlight, QuasispaceIsFlownOn)
{
    SaveAndRestart(
        [](Pilot& pilot) {
            // Set before the jump, so that the position is taken in quasispace and saved with it.
            GS_QUASI_STATE.set(QuasiState::Quasispace);
            JumpIntoHyperspace(pilot, kVideziHome - POINT{0, 20});
            OpenFromFlight(pilot, MenuItem::GameMenu);
        },
        [](Pilot& pilot) {
            ASSERT_TRUE(IsFlyingInHyperspace() && InQuasispace());
            pilot.screenshot("quasispace-videzi");
            SetCourse(pilot, kVideziHome);
            ASSERT_TRUE(AwaitEndOfFlight(pilot));
            EXPECT_TRUE(InQuasispace());
            // Their strength is known only after a meeting, so it tells that the flight ended in
            // one and not merely in a stop.
            EXPECT_NE(KnownFleetStrength(Race::Videzi), 0) << "They were not met.";
        });
}

TEST(SavedFlight, ARedAlertIsShownAgain)
{
    SaveAndRestart(
        [](Pilot& pilot) {
            SendFleet(Race::Doved, kEmptySpace + POINT{20, 0}, 4);
            AwaitRedAlert(pilot);
            // Opens the game menu from the alert itself, so the game is saved with the encounter
            // already begun.
            pilot.tap({kUp, kSelect});
        },
        [](Pilot& pilot) {
            pilot.wait(5s);
            EXPECT_EQ(CountLinks(GlobData.npc_ship_q), 4);
            // The restored alert must also still work: attack is chosen, then a ship, and the
            // aliens come out to fight.
            pilot.tap({kDown, kSelect});
            pilot.wait(2s);
            pilot.tap(kSelect);
            EXPECT_TRUE(pilot.waitUntil([] { return IsFighting(kAlienSide); }));
        });
}

} // namespace
} // namespace ovn
