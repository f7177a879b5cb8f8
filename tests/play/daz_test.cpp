// The DAZ and their collector.

#include "assets/conversations/daz/dialogue.h"
#include "game/adventure/flagship/window_frame.h"
#include "libs/sound/track_player.h"
#include "support/pilot/conversation_moves.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using enum daz::Phrase;
using DazScript = ScriptTest;

// Each proof leads to a battle and is used up by it. The next call offers another in its place,
// and the truce is offered only after all eleven have failed, to be refused as well.
TEST_F(DazScript, NoProvenanceWillDo)
{
    EXPECT_FALSE(explore(Conversation::Daz).canEndInPeace);
    hail(Conversation::Daz);
    // These questions have to come first, as they lead to the list that the proofs are picked
    // from.
    answer({WhyForgery, WhoSaysSo, AboutTheHat});
    for (int proof = 0; proof < 11; ++proof) {
        EXPECT_FALSE(offers(Truce1));
        answer(offered().front());
        EXPECT_TRUE(hasEnded() && Story.battleFollows);
        hail(Conversation::Daz);
    }
    EXPECT_EQ(answer(Truce1), Phrases({NoTruce1}));
}

// The first call ends in a fight over the tapers. It must not close the way to peace once the
// hearthrug is aboard.
TEST_F(DazScript, OmbryTakesTheHearthrugEvenAfterAFight)
{
    EncounterFlags.set(kMetAtSite);
    hail(Conversation::Daz);
    answer({AboutTapers, DemandTapers});
    EXPECT_TRUE(Story.battleFollows);

    Story.hearthrugAboard.set();
    EXPECT_TRUE(explore(Conversation::Daz).canEndInPeace);
    EXPECT_EQ(hail(Conversation::Daz), Phrases({OmbryWary}));
    EXPECT_FALSE(offers(IHaveIt));
    // The order matters: IHaveIt is not offered at the start of the call and comes up only after
    // the questions before it.
    answer({WhyCivil, WhatCollection, WhatIsMissing, IHaveIt, TapersFirst, HandOver});
    EXPECT_TRUE(Story.hearthrugDelivered);
    EXPECT_FALSE(Story.hearthrugAboard || Story.battleFollows);
}

/// How much redder than green the portrait is, on average.
int Redness(const Picture& picture)
{
    // The difference ignores a change of brightness alone: a red of 120 and a green of 100 give
    // 20, and so do 140 and 120.
    const COLOR average = picture.average();
    return average.r - average.g;
}

TEST_F(DazScript, TheGalleryBlushesAsTheHearthrugIsLaidDown)
{
    constexpr RECT kPortrait = {kSpaceWindow.x, kSpaceWindow.y, kPortraitWidth, kPortraitHeight};
    EncounterFlags.set(kMetAtSite);
    // As the hearthrug has already been asked for, IHaveIt can be given at once, without the
    // questions of the test above.
    Story.hearthrugRequested.set();
    Story.hearthrugAboard.set();
    pilot.launch([] { InitCommunication(Conversation::Daz); });
    // A failed assertion in a helper only leaves the helper, so the macro is needed to end the
    // test here.
    ASSERT_NO_FATAL_FAILURE(WaitForAnswers(pilot));
    pilot.screenshot("daz-ombry");
    const int before = Redness(pilot.screen().part(kPortrait));

    GiveAnswers(pilot, {IHaveIt, HandOver});
    // The colour must follow the speech. With a redness of 10 before, it has to stay under 15 a
    // second into the first track and be over 30 a second into the second.
    ASSERT_TRUE(pilot.waitUntil([] { return PlayingTrack() == 1; }));
    pilot.wait(1s);
    EXPECT_LT(Redness(pilot.screen().part(kPortrait)), before + 5) << "He has it untied first.";
    ASSERT_TRUE(pilot.waitUntil([] { return PlayingTrack() == 2; }));
    pilot.wait(1s);
    pilot.screenshot("daz-hearthrug");
    EXPECT_GT(Redness(pilot.screen().part(kPortrait)), before + 20);
    WaitForParting(pilot);
    EXPECT_TRUE(Story.hearthrugDelivered && !Story.battleFollows);
}

} // namespace
} // namespace ovn
