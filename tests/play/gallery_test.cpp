// Every screen of the game, in both looks, saved as screenshots/gallery-LOOK-NN-SCREEN.png to be
// looked at. Each step must reach its screen, and show something new there.

#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/calendar/story_events.h"
#include "game/adventure/encounter.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/game_structures.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/saves/saved_games.h"
#include "game/adventure/starbase/starbase.h"
#include "game/adventure/universe.h"
#include "game/battle/allies.h"
#include "game/battle/battle.h"
#include "game/battle/element.h"
#include "game/battle/weapons.h"
#include "game/comm/communication.h"
#include "game/fleetmelee/netplay/battle_link.h"
#include "game/planets/lander/landing.h"
#include "game/planets/orbit/orbit_view.h"
#include "game/shell/credits.h"
#include "game/shell/options.h"
#include "game/shell/sequences.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "support/pilot/conversation_moves.h"
#include "support/pilot/encounter_moves.h"
#include "support/pilot/hyperspace_moves.h"
#include "support/pilot/lander_moves.h"
#include "support/pilot/melee_moves.h"
#include "support/pilot/system_moves.h"
#include "support/starbase_moves.h"
#include "support/unseen_adventure.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace ovn {
namespace {

constexpr POINT kEmptySpace = {2000, 1200};
/// Where the slide shows put their words.
constexpr RECT kCaption = {0, 168, 320, 72};

std::string NameOf(Style style)
{
    return style == Style::Pc ? "pc" : "3do";
}

/// The game in the look that is the parameter, with the screenshots numbered from a first number.
class Gallery : public testing::TestWithParam<Style> {
protected:
    // Starts the game with all six style options set to the look under test, and checks two of
    // them to be sure that the arguments arrived. It has to come first in a test, as the other
    // helpers use the pilot it creates. The first numbers are spaced so that the tests'
    // screenshots don't overlap.
    Pilot& start(int firstNumber, PilotOptions options = {})
    {
        number_ = firstNumber;
        for (const char* option : {"menu", "font", "cscan", "shield", "scroll", "intro"})
            options.arguments.push_back("--" + std::string(option) + "=" + NameOf(GetParam()));
        Pilot& pilot = pilot_.emplace(options);
        EXPECT_EQ(optWhichMenu, GetParam());
        EXPECT_EQ(optWhichCoarseScan, GetParam());
        return pilot;
    }

    /// Fails unless the screen has changed since the last one was saved.
    void shot(const std::string& screen)
    {
        const Picture now = pilot_->screen();
        EXPECT_FALSE(now.isBlack()) << screen;
        // Before the first shot last_ is empty, which differs from any picture, so only later
        // shots are really compared.
        EXPECT_NE(std::optional(now), last_) << screen << " looks as the screen before it did";
        last_ = now;
        char number[8];
        // Two digits keep the files in order when sorted by name, as in gallery-pc-30-system.
        std::snprintf(number, sizeof number, "%02d", number_++);
        pilot_->screenshot("gallery-" + NameOf(GetParam()) + "-" + number + "-" + screen);
    }

    /// Opens a screen of the flagship's, in its frame, over a new game docked at the starbase.
    void openAboard(const std::function<void()>& screen)
    {
        // The function is captured by copy, because the launched code goes on running after
        // openAboard has returned.
        pilot_->launch([screen] {
            const ContextGuard context(nullptr);
            DrawSISFrame();
            // The frame is drawn before this guard is made, and the guard then lasts for as long
            // as the screen is open.
            const GraphicsUnlock unlock;
            screen();
        });
        pilot_->wait(1s);
    }

    /// Shots of a slide show, one a slide, moving it on by the key; returns how many were taken.
    int slides(const std::string& name, const std::function<void()>& show, int most)
    {
        pilot_->launch(show);
        int taken = 0;
        // The key is pressed until the show returns, also when enough shots have been taken, since
        // the next launch needs it finished. The limit of 200 keeps a show that never ends from
        // hanging the test.
        for (int taps = 0; taps < 200 && !pilot_->launchedCodeHasReturned(); ++taps) {
            pilot_->wait(4s);
            const Picture now = pilot_->screen();
            pilot_->wait(300ms);
            // Two looks at the caption 300 ms apart tell whether it is still fading. Only a
            // settled one is worth a shot.
            const bool isSettled = pilot_->screen().part(kCaption) == now.part(kCaption);
            // A caption that has not changed since the last shot is passed over here, so that a
            // slow slide isn't saved twice.
            if (taken < most && isSettled && !now.isBlack() &&
                (!last_ || last_->part(kCaption) != now.part(kCaption)))
                shot(name + "-" + std::to_string(++taken));
            pilot_->tap(kSelect);
        }
        EXPECT_TRUE(pilot_->launchedCodeHasReturned()) << name;
        return taken;
    }

private:
    std::optional<Pilot> pilot_;
    int number_ = 0;
    std::optional<Picture> last_;
};

// Every test below runs once in each look, under names such as Looks/Gallery.FleetMeleeMenus/Pc.
INSTANTIATE_TEST_SUITE_P(Looks, Gallery, testing::Values(Style::Pc, Style::ThreeDo),
                         [](const auto& style) {
                             return style.param == Style::Pc ? "Pc" : "ThreeDo";
                         });

TEST_P(Gallery, TheMenusAndTheShows)
{
    // The pilot usually waits for the menu, and the title would be gone by then.
    Pilot& pilot = start(0, {.waitsForMenu = false});
    pilot.wait(2s);
    shot("title");
    pilot.wait(4s);
    shot("main-menu");

    pilot.choose(MainMenuItem::Setup);
    shot("setup");
    int row = 0;
    for (const char* page :
         {"graphics", "look-and-feel", "sound", "add-ons", "controls", "advanced"}) {
        // Each page is counted from the top row, with no presses for graphics and five for
        // advanced. This relies on the top row being highlighted again after Cancel.
        pilot.tap(kDown, row++);
        pilot.tap(kSelect);
        pilot.wait(600ms);
        shot(std::string("setup-") + page);
        pilot.tap(kCancel);
        pilot.wait(600ms);
    }
    pilot.tap(kCancel);
    pilot.wait(1s);

    pilot.tap(kExit);
    pilot.wait(1s);
    shot("quit-question");
    pilot.tap(kSelect);
    pilot.wait(1s);
    // Select at the question must have kept the game running, or there is nothing left to show the
    // slides in.
    ASSERT_EQ(pilot.exitStatus(), std::nullopt);

    // Up to eight shots are taken, but five are enough, because a slide caught while it fades is
    // skipped.
    EXPECT_GE(slides("introduction", Introduction, 8), 5);
    EXPECT_GE(slides("ending", Victory, 6), 4);
    pilot.launch([] { Credits(OutTakes::No); });
    pilot.wait(12s);
    shot("credits");
}

TEST_P(Gallery, AStarSystemOrbitAndTheLander)
{
    Pilot& pilot = start(30);
    StartNewGame(pilot);
    SIS_STATE& sis = GlobData.sis;
    sis.element_amounts = {200, 2, 31, 0, 140, 9, 60, 35};
    // The mass is the sum of the amounts above: 200 + 2 + 31 + 0 + 140 + 9 + 60 + 35 = 477. Change
    // both together.
    sis.element_mass = 477;
    AddEscorts(Race::Zedere, 2);
    Story.pollyAboard.set();
    Story.boilerAboard.set();
    shot("system");
    pilot.tap(kCancel);
    pilot.wait(1s);
    shot("system-menu");
    pilot.tap({kUp, kSelect});
    ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
    ASSERT_TRUE(Approach(pilot, kJupiter));
    pilot.wait(1s);
    shot("inner-system");
    pilot.tap(kPause);
    pilot.wait(100ms);
    ASSERT_TRUE(GameActivity.has(ACTF_PAUSED));
    shot("pause");
    pilot.tap(kPause);
    // The game has to be running again before the jump that follows.
    ASSERT_TRUE(pilot.waitUntil([] { return !GameActivity.has(ACTF_PAUSED); }, 2s));
    pilot.wait(500ms);

    JumpTo(pilot, StarOf(SpecialSystem::Vuz), kLuna);
    ASSERT_TRUE(CurrentOrbit);
    shot("orbit");
    pilot.tap(kSelect);
    pilot.wait(1s);
    shot("orbit-coarse-scan");
    // The pictures take a moment to change.
    const auto step = [&](SDLKey key) {
        pilot.tap(key);
        pilot.wait(500ms);
    };
    // The list of pictures has its way out between the scans and the rest.
    const int rowsToAutoScan = GetParam() == Style::ThreeDo ? 4 : 3;
    // The highlight starts on the automatic scan. Three steps up pass life and energy and reach
    // minerals. With pictures a fourth step is needed for the way out in between.
    for (int row = 0; row < rowsToAutoScan; ++row)
        step(kUp);
    for (const char* scan : {"minerals", "energy", "life"}) {
        step(kSelect);
        pilot.wait(4s);
        shot(std::string("scan-") + scan);
        step(kDown);
    }
    // The three steps down in the loop lead back from minerals to the automatic scan, except that
    // the pictures need one more to pass the way out.
    if (GetParam() == Style::ThreeDo)
        step(kDown);
    step(kSelect);
    pilot.wait(6s);
    step(kSelect);
    pilot.wait(1s);
    shot("landing-site");
    const POINT base = FindNode(kEnergyScan, 0)->location;
    // The way from the middle of the map, where the cursor starts, to the first energy node. The
    // node's location is in surface units and is scaled down to the map first.
    const POINT way = base / kSurfaceScale - POINT{kMapSize.width / 2, kMapSize.height / 2};
    // The cursor is steered by time, at 26 ms for each point of the map: 40 points to the left are
    // Left held for 1040 ms.
    pilot.hold(way.x < 0 ? kLeft : kRight, std::abs(way.x) * 26ms);
    pilot.hold(way.y < 0 ? kUp : kDown, std::abs(way.y) * 26ms);
    pilot.tap(kSelect);
    ASSERT_TRUE(pilot.waitUntil([] { return planetSideDesc && !planetSideDesc->inTransit; }, 10s));
    pilot.wait(2s);
    shot("lander");
    // Steering by time lands only near the node, so the lander is put exactly on it to bring up
    // the report.
    planetSideDesc->location = base;
    pilot.wait(40s);
    shot("lander-report");
    TakeOff(pilot);
    // The description is null once the lander is back, and the menus of the orbit can be used
    // again.
    ASSERT_TRUE(pilot.waitUntil([] { return !planetSideDesc; }, 60s));

    // The ship's lists, from the orbit's menu. The words list them together under one item and
    // stay there; the pictures go back to "navigate", below "game" and "roster", after each.
    step(kCancel);
    const bool isText = GetParam() == Style::Pc;
    // Opens a list by the steps it takes in each look: down from the last list with words, up from
    // "navigate" with pictures. Going up from there, "game" is 1, the roster 2, the cargo 3 and
    // the devices 4.
    const auto open = [&](int textRows, int picturesUp) {
        for (int row = 0; row < (isText ? textRows : picturesUp); ++row)
            step(isText ? kDown : kUp);
        step(kSelect);
    };
    open(2, 3);
    // With words the first Select only opens the item that holds the lists, so the cargo needs a
    // second one.
    if (isText)
        step(kSelect);
    shot("cargo");
    step(kCancel);
    open(1, 4);
    shot("devices");
    step(kCancel);
    open(1, 2);
    step(kRight);
    shot("crew-roster");
    step(kCancel);
    // The words are still inside the shared item and have to leave it before moving down to the
    // game menu.
    if (isText) {
        step(kCancel);
        step(kDown);
    } else {
        step(kUp);
    }
    step(kSelect);
    shot("game-menu");
    step(kSelect);
    pilot.wait(2s);
    shot("save-slots");
    step(kSelect);
    pilot.wait(1s);
    // Loading needs a saved game to list, so the test stops here if the first slot was not
    // written.
    ASSERT_TRUE(LoadGameSummary(0)) << "the game was not saved";
    if (!isText)
        step(kUp);
    step(kSelect);
    step(kDown);
    step(kSelect);
    pilot.wait(2s);
    shot("load-slots");
}

TEST_P(Gallery, TheFlagshipsMenusTheStarbaseAndAConversation)
{
    Pilot& pilot = start(50);
    StartDockedGame(pilot);
    GlobData.sis.resource_units = 9000;
    AddEscorts(Race::Zedere, 2);

    // With the greeting already done, the visit opens on the starbase's menu and not on a
    // conversation.
    Story.commanderGreeted.set();
    openAboard(VisitStarBase);
    shot("starbase");
    EnterOutfit(pilot);
    shot("outfit");
    pilot.tap(kCancel);
    pilot.wait(1s);
    pilot.tap({kDown, kSelect});
    pilot.wait(2s);
    pilot.tap({kDown, kLeft, kSelect, kRight});
    shot("shipyard");
    pilot.tap({kCancel, kCancel});
    pilot.wait(1s);
    pilot.tap({kDown, kSelect});
    // The visit must have returned before the conversation is launched in its place.
    ASSERT_TRUE(pilot.waitUntil([&] { return pilot.launchedCodeHasReturned(); }, 5s));

    // RaceCommunication finds whom to meet from the activity and the queue of encounters, so both
    // are prepared before it is launched.
    GameActivity.set(ACT_HYPERSPACE);
    Story.zivavAttitude.set(Attitude::Friendly);
    ENCOUNTER& fleet = *AppendLink(GlobData.encounter_q);
    fleet.race = Race::Zivav;
    fleet.ship_count = 1;
    pilot.launch(RaceCommunication);
    pilot.wait(3s);
    shot("talk-greeting");
    WaitForAnswers(pilot);
    pilot.tap(kDown);
    shot("talk-answers");
    pilot.tap(kCancel);
    pilot.wait(500ms);
    shot("talk-summary");
}

TEST_P(Gallery, HyperspaceTheStarMapAndABattle)
{
    Pilot& pilot = start(70);
    StartQuietGame(pilot);
    // The offset puts the ship beside the home star, near enough to see it but not so near as to
    // enter it.
    JumpIntoHyperspace(pilot, kHomeStar + POINT{40, 90});
    pilot.wait(2s);
    shot("hyperspace");
    // The star map shows only fleets that are known, so several are revealed before it is opened.
    for (const Race race : {Race::Zedere, Race::Kalvex, Race::Doved, Race::Zuz, Race::Rorar,
                            Race::Zivav, Race::Videzi})
        RevealFleet(race);
    OpenFromFlight(pilot, MenuItem::StarMap);
    pilot.wait(10s);
    shot("star-map");
    pilot.tap(SDLK_EQUALS, 2);
    shot("star-map-zoomed");
    pilot.tap(SDLK_SLASH);
    pilot.type("s");
    pilot.tap(SDLK_TAB, 3);
    shot("star-map-search");
    // One Cancel leaves the search, the other the map.
    pilot.tap({kCancel, kCancel});
    ASSERT_TRUE(pilot.waitUntil(IsFlyingInHyperspace));

    JumpIntoHyperspace(pilot, kEmptySpace);
    AddEscorts(Race::Zedere, 2);
    // The fleet appears close by in empty space, so that it meets the flagship without a star in
    // the way.
    SendFleet(Race::Vidizir, kEmptySpace + POINT{60, 40}, 2);
    AwaitRedAlert(pilot);
    shot("red-alert");
    pilot.tap({kDown, kSelect});
    pilot.wait(2s);
    shot("pick-ship");
    pilot.tap(kSelect);
    ASSERT_TRUE(pilot.waitUntil([] { return IsFighting(kPlayerSide) && IsFighting(kAlienSide); }));
    pilot.wait(4s);
    shot("battle");
    // The fleet has two ships, and the battle is won only when both are gone.
    DestroyShipOf(pilot, kAlienSide);
    DestroyShipOf(pilot, kAlienSide);
    // The units arrive with the victory. The wait works because the total is zero until then.
    ASSERT_TRUE(pilot.waitUntil([] { return GlobData.sis.resource_units > 0; }));
    pilot.wait(2s);
    shot("battle-won");

    Story.pocketDoorAboard.set();
    ASSERT_TRUE(pilot.waitUntil(IsFlyingInHyperspace));
    if (GetParam() == Style::Pc) {
        OpenFromFlight(pilot, MenuItem::Devices);
    } else {
        pilot.wait(500ms);
        pilot.tap({kCancel, kDown, kSelect});
        pilot.wait(1s);
    }
    pilot.tap(kSelect);
    // Both conditions are needed: the place can change before the ship can be flown again.
    ASSERT_TRUE(pilot.waitUntil([] { return InQuasispace() && IsFlyingInHyperspace(); }));
    pilot.wait(2s);
    shot("quasispace");
}

/// Two teams, for two people at one keyboard.
std::string MeleeSettings()
{
    return "\x11" + TeamBytes({1, 3, 9, 14, 20}, "Upstairs") + "\x11" +
           TeamBytes({2, 7, 6, 17, 22}, "Downstairs");
}

TEST_P(Gallery, FleetMeleeMenus)
{
    const TemporaryDirectory config;
    config.write("melee.cfg", MeleeSettings());
    Pilot& pilot = start(90, {.configDir = &config});
    pilot.choose(MainMenuItem::FleetMelee);
    shot("melee");
    pilot.tap({kUp, kSelect, SDLK_PAGEDOWN});
    shot("melee-teams");
    pilot.tap({kSelect, kCancel});
    shot("melee-fleet-editor");
    pilot.tap({kSelect, kRight});
    shot("melee-ship-picker");
}

TEST_P(Gallery, FleetMeleeBattle)
{
    const TemporaryDirectory config;
    config.write("melee.cfg", MeleeSettings());
    Pilot& pilot = start(95, {.configDir = &config});
    pilot.choose(MainMenuItem::FleetMelee);
    pilot.tap(kUp, 4);
    pilot.tap(kSelect);
    pilot.wait(1s);
    shot("melee-network");
    pilot.tap(kCancel);
    pilot.wait(500ms);
    // The four presses down undo the four up, so that the next Select starts the battle and
    // doesn't open the network settings again.
    pilot.tap(kDown, 4);

    pilot.tap(kSelect);
    pilot.wait(2s);
    using enum FlightControl;
    // Each player moves off the first berth before choosing, so the shot shows both cursors in new
    // places.
    pilot.tap({FlightKey{Right, 0}, FlightKey{Right, 1}});
    shot("melee-choose");
    pilot.tap({FlightKey{Weapon, 0}, FlightKey{Weapon, 1}});
    ASSERT_TRUE(pilot.waitUntil([] { return GameActivity.has(ACTF_BATTLE_ON); }, 5s));
    pilot.wait(3s);
    shot("melee-battle");
    // The top side loses each ship as it comes in, and chooses the next.
    const auto topShip = [] {
        return FindElement([](const ELEMENT& element) {
            return element.isShip() && element.isSolid() && element.side == 1;
        });
    };
    // Each round destroys a ship by damage equal to its remaining points and then presses the top
    // player's weapon key to choose the next. Five ships need about five rounds, so 20 is only a
    // guard against an endless loop.
    for (int ships = 0; ships < 20 && BothSidesHaveShips(); ++ships) {
        if (pilot.waitUntil([&] { return topShip() != nullptr; }, 3s))
            pilot.run([&] { do_damage(*topShip(), topShip()->hit_points); });
        pilot.wait(3s);
        pilot.tap(FlightKey{Weapon, 1});
    }
    ASSERT_FALSE(BothSidesHaveShips());
    ASSERT_TRUE(pilot.waitUntil([] { return !GameActivity.has(ACTF_BATTLE_ON); }, 30s));
    pilot.wait(1s);
    shot("melee-result");
}

} // namespace
} // namespace ovn
