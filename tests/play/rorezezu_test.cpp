// Tallow and Nub, the last of the Rorezezu.

#include "assets/conversations/rorezezu/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/battle/allies.h"
#include "libs/strings/string_table.h"
#include "support/pilot/script_explorer.h"

#include <gmock/gmock.h>

namespace ovn {
namespace {

using testing::HasSubstr;
using RorezezuScript = ScriptTest;
using enum rorezezu::Phrase;

// The Story state outlasts a single talk, so the order of the talks is part of the test: five
// failures come first and the peaceful talk can follow only them.
TEST_F(RorezezuScript, OnlyTheThirdTryPersuadesHim)
{
    // Before each of these answers the explorer must find no way to peace, and the answer itself
    // must end the talk with a battle to follow. The same exploration gives the opposite result
    // after the loop.
    for (const auto line : {WeAreFriends, WhoAreYou, WeAreLeaving, LookAtMe, CountMyLegs}) {
        EXPECT_FALSE(explore(Conversation::Rorezezu).canEndInPeace);
        hail(Conversation::Rorezezu);
        answer(line);
        EXPECT_TRUE(hasEnded() && Story.battleFollows);
    }
    EXPECT_TRUE(explore(Conversation::Rorezezu).canEndInPeace);
    hail(Conversation::Rorezezu);
    EXPECT_EQ(offered(), Phrases({WarIsOver, WipeYourWindow, CalmDown, WeAreLeaving}));
    answer({WipeYourWindow, IAm, WeLost});
    EXPECT_FALSE(offers(IHaveTapers));
    answer(WeWillReturn);

    // Once he is persuaded, no path may lead back to a battle.
    EXPECT_FALSE(explore(Conversation::Rorezezu).canEndInBattle);
    hail(Conversation::Rorezezu);
    answer(AnyOthers);
    EXPECT_EQ(offered(), Phrases({WhereIsOmbry, HowAreYou, TellOfFlash, Goodnight}));
}

TEST_F(RorezezuScript, NubTakesHisBrothersPlaceAndTheTapers)
{
    // The story is put straight into a late state, with the persuasion count at 2, so that one
    // talk is enough here.
    Story.tallowDead.set();
    Story.tapersAboard.set();
    Story.rorezezuPersuasion.set(2);
    Story.rorezezuSecondTopic.set(1);
    explore(Conversation::Rorezezu);
    EXPECT_EQ(hail(Conversation::Rorezezu), Phrases({NubHello1}));
    EXPECT_THAT(answerText(CalmDown), HasSubstr("Nub"));
    answer({WipeYourWindow, JustRemovals, NotOverYet, IHaveTapers, SixAsleep, TakeThem});
    EXPECT_TRUE(Story.tapersDelivered);
    EXPECT_FALSE(Story.tapersAboard || Story.battleFollows);

    EXPECT_FALSE(IsAllied(Race::Rorezezu));
    // The talk alone does not make the alliance. It is missing right after the tapers are handed
    // over and is there once the clock has moved on by 63 days.
    pilot.run([] { MoveGameClockDays(63); });
    EXPECT_TRUE(IsAllied(Race::Rorezezu));
}

TEST_F(RorezezuScript, HisShipFliesUnderTheNameHeGoesBy)
{
    const StringTablePtr ship = LoadStringTableInstance("ship.rorezezu.text");
    const StringTablePtr talk = LoadStringTableInstance("comm.rorezezu.dialogue");
    // Both tables are dereferenced below, so the test stops here if one is missing. In the
    // dialogue table a phrase's text stands at its number less one.
    ASSERT_TRUE(ship && talk);
    // The captains whom his star system gives the ship, one after the other.
    for (const auto& [captain, name] : {std::pair{21, Tallow}, {22, Nub}})
        EXPECT_EQ(ship->text(captain), talk->text(static_cast<int>(name) - 1));
}

} // namespace
} // namespace ovn
