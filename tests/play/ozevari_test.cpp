/*
 * Plays the Ozevari conversation and checks both what is said and what it does to the ship and the
 * accounts. Each test first writes the wanted state into `Story`, `GlobData` and `OzevariCredit`,
 * then either has `explore` walk the script or calls `hail` and gives answers one by one. The
 * state has to be in place before the talk starts, because the replies under test depend on it.
 * Tests that play several rounds call `startAgain` and then set up their state anew. The helpers
 * reduce a ship, a shop or a spoken listing to sets and maps that can be compared as wholes.
 */
#include "assets/conversations/ozevari/dialogue.h"
#include "game/adventure/flagship/capacity.h"
#include "game/adventure/starbase/outfit_rules.h"
#include "game/adventure/universe.h"
#include "game/state/glob_data.h"
#include "libs/math/random.h"
#include "support/pilot/script_explorer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>

namespace ovn {
namespace {

using OzevariScript = ScriptTest;
using enum ozevari::Phrase;

/// The kinds that the outfitter offers for the first module slot.
std::set<Module> OutfittingChoices()
{
    // The starting kind goes in only when the stepping comes round to it again, so the loop takes
    // as many steps as there are kinds.
    std::set<Module> kinds;
    const OutfitPlace place = {OutfitRow::Modules, 0};
    Module kind = FirstKindOnOffer(OutfitRow::Modules);
    for (int step = 0; step < kModuleKindCount; ++step)
        kinds.insert(kind = NextKindOnOffer(place, kind, 1));
    return kinds;
}

// Puts the story past the introductions, so that a test can hail and answer `WantToBuy` straight
// away. Tests that don't call this go through `WhatAreYou` and `LetsTrade` first.
void OpenAccount(int credit)
{
    Story.ozevariMet.set();
    Story.ozevariProgress.set(6);
    OzevariCredit.set(credit);
}

TEST_F(OzevariScript, EveryPathHolds)
{
    Story.ozevariMet.set();
    for (const auto mood :
         {OzevariMood::Normal, OzevariMood::Offended, OzevariMood::Angry, OzevariMood::Hostile}) {
        Story.ozevariMood.set(mood);
        EXPECT_TRUE(explore(Conversation::Ozevari).canEndInBattle);
    }

    // With credit, wares to sell and room in the tanks, every buying menu opens.
    Story.ozevariMood.set(OzevariMood::Normal);
    OpenAccount(400);
    GlobData.sis.bio_mass = 20;
    Story.rainbowWorldsFound.set(1);
    GlobData.sis.fuel = kFuelScale;
    const ScriptCoverage shop = explore(Conversation::Ozevari);
    EXPECT_TRUE(shop.canEndInPeace);
    for (const auto phrase :
         {FuelPoured, WontFit, CapOn, News, Lore, History, MumsTheWord, TechnologySold, PutItBack,
          ShortBy, NoCredit, DataUnits, RainbowCount})
        EXPECT_TRUE(shop.phrases.contains(static_cast<int>(phrase))) << static_cast<int>(phrase);
}

TEST_F(OzevariScript, KeepsExactAccounts)
{
    GlobData.sis.bio_mass = 3;
    GlobData.sis.fuel = static_cast<std::uint32_t>(GetFuelTankCapacity() - 2350);
    // Two worlds are found (two bits set) and one is already sold, so exactly one is left to sell.
    Story.rainbowWorldsFound.set(0b10100);
    Story.rainbowWorldsSold.set(1);
    // Taken before any purchase, so that finding the kind on offer at the end can be put down to
    // the technology bought.
    EXPECT_FALSE(OutfittingChoices().contains(MOD_WEAPON_2));
    hail(Conversation::Ozevari);

    struct Step {
        std::vector<PhraseId> answers;
        int credit;
        PhraseId reply; ///< The first phrase of the last reply.
    };
    // All steps belong to one talk and each balance builds on the one before, so their order
    // matters. Three units of data bring 2 each, 6 in all; one rainbow world adds 500; 24 units of
    // fuel cost 24; news costs 75; each technology costs 150, which takes 407 to 257 and then to
    // 107.
    const Step steps[] = {
        {{WhatAreYou, LetsTrade, WantToSell, SellData}, 6, DataUnits},
        {{SellRainbows}, 506, RainbowCount},
        {{WantToBuy, BuyFuel, TwentyFiveUnits}, 506, WontFit}, // 23.5 units of room
        {{FillUp}, 482, FuelPoured},                           // rounded up to 24
        {{BuyInformation, BuyNews}, 407, News},
        {{DoneWithInformation, BuyTechnology, BuyIt}, 257, TechnologySold},
        {{BuyIt}, 107, SpeedSold},
        {{BuyIt}, 107, ShortBy},
    };
    for (const Step& step : steps) {
        Phrases reply;
        // Only the reply to the last answer is kept; the earlier ones just lead through the menus.
        for (const PhraseId answer : step.answers)
            reply = this->answer(answer);
        // Calling `front()` on an empty reply would be undefined, so the test stops here instead.
        ASSERT_FALSE(reply.empty());
        EXPECT_EQ(reply.front(), step.reply) << testing::PrintToString(step.answers);
        EXPECT_EQ(OzevariCredit.get(), step.credit) << testing::PrintToString(step.answers);
    }
    EXPECT_NE(speechText().find("43"), std::string::npos) << speechText(); // 150 - 107
    EXPECT_EQ(static_cast<int>(GlobData.sis.fuel), GetFuelTankCapacity());
    EXPECT_EQ(GlobData.sis.bio_mass, 0);
    EXPECT_EQ(Story.rainbowWorldsSold.get(), 2);
    EXPECT_EQ(Story.ozevariNewsSold.get(), 1);
    EXPECT_TRUE(Story.landerFastEngines);
    EXPECT_EQ(GlobData.module_costs[MOD_POINT_DEFENSE], 0); // The shortfall sold nothing,
    EXPECT_EQ(Story.ozevariTechnologyOnOffer.get(), 2);     // and the offer stands.
    EXPECT_TRUE(OutfittingChoices().contains(MOD_WEAPON_2));
    EXPECT_FALSE(OutfittingChoices().contains(MOD_POINT_DEFENSE));
}

TEST_F(OzevariScript, AnEmptyAccountSendsEveryBuyerBackToTheCounter)
{
    // Spending the last credit with dry tanks and nothing to sell ends in a rescue offer, and
    // even the way out of the menu is met with the empty slate.
    OpenAccount(75);
    GlobData.sis.fuel = 0;
    hail(Conversation::Ozevari);
    answer({WantToBuy, BuyInformation, BuyHistory});
    // The history costs 75, the whole account.
    EXPECT_EQ(OzevariCredit.get(), 0);
    EXPECT_EQ(answer(DoneWithInformation), Phrases({NoCredit, RescueHello, RescueOffer}));
    EXPECT_EQ(offered(), Phrases({Quote, NoRescue}));

    // Asking with an empty slate hides the buying answer until something is sold.
    startAgain();
    OpenAccount(0);
    // Two units of data at 2 credits each make the 4 expected below. Selling them leaves nothing
    // else to sell, so `WantToSell` goes as `WantToBuy` comes back.
    GlobData.sis.bio_mass = 2;
    hail(Conversation::Ozevari);
    answer(WantToBuy);
    EXPECT_FALSE(offers(WantToBuy));
    answer({WantToSell, SellData});
    EXPECT_EQ(OzevariCredit.get(), 4);
    EXPECT_TRUE(offers(WantToBuy));
    EXPECT_FALSE(offers(WantToSell));
}

/// What a rescue listing names: a count of each kind, each on a line of its own.
std::map<int, int> Listed(const Phrases& said, const std::string& speech)
{
    // These views point into `speech` and must not outlive it; the map that is returned holds only
    // numbers.
    std::vector<std::string_view> lines;
    for (const auto line : std::views::split(speech, '\n'))
        lines.emplace_back(line.begin(), line.end());
    std::map<int, int> listed;
    for (std::size_t i = 0; i < said.size() && i + 1 < lines.size(); ++i) {
        // Relies on the count phrases being numbered in sequence from `One`: `One` itself gives 1,
        // the phrase after it 2. Anything outside 1 to 16 is not a count and is skipped.
        const int count = said[i].number - static_cast<int>(One) + 1;
        if (count < 1 || count > 16)
            continue;
        // The name is looked for on the line after the count's, hence `i + 1`. Names come in two
        // runs of phrases, one starting at `Landers` and one at `Chargers`, so the offset starts
        // afresh at `MOD_CHARGER`. The two fuel cell kinds are passed over.
        for (int kind = MOD_LANDER; kind <= MOD_POINT_DEFENSE; ++kind) {
            const PhraseId name =
                kind < MOD_CHARGER ? After(Landers, kind) : After(Chargers, kind - MOD_CHARGER);
            if (kind != MOD_FUEL_CELL && kind != MOD_BIG_FUEL_CELL &&
                lines[i + 1].ends_with(PhraseText(name)))
                listed[kind] = count;
        }
    }
    return listed;
}

// Counts what is fitted, whichever slot it sits in. Empty module slots are counted too, under
// `NO_MODULE`, so a removed module must show up as one more empty slot.
std::map<int, int> Fittings(const SIS_STATE& ship)
{
    std::map<int, int> count = {{MOD_LANDER, ship.landers}};
    count[MOD_THRUSTER] = static_cast<int>(std::ranges::count(ship.drive_slots, MOD_THRUSTER));
    count[MOD_JETS] = static_cast<int>(std::ranges::count(ship.jet_slots, MOD_JETS));
    for (const Module kind : ship.module_slots)
        ++count[kind];
    // A kind with a count of zero would make two maps differ although the ships are alike.
    std::erase_if(count, [](const auto& kind) { return kind.second == 0; });
    return count;
}

TEST_F(OzevariScript, ARescueTakesWhatItListsAndLeavesWhatTheShipNeeds)
{
    // The choice of fittings may change with the seed, so the expected ship is worked out from the
    // listing rather than written down.
    for (const std::uint32_t seed : {1U, 7U, 2155U}) {
        startAgain();
        SIS_STATE& ship = GlobData.sis;
        const POINT far = UniverseToLog({kHomeStar.x + 4000, kHomeStar.y + 3000});
        ship.log_x = far.x;
        ship.log_y = far.y;
        ship.fuel = 0;
        ship.crew = 120;
        ship.landers = 1;
        ship.element_mass = 600;
        ship.drive_slots.fill(NO_DRIVE);
        ship.drive_slots[4] = MOD_THRUSTER;
        ship.jet_slots.fill(NO_JET);
        ship.jet_slots[2] = MOD_JETS;
        ship.module_slots = {
            MOD_WEAPON_1,      MOD_CREW_QUARTERS, MOD_CREW_QUARTERS, MOD_CREW_QUARTERS,
            MOD_CREW_QUARTERS, MOD_CARGO_BAY,     MOD_CARGO_BAY,     MOD_FUEL_CELL,
            MOD_BIG_FUEL_CELL, MOD_CHARGER,       MOD_BOMB_PART_1,   NO_MODULE,
            NO_MODULE,         NO_MODULE,         NO_MODULE,         MOD_WEAPON_1};
        // Cheap fittings: the price of 52 takes six of the seven that can be spared.
        std::fill_n(GlobData.module_costs.begin(), MOD_BOMB_PART_1, 10);
        // A copy, whereas `ship` is a reference and shows whatever the rescue changes.
        const SIS_STATE before = ship;
        const ScopedRandomSeed seeded(seed);
        hail(Conversation::Ozevari);
        answer({WhatAreYou, LetsTrade});
        const Phrases said = answer(Quote);
        ASSERT_GE(said.size(), 3U) << seed;
        const std::map<int, int> listed = Listed(said, speechText());
        EXPECT_FALSE(listed.empty()) << speechText();
        EXPECT_EQ(said[1], FuelHomeFor) << seed; // Far enough away, but not beyond the tanks.
        EXPECT_EQ(Fittings(ship), Fittings(before)) << "Nothing is taken before the deal.";
        answer(AcceptRescue);

        // Takes the listed fittings off the old ship. Kinds up to `MOD_JETS` have no module slot,
        // so only later kinds add empty slots: if both guns are listed, `MOD_WEAPON_1` falls from
        // 2 to 0 and is erased, and `NO_MODULE` rises from 4 to 6.
        std::map<int, int> expected = Fittings(before);
        for (const auto& [kind, count] : listed) {
            expected[kind] -= count;
            expected[NO_MODULE] += kind > MOD_JETS ? count : 0;
        }
        std::erase_if(expected, [](const auto& kind) { return kind.second == 0; });
        EXPECT_EQ(Fittings(ship), expected) << seed;
        int worth = 0;
        for (const auto& [kind, count] : listed)
            worth += count * GlobData.module_costs[kind];
        // Converted back from the log position, so that any rounding on the way there is in the
        // expected distance as well.
        const POINT here = LogToUniverse(far);
        // The distance home plus two units to spare: 4000 across and 3000 up make about 5000, so
        // about 5200, or 52 units. At 10 apiece five fittings would fall short with 50, and six
        // cover it with 60.
        const int fuel = static_cast<int>(std::hypot(here.x - kHomeStar.x, here.y - kHomeStar.y) +
                                          2 * kFuelScale);
        EXPECT_GE(worth, fuel / kFuelScale) << seed;
        EXPECT_EQ(static_cast<int>(ship.fuel), fuel) << seed;
        EXPECT_GE(std::ranges::count(ship.module_slots, MOD_CREW_QUARTERS), 3) << seed;
        EXPECT_EQ(std::ranges::count(ship.module_slots, MOD_CARGO_BAY), 2) << seed;
        // The capacity would drop if either fuel cell had been taken.
        EXPECT_EQ(GetFuelTankCapacity(), 16000) << seed;
    }
}

// Plays the same peace offer twice: a ship worth stripping loses its fittings and is forgiven,
// while a poorer one is turned down and must come away unchanged, with the mood still Angry.
TEST_F(OzevariScript, PeaceCostsEverythingThatUnbolts)
{
    for (const bool armed : {true, false}) {
        startAgain();
        Story.ozevariMet.set();
        Story.ozevariMood.set(OzevariMood::Angry);
        SIS_STATE& ship = GlobData.sis;
        ship.crew = 60;
        ship.bio_mass = 5;
        // The total and the single amount are set together so that they agree.
        ship.element_mass = 40;
        ship.element_amounts[0] = 40;
        ship.fuel = 3000;
        ship.module_slots[3] = ship.module_slots[4] = MOD_CREW_QUARTERS;
        ship.module_slots[5] = MOD_BOMB_PART_1;
        if (!armed) // What is left is worth 75.
            ship.module_slots.back() = ship.module_slots[4] = NO_MODULE;
        const SIS_STATE before = ship;
        hail(Conversation::Ozevari);
        EXPECT_EQ(answer({MakeAmends, HowMuch, PayDamages}), Phrases({armed ? Quits : NotWorthIt}));
        if (!armed) {
            EXPECT_EQ(Fittings(ship), Fittings(before));
            EXPECT_EQ(ship.fuel, before.fuel);
            EXPECT_EQ(ship.bio_mass, before.bio_mass);
            EXPECT_EQ(Story.ozevariMood.get(), OzevariMood::Angry);
            continue;
        }
        EXPECT_EQ(Story.ozevariMood.get(), OzevariMood::Normal);
        std::array<Module, kModuleSlotCount> kept{};
        kept.fill(NO_MODULE);
        // Quarters stood in slots 2, 3 and 4; the one in slot 4 is surplus and goes.
        kept[2] = kept[3] = MOD_CREW_QUARTERS; // Enough for 60 crew, and the first ones.
        kept[5] = MOD_BOMB_PART_1;
        EXPECT_EQ(ship.module_slots, kept);
        EXPECT_EQ(ship.landers, 0);
        EXPECT_TRUE(std::ranges::all_of(ship.drive_slots, [](Module m) { return m == NO_DRIVE; }));
        EXPECT_TRUE(std::ranges::all_of(ship.jet_slots, [](Module m) { return m == NO_JET; }));
        // Of the 3000 aboard, 1000 is left to the ship.
        EXPECT_EQ(ship.fuel, 1000U);
        EXPECT_EQ(ship.bio_mass + ship.element_mass + ship.element_amounts[0], 0);
        EXPECT_EQ(ship.crew, 60);
    }
}

} // namespace
} // namespace ovn
