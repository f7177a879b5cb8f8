#include "assets/conversations/zuz/dialogue.h"
#include "game/battle/allies.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using ZuzScript = ScriptTest;
using enum zuz::Phrase;

TEST_F(ZuzScript, EveryPathHolds)
{
    FormAlliance(Race::Zuz);
    for (const int place : {0, kMetAtHome, kMetAtSite}) {
        for (const auto attitude :
             {Attitude::Neutral, Attitude::Angry, Attitude::Hostile, Attitude::Friendly}) {
            Story.encounterFlags.set(place);
            Story.zuzAttitude.set(attitude);
            EXPECT_EQ(explore(Conversation::Zuz).canEndInPeace, attitude != Attitude::Hostile);
        }
    }
}

TEST_F(ZuzScript, AlliesGetTheWaddingAndLoseEverythingByPrying)
{
    EXPECT_EQ(hail(Conversation::Zuz), Phrases({Notice, Hello}));
    answer({IAm, JoinUs, ShakeOnIt});
    EXPECT_TRUE(IsAllied(Race::Zuz));

    Story.encounterFlags.set(kMetAtSite);
    EXPECT_EQ(hail(Conversation::Zuz), Phrases({SiteHello}));
    answer(AskForWadding);
    EXPECT_TRUE(Story.zuzSiteOpen);

    AddEscorts(Race::Zuz, 2);
    Story.encounterFlags.set(0);
    hail(Conversation::Zuz);
    answer({AsAFriend, WhatIsKnocking, Accuse});
    EXPECT_FALSE(IsAllied(Race::Zuz) || HasEscorts(Race::Zuz));
    EXPECT_EQ(Story.zuzAttitude.get(), Attitude::Hostile);
}

} // namespace
} // namespace ovn
