#include "assets/conversations/zivav/dialogue.h"
#include "game/battle/allies.h"
#include "game/state/glob_data.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using ZivavScript = ScriptTest;
using enum zivav::Phrase;

TEST_F(ZivavScript, EveryPathHolds)
{
    for (const int place : {0, kMetAtHome}) {
        for (const auto attitude :
             {Attitude::Neutral, Attitude::Angry, Attitude::Hostile, Attitude::Friendly}) {
            Story.encounterFlags.set(place);
            Story.zivavAttitude.set(attitude);
            EXPECT_EQ(explore(Conversation::Zivav).canEndInPeace, attitude != Attitude::Hostile);
        }
    }
    Story.zivavMigration.set(1);
    Story.zivavMigrationPending.set();
    for (const int place : {0, kMetAtHome}) {
        Story.encounterFlags.set(place);
        EXPECT_FALSE(explore(Conversation::Zivav).canEndInBattle);
    }
}

TEST_F(ZivavScript, GivesTheSpindleOnceAndShipsOnceAYear)
{
    const auto visit = [this](GameDate date) {
        GlobData.clock.date = date;
        Story.encounterFlags.set(kMetAtHome);
        return hail(Conversation::Zivav);
    };
    const int bays = FreeEscortBays();
    EXPECT_EQ(visit({2156, 1, 30}), Phrases({TakeTheSpindle, Welcome}));
    answer({IAm, Please});
    EXPECT_TRUE(Story.spindleAboard);
    EXPECT_EQ(FreeEscortBays(), bays - 4);

    EXPECT_EQ(visit({2156, 2, 1}), Phrases({ClearanceWarning, FriendWelcome}));
    answer(LeaveHome);
    EXPECT_EQ(visit({2157, 1, 27}), Phrases({FriendWelcome2}));
    answer(LeaveHome);
    EXPECT_EQ(visit({2157, 1, 28}), Phrases({MoreShips}));
    EXPECT_EQ(FreeEscortBays(), bays - 8);
}

} // namespace
} // namespace ovn
