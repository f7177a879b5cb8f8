/*
 * Plays the flagship's and the starbase's screens through key presses and checks what the keys did
 * to the funds, cargo, crew, escorts and picture. The fixture starts a new game in one of two menu
 * styles and launches a screen, which stays open while the test taps keys at it and reads the
 * global ship state that the screen changes. Cancel keys close the screens again, and two of the
 * tests then check that the launched code has returned. The last test needs no fixture: it makes
 * the message line blink and stops it again.
 */
#include "game/adventure/flagship/cargo.h"
#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/roster.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/game_structures.h"
#include "game/adventure/starbase/starbase.h"
#include "game/battle/allies.h"
#include "game/shell/options.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "libs/time/clock.h"
#include "support/starbase_moves.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

/// A new game with funds and a little cargo, in the style of menus and fonts that is the parameter.
class AboardTheFlagship : public testing::TestWithParam<Style> {
protected:
    AboardTheFlagship()
    {
        // The style is set before the game structures are initialised, so that the set-up and the
        // screens opened later all find the same one.
        optWhichMenu = optWhichFonts = GetParam();
        pilot.run(InitGameStructures);
        Story.starbaseAllied.set();
        sis.resource_units = 9000;
        sis.element_amounts = {200, 2, 0, 0, 0, 0, 0, 35};
        // The mass is the sum of the amounts above: 200 + 2 + 35 = 237. The cargo test counts down
        // from it, so the two must be changed together.
        sis.element_mass = 237;
    }

    // Returns while the screen is still running, a second after its launch, so that the keys
    // tapped next go to it.
    void open(const std::function<void()>& screen)
    {
        pilot.launch([screen] {
            const ContextGuard context(nullptr);
            DrawSISFrame();
            const GraphicsUnlock unlock;
            screen();
        });
        pilot.wait(1s);
    }

    void screenshot(const std::string& name)
    {
        pilot.screenshot(name + (GetParam() == Style::Pc ? "-text" : "-pictures"));
    }

    /// What the keys did to the funds.
    int gain(std::initializer_list<Key> keys)
    {
        // Both readings become int before the subtraction, so that spending comes out negative:
        // from 9000 to 7000 is -2000.
        const auto before = static_cast<int>(sis.resource_units);
        pilot.tap(keys);
        return static_cast<int>(sis.resource_units) - before;
    }

    Pilot pilot;
    // A reference into the global state, so a test sees a screen's changes without fetching
    // anything again.
    SIS_STATE& sis = GlobData.sis;
};

INSTANTIATE_TEST_SUITE_P(Styles, AboardTheFlagship, testing::Values(Style::Pc, Style::ThreeDo),
                         [](const auto& style) {
                             return style.param == Style::Pc ? "Text" : "Pictures";
                         });

TEST_P(AboardTheFlagship, TheOutfitterTradesAtItsPrices)
{
    Story.landerShields.set(kLanderShieldLava | kLanderShieldBites);
    open(VisitStarBase);
    screenshot("starbase");
    EnterOutfit(pilot);
    const Picture onlyTheReserve = pilot.screen().part(kSpaceWindow);
    // One step of fuel up and one down cancel out, and the tank's picture must come back with the
    // money.
    EXPECT_EQ(gain({kSelect, kUp, kDown, kCancel}), 0);
    EXPECT_TRUE(pilot.screen().part(kSpaceWindow) == onlyTheReserve) << "a tank shows fuel";
    // Three steps up and one down leave two bought, at 20 each.
    EXPECT_EQ(gain({kSelect, kUp, kUp, kUp, kDown, kCancel}), -40);
    EXPECT_EQ(sis.fuel, 1200u);

    // Taken after the fuel deal, so that the comparison at the end covers only the modules. The
    // gains from here on add up to zero: -2000 + 2000 - 500 + 500.
    const Picture before = pilot.screen().part(kSpaceWindow);
    EXPECT_EQ(gain({kDown, kSelect, kSelect, kLeft}), 0);
    screenshot("outfit");
    EXPECT_EQ(gain({kSelect}), -2000);
    EXPECT_EQ(sis.module_slots[0], MOD_WEAPON_1);
    EXPECT_EQ(gain({kSelect}), 2000);
    EXPECT_EQ(gain({kRight, kRight, kSelect}), 0) << "the crew's only quarters";
    EXPECT_EQ(gain({kDown, kLeft, kSelect, kSelect}), -500);
    EXPECT_EQ(sis.landers, 2);
    EXPECT_EQ(gain({kRight, kSelect}), 500);
    EXPECT_EQ(gain({kDown, kSelect, kSelect, kSelect, kDown, kSelect, kSelect, kSelect, kCancel}),
              0);
    EXPECT_TRUE(pilot.screen().part(kSpaceWindow) == before) << "the deals left marks behind";
}

TEST_P(AboardTheFlagship, AnEscortIsBoughtCrewedAndScrapped)
{
    FormAlliance(Race::Zedere);
    sis.fuel = 4500;
    open(VisitStarBase);
    EnterShipyard(pilot);
    // The crew starts full, so the first up hires nobody. Two downs then bring in 3 each and the
    // last up costs 3, which leaves a gain of 3 and one member fewer.
    EXPECT_EQ(gain({kSelect, kSelect, kUp, kDown, kDown, kUp, kCancel}), 3);
    EXPECT_EQ(sis.crew, 49);

    pilot.tap({kDown, kLeft, kSelect});
    screenshot("shipyard-offer");
    pilot.tap(kRight);
    screenshot("shipyard");
    EXPECT_EQ(gain({kSelect}), -1800);
    pilot.wait(1s);
    EXPECT_EQ(gain({kUp, kUp}), -6);
    // A new escort is expected at the end of the queue. The reference is read here, before the
    // ship is scrapped below.
    const SHIP_FRAGMENT& bought = *GlobData.escort_q.tail;
    EXPECT_EQ(std::tie(bought.race, bought.slot, bought.crew_level),
              std::tuple(Race::Zedere, 5, 3));
    // The refund is complete: 1800 for the ship and 3 for each of the two crew members hired
    // above.
    EXPECT_EQ(gain({kDown, kDown, kDown, kDown}), 1806);
    screenshot("shipyard-scrap");
    pilot.tap(kSelect);
    pilot.wait(1s);
    EXPECT_FALSE(HasEscorts(Race::Zedere));

    Story.commanderGreeted.set();
    pilot.tap({kCancel, kCancel});
    pilot.wait(1s);
    pilot.tap({kDown, kSelect});
    EXPECT_TRUE(pilot.launchedCodeHasReturned());
    EXPECT_FALSE(Story.commanderGreeted);
    EXPECT_EQ(NextActivity, ACTF_GO_SOLAR_SYSTEM | ACT_SOLAR_SYSTEM);
}

TEST_P(AboardTheFlagship, CargoIsJettisonedAndCrewTransferred)
{
    AddEscorts(Race::Zedere, 2);
    // The two menus run one after the other, so the cancel that leaves the cargo also opens the
    // roster.
    open([] {
        CargoMenu();
        RosterMenu();
    });
    // The second element has just two units, so the third select finds nothing to drop. With one
    // unit of the last element that makes three, and the mass goes from 237 to 234.
    pilot.tap({kDown, kSelect, kSelect, kSelect, kLeft, kUp, kSelect});
    screenshot("cargo");
    EXPECT_EQ(sis.element_amounts, (std::array<std::uint16_t, 8>{200, 0, 0, 0, 0, 0, 0, 34}));
    EXPECT_EQ(sis.element_mass, 234);

    // Below a full crew, so that the flagship has room for those who come over.
    sis.crew = 40;
    const SHIP_FRAGMENT& onTheRight = *GlobData.escort_q.head->succ;
    // After the cancel for the cargo menu, three downs and one up move two members net from the
    // escort to the flagship: 40 becomes 42.
    pilot.tap({kCancel, kRight, kSelect, kDown, kDown, kDown, kUp});
    screenshot("roster");
    pilot.tap({kCancel, kCancel});
    EXPECT_TRUE(pilot.launchedCodeHasReturned());
    EXPECT_EQ(sis.crew, 42);
    EXPECT_EQ(onTheRight.crew_level, StandardCrew(onTheRight) - 2);
}

TEST(FlashRect, BlinksAndLeavesTheScreenAsItWas)
{
    Pilot pilot;
    const auto shown = [&] { return pilot.screen().part(kMessageLine); };
    pilot.run([] {
        EXPECT_TRUE(DrawSISMessageEx("Old Oven", {.cursor = 3, .dimFrom = 5}));
        EXPECT_FALSE(DrawSISMessageEx(std::string(50, 'W'), {.cursor = 0}));
    });
    pilot.wait(50ms);
    const Picture plain = shown();

    pilot.run([] { DrawSISMessageEx("Old Oven", {.cursor = 3, .dimFrom = 5, .flash = true}); });
    // Seeing the line change, change back and change again proves a blink; a single change would
    // also pass if the line were merely redrawn.
    for (const bool bright : {true, false, true})
        EXPECT_TRUE(pilot.waitUntil([&] { return (shown() != plain) == bright; }, 100ms));

    // Stopping must not wait for a task that is itself waiting for the caller's lock.
    pilot.run([] {
        const GraphicsGuard lock;
        // Sleeping with the lock held gives the flashing task time to run into the lock before it
        // is told to stop.
        SleepThread(kOneSecond / 10);
        StopFlashRect();
    });
    // The wait is meant to run out: for 300ms, three times what each phase was allowed above, the
    // line must stay as it was.
    EXPECT_FALSE(pilot.waitUntil([&] { return shown() != plain; }, 300ms));
}

} // namespace
} // namespace ovn
