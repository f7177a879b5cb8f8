/*
 * Drives the in-game menus by key presses and checks both what the screen shows and what the
 * game's globals hold. The fixture docks a new game, launches one screen through the pilot, and
 * stores that screen's result in `goesOn` when it returns. The tests tap keys, compare pictures,
 * and then read `sis`, `Story` or the save slots. Those globals are shared with the running
 * screen, so state a menu should see is set before it is opened.
 */
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/menus/game_menu.h"
#include "game/adventure/saves/saved_games.h"
#include "game/adventure/starbase/starbase.h"
#include "game/battle/allies.h"
#include "game/shell/options.h"
#include "game/shell/status_menu.h"
#include "support/full_disk.h"
#include "support/save_moves.h"
#include "support/starbase_moves.h"
#include "support/unseen_adventure.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

/// A new game, docked at the starbase.
class GameMenu : public testing::Test {
protected:
    GameMenu() { StartDockedGame(pilot); }

    // The screen is still running when this returns, so it is captured by copy: a reference to the
    // caller's temporary function would dangle. The second's wait lets it be drawn before keys
    // arrive.
    void open(const std::function<void()>& screen)
    {
        pilot.launch([screen] {
            DrawSISFrame();
            screen();
        });
        pilot.wait(1s);
    }

    void openGameMenu()
    {
        open([this] { goesOn = GameOptions(); });
    }

    static void GatherDevices()
    {
        for (const StoryFlag aboard :
             {Story.pocketDoorAboard, Story.pollyAboard, Story.boilerAboard, Story.pilotLightAboard,
              Story.helixAboard, Story.hearthrugAboard, Story.loyaltyCardAboard})
            aboard.set();
    }

    Pilot pilot;
    SIS_STATE& sis = GlobData.sis;
    // Empty until the screen returns, which is how a test tells an open menu from a closed one.
    // Opening a second menu does not clear it.
    std::optional<bool> goesOn;
};

TEST_F(GameMenu, ASavedGameIsShownAndLoaded)
{
    GatherDevices();
    sis.resource_units = 12345;
    // These amounts add up to the 477 set as the mass below: 200 + 2 + 31 + 0 + 140 + 9 + 60 + 35.
    sis.element_amounts = {200, 2, 31, 0, 140, 9, 60, 35};
    sis.element_mass = 477;
    AddEscorts(Race::Zedere, 2);
    openGameMenu();
    constexpr RECT kClearOfMainMenu = {170, 0, 86, kScreenHeight};
    // Taken before saving and compared afterwards, to show that the save screen puts back what it
    // covered to the right of x = 170.
    const Picture window = pilot.screen().part(kClearOfMainMenu);
    PickSlot(pilot, 6);
    EXPECT_EQ(goesOn, true);
    EXPECT_TRUE(pilot.screen().part(kClearOfMainMenu) == window);

    // Spoils the values just saved, so that only a real load can bring back 12345 and the Zedere
    // escorts.
    sis.resource_units = 1;
    RemoveEscorts(Race::Zedere);
    openGameMenu();
    pilot.tap({kDown, kSelect});
    pilot.wait(2s);
    pilot.screenshot("slots-used");
    pilot.tap({kDown, kSelect});
    pilot.screenshot("slots-empty");
    EXPECT_EQ(sis.resource_units, 1u) << "browsing changes nothing, nor does an empty slot";
    EXPECT_FALSE(HasEscorts(Race::Zedere));

    pilot.tap({kUp, kSelect});
    // Still true from the first opening until now, so false proves that this second menu returned
    // after the load.
    EXPECT_EQ(goesOn, false);
    EXPECT_TRUE(GameActivity.has(ACTF_LOAD) && HasEscorts(Race::Zedere));
    EXPECT_EQ(sis.resource_units, 12345u);
}

TEST_F(GameMenu, AFailedSaveSaysSoAndKeepsTheEarlierGame)
{
    BombStage.set(RefitStage::Complete);
    ASSERT_TRUE(SaveGame(0));
    sis.resource_units = 500;
    openGameMenu();
    {
        // The disk is full for this block alone, so the save fails but the load at the end can
        // read the earlier file.
        const FullDisk fullDisk(200);
        PickSlot(pilot);
    }
    pilot.screenshot("slots-problem");
    const Picture problem = pilot.screen();
    pilot.tap(kCancel);
    pilot.wait(1s);
    EXPECT_FALSE(pilot.screen() == problem);
    // Cancel dismisses the message but leaves the menu open, so no result has been stored.
    EXPECT_FALSE(goesOn.has_value());
    ASSERT_TRUE(LoadGame(0));
    EXPECT_EQ(sis.resource_units, 0u);
}

TEST_F(GameMenu, CancellingTheMainMenusLoadEndsTheGame)
{
    LastActivity = ACTF_LOAD;
    bool aborted = false;
    // The order matters: `GameOptions` must return before the abort flag is read, since the flag
    // is expected to be set while the menu runs.
    open([&aborted] { aborted = !GameOptions() && GameActivity.has(ACTF_ABORT); });
    pilot.tap(kCancel);
    EXPECT_TRUE(aborted);
}

TEST_F(GameMenu, TheQuitQuestionHoldsTheBlinkingMenuStillUntilItIsAnswered)
{
    // Looks up to ten times, 20 ms apart, and stops at the first change. A still menu therefore
    // costs about 200 ms before the answer is false.
    const auto menuBlinks = [this] {
        const Picture first = pilot.screen().part(kMenuBox);
        for (int look = 0; look < 10; ++look) {
            pilot.wait(20ms);
            if (pilot.screen().part(kMenuBox) != first)
                return true;
        }
        return false;
    };
    optWhichMenu = Style::ThreeDo; // The list of the other style does not blink.
    openGameMenu();
    EXPECT_TRUE(menuBlinks());
    pilot.tap(kExit);
    pilot.screenshot("quit-question-in-game");
    EXPECT_FALSE(menuBlinks());
    // The first cancel answers the question and the menu blinks again; the second leaves the menu,
    // which counts as going on.
    pilot.tap(kCancel);
    EXPECT_TRUE(menuBlinks());
    pilot.tap(kCancel);
    EXPECT_EQ(goesOn, true);
}

TEST_F(GameMenu, SettingsAreSwitchedAndNamesKeptWithinTheirBoxes)
{
    int renamings = 0;
    SetNamingCallback([&renamings] { ++renamings; });
    openGameMenu();
    // The last three selects fall on one setting and end at speed 3 with the computer pilot on.
    // The fourth, below, turns the computer pilot off again.
    pilot.tap({kUp, kUp, kSelect, kSelect, kDown, kDown, kSelect, kSelect, kSelect});
    pilot.screenshot("settings");
    EXPECT_TRUE(GlobData.options.sound_off && GlobData.options.computer_pilot);
    EXPECT_EQ(GlobData.options.combat_speed, 3);
    pilot.tap(kSelect);
    EXPECT_FALSE(GlobData.options.computer_pilot);

    pilot.tap({kDown, kSelect});
    // Typed text goes in ahead of the old name, so "Jo " makes "Jo Wren".
    pilot.type("Jo ");
    pilot.screenshot("naming");
    pilot.tap({kSelect, kDown, kSelect});
    EXPECT_EQ(sis.captain_name, "Jo Wren");
    pilot.type("WWWWWWW");
    pilot.tap({kSelect, kSelect});
    const std::string name = sis.ship_name;
    EXPECT_TRUE(name.starts_with('W') && name.size() < kMaxNameLength) << name;
    // The second select above reopened the ship's name. Deleting and then cancelling must restore
    // it, yet this editing still counts: captain, ship and ship again make three.
    pilot.tap({SDLK_DELETE, kCancel});
    EXPECT_EQ(sis.ship_name, name);
    EXPECT_EQ(renamings, 3);
}

TEST_F(GameMenu, ASaveFromTheShipyardShowsTheStarbaseAndTheNewOutfit)
{
    sis.resource_units = 9000;
    Story.commanderGreeted.set();
    open(VisitStarBase);
    EnterOutfit(pilot);
    pilot.tap({kDown, kSelect, kSelect, kLeft, kSelect, kCancel, kCancel});
    pilot.wait(1s);
    pilot.tap({kDown, kSelect});
    pilot.wait(2s);
    pilot.tap({kDown, kSelect});
    PickSlot(pilot);

    // Reads the slot's summary without loading the game, so the place and the module come from the
    // file and not from the live state.
    const std::optional<SUMMARY_DESC> summary = LoadGameSummary(0);
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->place, SavedPlace::Starbase);
    EXPECT_EQ(summary->sis.module_slots[0], MOD_WEAPON_1);
    EXPECT_TRUE(RestoreGame(SerializeGame()));
}

TEST_F(GameMenu, TheDevicesMenuPagesAndClosesOnlyOnAUse)
{
    GatherDevices();
    Story.vuziziStage.set(VuziziStage::Broken);
    GameActivity.set(ACT_SOLAR_SYSTEM);
    open([this] { goesOn = DevicesMenu(); });
    // Two selects are made along the way and neither may close the menu. The one after the picture
    // repairs the Vuzizi, and that use ends it.
    pilot.tap({kUp, kSelect, SDLK_PAGEDOWN, SDLK_PAGEDOWN, kSelect, kUp, kUp, kUp});
    pilot.screenshot("devices");
    EXPECT_FALSE(goesOn.has_value());
    pilot.tap(kSelect);
    EXPECT_EQ(goesOn, true);
    EXPECT_EQ(Story.vuziziStage.get(), VuziziStage::Patched);
}

} // namespace
} // namespace ovn
