// The Zedere.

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

} // namespace
} // namespace ovn
