// The Zedere.

#include "assets/conversations/zedcouncil/dialogue.h"
#include "assets/conversations/zedere/dialogue.h"
#include "game/battle/allies.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using ZedereScripts = ScriptTest;

TEST_F(ZedereScripts, EveryPathInSpaceHolds)
{
    for (const Attitude attitude : {Attitude::Neutral, Attitude::Angry, Attitude::Hostile}) {
        Story.zedereAttitude.set(attitude);
        EXPECT_EQ(explore(Conversation::Zedere).canEndInPeace, attitude != Attitude::Hostile);
    }
    Story.zedereAttitude.set(Attitude::Friendly);
    Story.zedereQuestAccepted.set();
    EXPECT_FALSE(explore(Conversation::Zedere).canEndInBattle);
    Story.radivoStage.set(RadivoStage::Found);
    EXPECT_TRUE(explore(Conversation::Zedere).canEndInPeace);
}

TEST_F(ZedereScripts, RadivoJoinsOnceHeHasToldEverything)
{
    using enum zedere::Phrase;
    Story.radivoStage.set(RadivoStage::Found);
    hail(Conversation::Zedere);
    EXPECT_EQ(answer({WeAreFriendly, JoinUs}), Phrases({NotYet}));
    answer({WhyHere, WhyFromHere, WhoIsOnMoon, WhereAreKalvex, WhyServe, WhereIsHome, HowToGetIn,
            WhatNow, JoinUs});
    EXPECT_TRUE(HasEscorts(Race::Zedere));
    EXPECT_TRUE(Story.radivoStage == RadivoStage::SpokenTo);
}

TEST_F(ZedereScripts, CatchingTheChirrupsWinsTheCouncilOver)
{
    using enum zedcouncil::Phrase;
    const auto visit = [&] {
        EncounterFlags.set(kMetAtHome);
        explore(Conversation::Zedere);
        return hail(Conversation::Zedere);
    };
    visit();
    EXPECT_FALSE(offers(FiveMoreMinutes));
    answer(GuessCocoa);
    EXPECT_TRUE(Story.zedereAttitude == Attitude::Angry);

    Story.radivoStage.set(RadivoStage::SpokenTo);
    visit();
    answer({FiveMoreMinutes, ProposeAlliance, Promise, Freedom, Glory, Survival, WhatKeepsYouUp,
            WhatIsIt, AreTheyDangerous, Accept});
    visit();
    answer(SayDone);
    Story.allChirrupsCaught.set();
    EXPECT_EQ(visit(), Phrases({StillChirping}));
    answer(SwearDone);
    visit();
    answer({AboutAlliance, HowLong, YouPromised, PutThemBack, SignHere});
    EXPECT_TRUE(IsAllied(Race::Zedere));
    EXPECT_EQ(visit(), Phrases({AllyHello}));
}

} // namespace
} // namespace ovn
