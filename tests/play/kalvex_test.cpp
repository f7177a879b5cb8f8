// The Polly, the Kalvex and the DudoVi.

#include "assets/conversations/kalvex/dialogue.h"
#include "assets/conversations/polly/dialogue.h"
#include "game/battle/allies.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using PollyScript = ScriptTest;
using KalvexScript = ScriptTest;
constexpr Conversation kPolly = Conversation::TalkingPet;

// With a Doved fragment already in npc_ship_q, the whole conversation is explored for a path into
// battle before one particular path is played by hand.
TEST_F(PollyScript, WithoutTheWaddingItSendsTheCaptainToTheKalvex)
{
    CloneShipFragment(Race::Doved, GlobData.npc_ship_q);
    EXPECT_FALSE(explore(kPolly).canEndInBattle);
    hail(kPolly);
    answer(polly::Phrase::JustLeaving);
    ASSERT_TRUE(Story.playerCompelled);

    using enum kalvex::Phrase;
    explore(Conversation::Kalvex);
    hail(Conversation::Kalvex);
    answer({SomethingSpoke, DescribeIt, ItWasABird});
    EXPECT_FALSE(Story.battleFollows || Story.playerCompelled);

    hail(kPolly);
    // The first visit ended with neither battle nor compulsion. After hailing Polly again, the
    // same exploration must find no path that ends in peace.
    EXPECT_FALSE(explore(Conversation::Kalvex).canEndInPeace) << "They forgive it once.";
}

TEST_F(PollyScript, WithItTheBirdIsTakenAndAtLastDismissesTheGuards)
{
    using enum polly::Phrase;
    Story.waddingAboard.set();
    Story.dovedCompelled.set();
    CloneShipFragment(Race::Doved, GlobData.npc_ship_q);
    EXPECT_FALSE(explore(kPolly).canEndInPeace);

    // The queue is emptied so that the second exploration and the taking of the bird start without
    // the Doved fragment put in above.
    ReinitQueue(GlobData.npc_ship_q);
    explore(kPolly);
    hail(kPolly);
    answer({YouAreUseful, ComeAboard});
    EXPECT_TRUE(Story.pollyAboard && !Story.dovedCompelled);
    explore(kPolly);

    Story.pollyUsedAtVaZuder.set();
    EXPECT_EQ(hail(kPolly), Phrases({NotNow, NoBomb}));
    // The bomb stage decides the offer: before it is Complete the hail gives just NotNow and
    // NoBomb, and afterwards DoTheVoice can be answered.
    Story.bombStage.set(RefitStage::Complete);
    Story.pollyUsedAtVaZuder.set();
    hail(kPolly);
    answer(DoTheVoice);
    EXPECT_TRUE(Story.guardsDismissed && !Story.battleFollows);
}

TEST_F(KalvexScript, BothKindsFightUntilTheKalvexHaveLost)
{
    Story.kalvexNoteRumour.set(Rumour::Heard);
    Story.dudoViNoteRumour.set(Rumour::Heard);
    explore(Conversation::Kalvex);
    EXPECT_FALSE(explore(Conversation::DudoVi).canEndInPeace);

    // This flag parts the two kinds: the DudoVi still have no peaceful end, while the Kalvex no
    // longer have a path into battle.
    Story.clearanceBegun.set();
    EXPECT_FALSE(explore(Conversation::DudoVi).canEndInPeace);
    EXPECT_FALSE(explore(Conversation::Kalvex).canEndInBattle);
    Story.kalvexGreetings.set(4);
    EXPECT_EQ(hail(Conversation::Kalvex), Phrases({kalvex::Phrase::DefeatedAgain}));
    EXPECT_FALSE(Story.battleFollows || Story.playerCompelled);
}

TEST_F(KalvexScript, SurrenderEndsTheGame)
{
    using enum kalvex::Phrase;
    hail(Conversation::Kalvex);
    answer({IfISurrender, Surrender});
    EXPECT_TRUE(GameActivity.has(ACTF_RESTART));
    // The loss is recorded in the crew field itself, which holds the marker kFlagshipLost instead
    // of a head count.
    EXPECT_EQ(GlobData.sis.crew, kFlagshipLost);
}

} // namespace
} // namespace ovn
