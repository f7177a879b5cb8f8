// The Ravuvuzid, and the ways past their guard on the Aqua Helix.

#include "assets/conversations/ravuvuzid/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/battle/allies.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using enum ravuvuzid::Phrase;
using RavuvuzidScript = ScriptTest;

// The test clears none of its story settings, so each expectation holds for everything set above
// it and the order matters. Peace is out of reach once the campaign stands at 4, battle once 25
// ships are destroyed as well, and peace again when the meeting is at the site. The alliance then
// rules out battle even there.
TEST_F(RavuvuzidScript, EveryPathHolds)
{
    EXPECT_TRUE(explore(Conversation::Ravuvuzid).canEndInPeace);
    Story.clearanceBegun.set();
    Story.ravuvuzidCampaign.set(4);
    EXPECT_FALSE(explore(Conversation::Ravuvuzid).canEndInPeace);
    Story.ravuvuzidShipsDestroyed.set(25);
    EXPECT_FALSE(explore(Conversation::Ravuvuzid).canEndInBattle);
    Story.encounterFlags.set(kMetAtSite);
    EXPECT_FALSE(explore(Conversation::Ravuvuzid).canEndInPeace);
    Story.ravuvuzidAllied.set();
    EXPECT_FALSE(explore(Conversation::Ravuvuzid).canEndInBattle);
    Story.vidizirRavuvuzidWar.set();
    EXPECT_FALSE(explore(Conversation::Ravuvuzid).canEndInBattle);
}

TEST_F(RavuvuzidScript, ThreeSignsSendTheBrigadeToTheFront)
{
    hail(Conversation::Ravuvuzid);
    answer({WhyDrill, HowWillYouKnow, BlockedExits, Furnace, UnderControl});
    EXPECT_FALSE(Story.battleFollows);
    // With the calendar moved on by one day, the next hail opens with MarchingNews, and
    // UnderControl cannot be chosen a second time.
    pilot.run([] { MoveGameClockDays(1); });
    EXPECT_EQ(hail(Conversation::Ravuvuzid), Phrases({MarchingNews}));
    EXPECT_FALSE(offers(UnderControl));
}

TEST_F(RavuvuzidScript, TheChiefMayDismissTheGuardButNotTakeTheHelix)
{
    Story.ravuvuzidShipsDestroyed.set(24);
    EXPECT_EQ(hail(Conversation::Ravuvuzid), Phrases({EightLost, Space1}));
    answer(Challenge);
    Story.ravuvuzidShipsDestroyed.set(kRavuvuzidShipsToImpress);
    // This has to be asked before the hail below: reaching the count leaves the attack on offer,
    // and it is the next hail that opens with Chief.
    EXPECT_TRUE(offersAttack(Conversation::Ravuvuzid)) << "They do not know yet.";
    EXPECT_EQ(hail(Conversation::Ravuvuzid), Phrases({Chief}));
    answer({RulePrevent, TitleSpark, OrderRest});
    EXPECT_TRUE(IsAllied(Race::Ravuvuzid));

    Story.encounterFlags.set(kMetAtSite);
    EXPECT_EQ(hail(Conversation::Ravuvuzid), Phrases({Prevent1, AtSite, HailSpark, AtSiteEnd}));
    EXPECT_EQ(answer(HowAreOrders), Phrases({Resting1}));
    answer({AboutHelix, StandDown});
    EXPECT_TRUE(Story.helixUnguarded && !Story.battleFollows);

    // Standing down left the Helix unguarded but did not give it away, so taking it brings a
    // battle in spite of the alliance made above.
    Story.helixTaken.set();
    EXPECT_EQ(hail(Conversation::Ravuvuzid), Phrases({Thief1}));
    EXPECT_TRUE(Story.battleFollows);
}

} // namespace
} // namespace ovn
