// FleetMelee on one machine, by its keys.

#include "game/battle/battle.h"
#include "game/battle/master_list.h"
#include "game/battle/starship.h"
#include "game/fleetmelee/netplay/battle_link.h"
#include "support/pilot/melee_moves.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

namespace ovn {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Property;

// Edits and names a team in one process, then checks the saved files and loads the team again in a
// second game. Only the configuration directory connects the two.
TEST(FleetMelee, AnEditedTeamIsSavedAndThereAtTheNextStart)
{
    const TemporaryDirectory config;
    const std::string edited =
        TeamBytes({4, 4, 7, 8, 11, 12, 14, 16, 18, 21, 24, 24, 24, 24}, "a/Vantrel 2");
    // The first game gets a process of its own, so that nothing it holds in memory can stand in
    // for what it saved.
    InOwnProcess([&] {
        Pilot pilot({.configDir = &config});
        pilot.choose(MainMenuItem::FleetMelee);
        pilot.screenshot("melee-menu");
        pilot.tap({kUp, kSelect, SDLK_PAGEDOWN, SDLK_PAGEDOWN, SDLK_PAGEDOWN});
        pilot.screenshot("melee-load");
        pilot.tap({kSelect, kCancel, kSelect, kRight});
        pilot.screenshot("melee-chooser");
        pilot.tap({kSelect, kDown, kDown, kSelect});
        pilot.type("a/");
        pilot.screenshot("melee-name");
        pilot.tap({kSelect, kCancel, kUp, kUp, kSelect});
        LeaveMelee(pilot);
    });
    // The slash can't be part of a file name and becomes an underscore there. The name inside the
    // file keeps it.
    EXPECT_EQ(config.read("teams/a_Vantrel 2.mle"), edited);
    // The settings are one byte and a team for each side, one after the other.
    EXPECT_EQ(config.read("melee.cfg"),
              "\x11" + edited + "\x16" +
                  TeamBytes({1, 2, 5, 7, 10, 23, 12, 16, 18, 24, 13}, "Evening Shift"));

    // A whole team takes 69 bytes, so this file is one byte short. It must be reported and passed
    // over, and the good team must still load into the second side.
    config.write("teams/cut.mle", edited.substr(0, 68));
    Pilot pilot({.configDir = &config});
    pilot.choose(MainMenuItem::FleetMelee);
    pilot.tap({kDown, kSelect});
    pilot.tap(SDLK_PAGEDOWN, 5);
    pilot.tap({kDown, kSelect});
    LeaveMelee(pilot);
    EXPECT_EQ(config.read("melee.cfg"), "\x11" + edited + "\x16" + edited);
    EXPECT_THAT(pilot.log(), HasSubstr("'cut.mle' is not a valid FleetMelee team"));
}

TEST(FleetMelee, DamagedSettingsGiveDefaultsAndAFailedSaveSaysSo)
{
    const TemporaryDirectory config;
    // There are 25 designs, numbered from 0 to 24, so 25 is the first number that means no ship.
    // It comes back as 255, while the valid 0 beside it and the name are kept.
    config.write("melee.cfg", std::string("\x03") + TeamBytes({25, 0}, "Kept") + "\x18" +
                                  TeamBytes({1}, "Other"));
    // Writing a file below it makes Kept.mle a directory, so the team can't be saved under that
    // name.
    config.write("teams/Kept.mle/in the way", "");
    Pilot pilot({.configDir = &config});
    pilot.choose(MainMenuItem::FleetMelee);
    EXPECT_EQ(PlayerControl, (std::array{kHumanPlayer, kHumanPlayer}));

    pilot.tap({kUp, kUp});
    // One pixel where the message appears is enough to tell that the failed save was announced.
    const COLOR before = pilot.screen().at({121, 108});
    pilot.tap(kSelect);
    pilot.screenshot("melee-save-failed");
    EXPECT_NE(pilot.screen().at({121, 108}), before);
    pilot.tap(kCancel);
    LeaveMelee(pilot);
    // Only the first side is compared: one byte of settings and 69 bytes of team.
    EXPECT_EQ(config.read("melee.cfg").substr(0, 70), "\x11" + TeamBytes({255, 0}, "Kept"));
}

// No key is pressed between opening the menu and the end of the battle, so the computers must
// start it, choose their ships and finish by themselves.
TEST(FleetMelee, TwoComputersLeftAloneFightToTheLastShip)
{
    const TemporaryDirectory config;
    config.write("melee.cfg", "\x46" + TeamBytes({1, 3}, "Upstairs") + "\x46" +
                                  TeamBytes({2, 7, 6}, "Downstairs"));
    Pilot pilot({.configDir = &config});
    pilot.choose(MainMenuItem::FleetMelee);
    ASSERT_TRUE(pilot.waitUntil(IsNetBattleRunning, 12s));
    pilot.wait(8s);
    pilot.screenshot("melee-battle");
    // A fight between computers has no fixed length, hence the wide limit. What matters is that
    // one side has run out of ships when it ends.
    ASSERT_TRUE(pilot.waitUntil([] { return !GameActivity.has(ACTF_BATTLE_ON); }, 30min));
    EXPECT_FALSE(BothSidesHaveShips());
    pilot.wait(1s);
    pilot.screenshot("melee-result");
    EXPECT_TRUE(pilot.waitUntil([] { return !IsNetBattleRunning(); }, 5s));
    pilot.wait(2s);
    LeaveMelee(pilot);
}

TEST(FleetMelee, TwoPeopleShareTheKeyboardAndCanGiveUp)
{
    const TemporaryDirectory config;
    config.write("melee.cfg",
                 "\x11" + TeamBytes({1, 3}, "Upstairs") + "\x11" + TeamBytes({2, 7}, "Downstairs"));
    Pilot pilot({.configDir = &config});
    pilot.choose(MainMenuItem::FleetMelee);
    pilot.tap(kSelect);
    pilot.wait(2s);
    using enum FlightControl;
    // Choosing an empty berth must do nothing. If it were accepted, the moves that follow would no
    // longer pick a ship.
    pilot.tap({FlightKey{Left, 0}, FlightKey{Weapon, 0}}); // an empty berth
    pilot.tap({FlightKey{Right, 0}, FlightKey{Right, 0}, FlightKey{Right, 0}, FlightKey{Right, 1}});
    pilot.screenshot("melee-pick");
    pilot.tap({FlightKey{Weapon, 0}, FlightKey{Weapon, 1}});
    pilot.wait(2s);
    // The first player has picked the last ship in the queue and the second player the first one.
    // An element that is not null shows that these very ships are in the battle.
    const STARSHIP& bottom = *race_q[0].tail;
    const STARSHIP& top = *race_q[1].head;
    ASSERT_TRUE(bottom.ship_element && top.ship_element);

    // The facings are copied, because the ships change while the key is held. Only the second
    // player's key is pressed, so only the top ship may turn.
    const std::array facings = {bottom.facing, top.facing};
    pilot.hold(FlightKey{Left, 1}, 300ms);
    EXPECT_EQ(bottom.facing, facings[0]);
    EXPECT_NE(top.facing, facings[1]);

    pilot.tap({kExit, kLeft, kSelect});
    pilot.wait(2s);
    EXPECT_FALSE(IsNetBattleRunning());
    LeaveMelee(pilot);
}

// Team files and packets hold these positions, which follow from the names in the ships' texts.
TEST(FleetMelee, ShipNumbersNeverChange)
{
    using enum Species;
    Pilot pilot;
    std::vector<Species> order;
    for (const MASTER_SHIP_INFO& design : MasterShipList())
        order.push_back(design.species);
    // A ship's place in the list is its number: Daz is 0, Earthling 4 and Zuz 24. A design
    // inserted before others would renumber all that follow, and saved teams would then hold
    // different ships.
    EXPECT_EQ(order,
              (std::vector{Daz,       Dared, Doved,    DudoVi,   Earthling, Kalvex,   Ozevari,
                           Ravuvuzid, Razur, Rorar,    Rorezezu, Roruze,    Rudorivi, Varozeruvi,
                           VavEzaZiz, Veroz, Verudeve, Videzi,   Vidizir,   Vudad,    Zedere,
                           Zerizuvev, Zivav, Zivizi,   Zuz}));
}

// Checks first that each show belongs to the ship with the same number, then that the presentation
// opens, moves, stays and closes again.
TEST(FleetMelee, TheChooserPresentsTheShipUnderItsCursor)
{
    Pilot pilot;
    pilot.choose(MainMenuItem::FleetMelee);

    // The shows are numbered by hand, and the list is sorted when it is loaded.
    pilot.run([] {
        int number = 0;
        for (const MASTER_SHIP_INFO& ship : MasterShipList()) {
            std::string race(ship.ship_info.race_strings->text(kSortKeyString));
            std::ranges::transform(race, race.begin(), [](char c) { return std::tolower(c); });
            // The numbers have two digits: ship 3 has slides.spins.03 and ship 12 has
            // slides.spins.12.
            const std::string key =
                (number < 10 ? "slides.spins.0" : "slides.spins.") + std::to_string(number);
            const StringTablePtr show = LoadStringTableInstance(key);
            ASSERT_TRUE(show) << key;
            // The race's name in lower case has to follow a slash in one of the entries, which
            // ties the show to the ship and not just to a number that exists.
            EXPECT_THAT(show->entries(),
                        Contains(Property(&StringTableEntry::text, HasSubstr("/" + race))))
                << key;
            ++number;
        }
    });

    constexpr RECT kPorthole = {30, 25, 100, 100};
    constexpr RECT kCard = {10, 155, 230, 70};
    pilot.tap({kLeft, kSelect, kRight});
    const Picture chooser = pilot.screen();
    pilot.tap(SDLK_SPACE);
    pilot.wait(1500ms);
    pilot.screenshot("melee-presentation");
    const Picture shown = pilot.screen();
    EXPECT_FALSE(shown.part(kCard) == chooser.part(kCard));
    // The two parts are judged in opposite ways: the porthole must have changed after half a
    // second, while the card must be the same 20 seconds later.
    pilot.wait(500ms);
    EXPECT_FALSE(pilot.screen().part(kPorthole) == shown.part(kPorthole)) << "the ship turns";
    pilot.wait(20s);
    EXPECT_TRUE(pilot.screen().part(kCard) == shown.part(kCard)) << "there is time to read";

    pilot.tap(kCancel);
    pilot.wait(2s);
    EXPECT_TRUE(pilot.screen().part(kCard) == chooser.part(kCard));
}

} // namespace
} // namespace ovn
