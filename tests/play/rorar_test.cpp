#include "assets/conversations/rorar/dialogue.h"
#include "assets/conversations/rorar/rebels.h"
#include "game/battle/allies.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using RorarScripts = ScriptTest;

TEST_F(RorarScripts, OnlyARorezezuInTheEscortStartsTheStrike)
{
    using enum rorar::Phrase;
    Story.rorezezuVisits.set(1);
    Story.zivavSpaceGreetings.set(1);
    Story.zivavHomeVisits.set(1);
    const auto exploreBothPlaces = [&] {
        Story.encounterFlags.set(kMetAtHome);
        EXPECT_FALSE(explore(Conversation::Rorar).canEndInPeace);
        Story.encounterFlags.clear();
        explore(Conversation::Rorar);
    };
    exploreBothPlaces();

    hail(Conversation::Rorar);
    answer({OneIsAlight, TakeMyWord});
    EXPECT_TRUE(Story.battleFollows && !Story.rorarOnStrike);

    AddEscorts(Race::Rorezezu, 1);
    hail(Conversation::Rorar);
    answer({StillAlight, LookOutside});
    EXPECT_TRUE(!Story.battleFollows && Story.rorarOnStrike);
    EXPECT_GT(FindFleet(Race::RorarRebel)->strength, 0);

    exploreBothPlaces();
    EXPECT_FALSE(explore(Conversation::RorarRebels).canEndInBattle);
}

TEST_F(RorarScripts, TheStrikersGiveShipsOnceAMonth)
{
    using enum rorar_rebels::Phrase;
    const struct {
        GameDate date;
        PhraseId reply;
        int baysLeft;
    } requests[] = {
        {{.year = 2155, .month = 12, .day = 31}, FourShips, 7},
        {{.year = 2156, .month = 1, .day = 27}, TooSoon, 7},
        {{.year = 2156, .month = 1, .day = 28}, FourShips, 3},
        {{.year = 2157, .month = 1, .day = 1}, SomeShips, 0},
        {{.year = 2158, .month = 1, .day = 1}, NoRoom, 0},
    };
    for (const auto& request : requests) {
        GlobData.clock.date = request.date;
        hail(Conversation::RorarRebels);
        EXPECT_EQ(answer(NeedShips), Phrases({request.reply}));
        EXPECT_EQ(FreeEscortBays(), request.baysLeft);
        answer(Goodbye);
    }
}

TEST_F(RorarScripts, ASingleFreeBayAtTheFinalBattleMakesNoAlliance)
{
    AddEscorts(Race::Earthling, FreeEscortBays() - 1);
    GameActivity.set(ACT_FINAL_BATTLE);
    hail(Conversation::RorarRebels);
    EXPECT_TRUE(hasEnded() && HasEscorts(Race::RorarRebel));
    EXPECT_FALSE(HasEscorts(Race::Zivav) || IsAllied(Race::Zivav));
}

} // namespace
} // namespace ovn
