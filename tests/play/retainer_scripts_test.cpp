// The Vidizir and the Doved.

#include "assets/conversations/doved/dialogue.h"
#include "assets/conversations/vidizir/dialogue.h"
#include "game/state/glob_data.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using RetainerScripts = ScriptTest;

TEST_F(RetainerScripts, TheVidizirFightEveryoneButUpstairsWhoCanSendThemToWar)
{
    using enum vidizir::Phrase;
    // A meeting in space, at the site or at home must have no peaceful ending. The place is
    // printed on failure, since the three share one expectation.
    for (const int place : {0, kMetAtSite, kMetAtHome}) {
        EncounterFlags.set(place);
        EXPECT_FALSE(explore(Conversation::Vidizir).canEndInPeace) << place;
    }
    EncounterFlags.set(kMetByHailerAtHome);
    EXPECT_FALSE(explore(Conversation::Vidizir).canEndInBattle);

    hail(Conversation::Vidizir);
    answer(OrderWar);
    EXPECT_FALSE(offers(OrderWar));
    answer(RingOff);
    EXPECT_GT(FindFleet(Race::Vidizir)->days_left, 0);
    // The same meeting in space that could not end in peace in the loop above now passes without a
    // battle, because the order to war was given over the hailer in between.
    EncounterFlags.set(0);
    EXPECT_EQ(hail(Conversation::Vidizir), Phrases({Marching}));
    EXPECT_FALSE(Story.battleFollows);
}

TEST_F(RetainerScripts, TheBlockadeOffersTwoWaysAndAFleetHailedFromSpaceOnlyReports)
{
    using enum vidizir::Phrase;
    EncounterFlags.set(kMetAtSite);
    hail(Conversation::Vidizir);
    EXPECT_EQ(offered(), Phrases({BlockadePass, BlockadeFight}));
    answer(BlockadePass);
    // Asking to pass uses up that answer, so only the fight is left.
    EXPECT_EQ(offered(), Phrases({BlockadeFight}));

    EncounterFlags.set(kMetByHailerInSpace);
    // The flags pile up from one round to the next: none gives FleetHailed, the order alone
    // FleetMarching, and the order with the war FleetAtWar. The war must therefore win over the
    // order when both are set.
    for (const auto reply : {FleetHailed, FleetMarching, FleetAtWar}) {
        if (reply == FleetMarching)
            Story.vidizirSentToWar.set();
        if (reply == FleetAtWar)
            Story.vidizirRavuvuzidWar.set();
        EXPECT_FALSE(offersAttack(Conversation::Vidizir));
        EXPECT_EQ(hail(Conversation::Vidizir), Phrases({reply}));
        EXPECT_TRUE(hasEnded() && !Story.battleFollows);
    }
}

TEST_F(RetainerScripts, TheDovedRewardTheirLiberatorOnceAndThenAttack)
{
    using enum doved::Phrase;
    EncounterFlags.set(kMetAtHome);
    EXPECT_FALSE(explore(Conversation::Doved).canEndInPeace);
    Story.dovedCompelled.set();
    // Once they are compelled, peace must be possible whether or not they were met while free.
    for (const bool known : {true, false}) {
        Story.dovedMetWhileFree.set(known);
        EXPECT_TRUE(explore(Conversation::Doved).canEndInPeace);
    }

    Story.dovedCompelled.clear();
    Story.pollyTaken.set();
    // Counted before the talk, so that the check below measures the four ships gained and not
    // whatever the queue held already.
    const auto escorts = CountLinks(GlobData.escort_q);
    hail(Conversation::Doved);
    answer(AskForPayment);
    EXPECT_FALSE(offers(AskForData));
    answer(TakeLeave);
    EXPECT_EQ(GlobData.sis.bio_mass, 500);
    EXPECT_EQ(CountLinks(GlobData.escort_q), escorts + 4);
    EXPECT_TRUE(Story.battleFollows);
    EXPECT_EQ(hail(Conversation::Doved), Phrases({Honouring1}));
}

} // namespace
} // namespace ovn
