// The DAZ and their collector.

#include "assets/conversations/daz/dialogue.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using enum daz::Phrase;
using DazScript = ScriptTest;

TEST_F(DazScript, NoProvenanceWillDo)
{
    EXPECT_FALSE(explore(Conversation::Daz).canEndInPeace);
    hail(Conversation::Daz);
    answer({WhyForgery, WhoSaysSo, AboutTheHat});
    for (int proof = 0; proof < 11; ++proof) {
        EXPECT_FALSE(offers(Truce1));
        answer(offered().front());
        EXPECT_TRUE(hasEnded() && Story.battleFollows);
        hail(Conversation::Daz);
    }
    EXPECT_EQ(answer(Truce1), Phrases({NoTruce1}));
}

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
    answer({WhyCivil, WhatCollection, WhatIsMissing, IHaveIt, TapersFirst, HandOver});
    EXPECT_TRUE(Story.hearthrugDelivered);
    EXPECT_FALSE(Story.hearthrugAboard || Story.battleFollows);
}

} // namespace
} // namespace ovn
