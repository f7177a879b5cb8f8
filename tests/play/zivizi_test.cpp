/*
 * Checks the trade with the Zivizi and the cases in which they fight instead. Each test sets up
 * the story, the flagship's crew, modules and fuel, and the free escort bays, then bargains
 * through the conversation and reads the result back from the same places. Several run a table of
 * cases and start the story again for every row, so that no sale carries over into the next. Sold
 * crew also reach beyond the conversation, as they raise the price the starbase asks for a
 * recruit.
 */
#include "assets/conversations/zivizi/dialogue.h"
#include "game/adventure/flagship/capacity.h"
#include "game/adventure/starbase/shipyard_rules.h"
#include "game/battle/allies.h"
#include "game/state/glob_data.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using ZiviziScript = ScriptTest;
using enum zivizi::Phrase;

TEST_F(ZiviziScript, EveryPathHolds)
{
    Story.erudavHailerAboard.set();
    for (const int place : {0, kMetAtHome, kMetAtSite}) {
        Story.encounterFlags.set(place);
        // Of the three places, only the site has a path that ends in battle.
        EXPECT_EQ(explore(Conversation::Zivizi).canEndInBattle, place == kMetAtSite);
    }

    // A crew to trade and every curio: each purchase and each payment is spoken.
    Story.encounterFlags.set(kMetAtHome);
    Story.tapersAboard.set();
    Story.secondEggshellAboard.set();
    Story.pocketDoorAboard.set();
    GlobData.sis.crew = 200;
    // Four modules of quarters from the third slot on, to house the 200 crew that the purchases
    // are paid with.
    std::fill_n(GlobData.sis.module_slots.begin() + 2, 4, MOD_CREW_QUARTERS);
    const ScriptCoverage home = explore(Conversation::Zivizi);
    for (const auto phrase :
         {WarshipSold, FuelSold, StarSold, CardSold, InfuserSold, CounterOffer, InfuserSwapped,
          TapersBought, EggshellBought, DoorBought, HailerBought, TooFewCrew})
        EXPECT_TRUE(home.phrases.contains(static_cast<int>(phrase))) << static_cast<int>(phrase);
}

TEST_F(ZiviziScript, AHostileOrFoughtZiviziGreetsAndThenFights)
{
    struct Meeting {
        int place;
        // A handle on a flag of the story, not a copy of its value. The table can therefore be
        // built first, and setting the flag after startAgain still changes the current story.
        StoryFlag reason;
        zivizi::Phrase greeting;
        zivizi::Phrase greetingAgain;
    };
    for (const Meeting& meeting :
         {Meeting{kMetAtHome, Story.ziviziHostile, HostileHome, HostileHomeAgain},
          {0, Story.ziviziHostile, HostileSpace, HostileSpaceAgain},
          {kMetAtSite, Story.ziviziHostile, HostileSpace, HostileSpaceAgain},
          {0, Story.ziviziFought, HostileSpace, HostileSpaceAgain}}) {
        startAgain();
        Story.encounterFlags.set(meeting.place);
        meeting.reason.set();
        const auto where = testing::Message() << "place " << meeting.place;
        // Three hails in a row: the first greeting comes once, and the repeated one then stays
        // however often they are met.
        for (const auto greeting :
             {meeting.greeting, meeting.greetingAgain, meeting.greetingAgain}) {
            EXPECT_TRUE(offersAttack(Conversation::Zivizi)) << where;
            EXPECT_EQ(hail(Conversation::Zivizi), Phrases({greeting})) << where;
            EXPECT_TRUE(hasEnded()) << where;
            EXPECT_TRUE(Story.battleFollows) << where << ": the greeting promises a fight.";
        }
    }

    // A fight in space does not spoil the trade at home.
    startAgain();
    Story.ziviziFought.set();
    Story.encounterFlags.set(kMetAtHome);
    EXPECT_TRUE(explore(Conversation::Zivizi).canEndInPeace);
}

TEST_F(ZiviziScript, AFightInSpaceIsRememberedButAnAttemptedSeizureIsNot)
{
    // Unarmed and alone, the flagship is worth seizing.
    ReinitQueue(GlobData.escort_q);
    std::ranges::fill(GlobData.sis.module_slots, NO_MODULE);
    // An empty fleet and bare module slots are enough to provoke the seizure. It leads to a
    // battle, but must not set the flag that would make later meetings in space hostile.
    EXPECT_EQ(hail(Conversation::Zivizi), Phrases({Seizure}));
    EXPECT_TRUE(hasEnded() && Story.battleFollows);
    EXPECT_FALSE(Story.ziviziFought);

    // Standing in their way at the boiler is a fight in space; the greetings then start over.
    Story.ziviziSpaceGreetings.set(1);
    Story.encounterFlags.set(kMetAtSite);
    hail(Conversation::Zivizi);
    answer({BoilerIsRazurs, WeNeedIt, StandAside});
    EXPECT_TRUE(Story.ziviziFought);
    Story.encounterFlags.set(0);
    // This is the greeting that opens a series, not HostileSpaceAgain, although the count was put
    // at 1 before the quarrel.
    EXPECT_EQ(hail(Conversation::Zivizi), Phrases({HostileSpace}));
}

// Passing 100 crew sold in total raises the price by 7, and passing 250 raises it by 15. From 10
// to 110 gives 7, from 160 to 260 gives 15, and from 90 to 290 crosses both and gives 22. A limit
// has to be exceeded, so 0 to 100 gives nothing while 100 to 110 gives 7, and one that was
// exceeded earlier does not count again, as 251 to 351 shows.
TEST_F(ZiviziScript, SellingCrewMakesRecruitsDearer)
{
    struct Visit {
        int crew;
        int soldBefore;
        std::vector<PhraseId> purchases;
        int spent;
        int rise; ///< In the starbase's price of a crew member.
    };
    const Visit visits[] = {
        {100, 0, {BuyWarship}, 100, 0}, // Exactly a hundred buys a warship, and leaves none.
        {99, 10, {BuyWarship}, 0, 0},
        {100, 10, {BuyWarship}, 100, 7},
        {10, 100, {BuyFuel}, 10, 7},
        {100, 160, {BuyWarship}, 100, 15},
        {10, 250, {BuyFuel}, 10, 15},
        {300, 0, {BuyWarship, BuyInfuser, BuyStar}, 300, 22},
        {200, 90, {BuyWarship, BuyCard}, 200, 22},
        {200, 101, {BuyWarship, BuyCard}, 200, 15},
        {100, 251, {BuyWarship}, 100, 0},
        {10, 65530, {BuyFuel}, 10, 0},
    };
    for (const Visit& visit : visits) {
        startAgain();
        Story.encounterFlags.set(kMetAtHome);
        Story.crewSold.set(visit.soldBefore);
        GlobData.sis.crew = static_cast<std::uint16_t>(visit.crew);
        // The 49 rounds the division up for quarters that hold 50: a crew of 10 gets one module
        // and a crew of 99 gets two. The crew is thus housed before the trade begins.
        std::fill_n(GlobData.sis.module_slots.begin() + 2, (visit.crew + 49) / kCrewPerQuarters,
                    MOD_CREW_QUARTERS);
        GlobData.sis.resource_units = 1000;
        hail(Conversation::Zivizi);
        answer({WantToBuy, ShowMe});
        for (const PhraseId purchase : visit.purchases)
            answer(purchase);
        answer({DoneBuying, Goodbye});
        const auto where = testing::Message() << visit.crew << " crew after " << visit.soldBefore;
        EXPECT_EQ(GlobData.sis.crew, visit.crew - visit.spent) << where;
        EXPECT_EQ(HasEscorts(Race::Zivizi), visit.spent >= 100) << where;
        // The count stops at the top of its 16 bits: 65530 and 10 more stay at 65535 and do not
        // wrap round to 4, which would let the limits be passed a second time.
        EXPECT_EQ(Story.crewSold.get(), std::min(visit.soldBefore + visit.spent, 0xFFFF)) << where;

        // Read after the visit is over, so that the difference below is the price of one recruit
        // and nothing else: 3 units and the rise.
        const std::uint32_t funds = GlobData.sis.resource_units;
        pilot.run([] { EXPECT_TRUE(HireCrew(nullptr)); });
        EXPECT_EQ(funds - GlobData.sis.resource_units, 3U + static_cast<unsigned>(visit.rise))
            << where;
    }
}

/// Once the Infuser is the player's, curios are paid for at the usual rate.
void AtHeadOfficeWith(StoryFlag curio)
{
    // To be called after startAgain, which would otherwise wipe out what is set here.
    Story.encounterFlags.set(kMetAtHome);
    Story.infuserTaken.set();
    curio.set();
}

TEST_F(ZiviziScript, ACurioIsPaidInWhatShipsTheFleetHasRoomFor)
{
    // A curio is worth six ships. Seven free bays leave one, six are filled exactly, two take only
    // part of the payment and none takes nothing at all. The curio is gone in each case, even when
    // not a single ship could be delivered.
    for (const auto& [freeBays, verdict] :
         {std::pair{7, AllShipsFit}, {6, AllShipsFit}, {2, SomeShipsFit}, {0, NoShipsFit}}) {
        startAgain();
        AtHeadOfficeWith(Story.tapersAboard);
        // Earthling ships use up the bays until just the wanted number is free.
        while (FreeEscortBays() > freeBays)
            CloneShipFragment(Race::Earthling, GlobData.escort_q);
        hail(Conversation::Zivizi);
        answer(WantToSell);
        EXPECT_EQ(answer(SellTapers), Phrases({TapersBought, Processing, verdict})) << freeBays;
        EXPECT_FALSE(Story.tapersAboard) << freeBays;
        EXPECT_EQ(FreeEscortBays(), std::max(freeBays - 6, 0)) << freeBays;
    }
}

TEST_F(ZiviziScript, TheHailerFillsTheTanksAndTheVerdictRoundsTheUnits)
{
    // Amounts are in hundredths of a unit and are rounded before they are judged: 4950 becomes 50
    // and is fair, 4949 becomes 49 and is cheap, 950 becomes 10 and is still cheap, 949 becomes 9
    // and is a trifle.
    for (const auto& [missing, verdict] :
         {std::pair{4950, FuelFair}, {4949, FuelCheap}, {950, FuelCheap}, {949, FuelTrifling}}) {
        startAgain();
        AtHeadOfficeWith(Story.erudavHailerAboard);
        GlobData.sis.module_slots[3] = MOD_FUEL_CELL;
        // The fuel cell must be fitted before the capacity is read. The capacity has to be at
        // least as large as the missing amount, since a negative difference would wrap to a huge
        // number in the unsigned cast.
        GlobData.sis.fuel = static_cast<std::uint32_t>(GetFuelTankCapacity() - missing);
        hail(Conversation::Zivizi);
        answer(WantToSell);
        EXPECT_EQ(answer(SellHailer).back(), verdict) << missing;
        EXPECT_NE(speechText().find(std::to_string((missing + 50) / 100)), std::string::npos);
        EXPECT_EQ(static_cast<int>(GlobData.sis.fuel), GetFuelTankCapacity());
    }
}

TEST_F(ZiviziScript, ACurioBuysTheInfuserOrItsUsualRate)
{
    Story.encounterFlags.set(kMetAtHome);
    Story.tapersAboard.set();
    Story.erudavHailerAboard.set();
    GlobData.sis.fuel = 0;
    hail(Conversation::Zivizi);
    // The tapers are given for the Infuser and so bring no ships. The hailer, sold after it, is
    // paid for in fuel as usual; the tanks were emptied first to make that payment visible.
    answer({WantToSell, SellTapers, InfuserInstead, SellHailer});
    EXPECT_TRUE(Story.infuserAboard);
    EXPECT_FALSE(Story.tapersAboard || Story.erudavHailerAboard || HasEscorts(Race::Zivizi));
    EXPECT_EQ(static_cast<int>(GlobData.sis.fuel), GetFuelTankCapacity());
}

} // namespace
} // namespace ovn
