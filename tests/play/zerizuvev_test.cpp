// The Zerizuvev and their probes.

#include "assets/conversations/probe/dialogue.h"
#include "assets/conversations/zerizuvev/dialogue.h"
#include "game/adventure/universe.h"
#include "game/battle/battle.h"
#include "game/state/glob_data.h"
#include "support/pilot/script_explorer.h"

#include <gmock/gmock.h>

namespace ovn {
namespace {

using testing::HasSubstr;
using ZerizuvevScripts = ScriptTest;

TEST_F(ZerizuvevScripts, EveryPathHolds)
{
    for (int meetings = 0; meetings < 8; ++meetings) {
        EXPECT_FALSE(explore(Conversation::ZerizuvevProbe).canEndInPeace);
        hail(Conversation::ZerizuvevProbe);
        answer(offered()[meetings < 4 ? 2 : 0]);
    }
    EXPECT_FALSE(explore(Conversation::ZerizuvevHome).canEndInBattle);
}

TEST_F(ZerizuvevScripts, TheFourthProbeTellsHowFarItIsFromHome)
{
    const POINT place = UniverseToLog({333 - 5, 9812 - 123});
    GlobData.sis.log_x = place.x;
    GlobData.sis.log_y = place.y;
    Story.probeIntroductions.set(3);
    hail(Conversation::ZerizuvevProbe);
    answer(probe::Phrase::Introduction4);
    EXPECT_THAT(speechText(), HasSubstr("+012.3 DOWN THE MAP AND -000.5"));
    EXPECT_TRUE(Story.battleFollows);
}

TEST_F(ZerizuvevScripts, ACaptainWhoHasMetAProbeCanEarnTheStopCode)
{
    using enum zerizuvev::Phrase;
    hail(Conversation::ZerizuvevHome);
    answer({IAm, AnyOtherCallers, AboutProbes});
    EXPECT_FALSE(offers(ItAttackedMe));
    answer({HowMany, AnyReplies, EnoughAboutProbes, Goodbye});

    hail(Conversation::ZerizuvevProbe);
    EXPECT_FALSE(offers(probe::Phrase::StopCode));
    answer(probe::Phrase::Goodbye1);
    EXPECT_FALSE(instantVictory);

    hail(Conversation::ZerizuvevHome);
    answer({AboutProbesAgain, ItAttackedMe, GoThroughIt, ReadTheRules, HowDoesItCopy, PulpAShip});
    EXPECT_FALSE(offers(IHaveIt));
    answer({WhatIsSuitable, IHaveIt, WhatIsNearest, AndThen, ItEatsReaders, HowToRefuse, Goodbye});
    EXPECT_EQ(hail(Conversation::ZerizuvevHome), Phrases({GratefulGreeting}));
    answer(Goodbye);

    hail(Conversation::ZerizuvevProbe);
    answer(probe::Phrase::StopCode);
    EXPECT_TRUE(instantVictory && Story.battleFollows);
}

} // namespace
} // namespace ovn
