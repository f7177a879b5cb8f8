/*
 * Plays the talks with the VavEzaZiz and checks the alliance, escorts and news that come of them.
 * One test goes from the first meeting to a rescue, the other asks for news on chosen dates. Each
 * hail opens a new conversation on the story that the last one left, so the order of the visits
 * matters.
 */
#include "assets/conversations/vavezaziz/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/battle/allies.h"
#include "game/state/glob_data.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using enum vavezaziz::Phrase;
using VavEzaZizScript = ScriptTest;
constexpr Conversation kPair = Conversation::Vavezaziz;

TEST_F(VavEzaZizScript, TheyAllyOnlyAtHomeAndRewardTheirRescue)
{
    explore(kPair);
    EXPECT_EQ(hail(kPair).back(), MetInSpaceEnd) << "Both runs are heard.";
    answer({WeAre, HowDidYouMeet, WhatDoYouWant, WhatIsTheWar, ProposeAlliance});
    EXPECT_TRUE(hasEnded());
    EXPECT_FALSE(IsAllied(Race::VavEzaZiz));

    startAgain();
    // The same proposal now leads on to Agree, which was not to be had in space.
    Story.encounterFlags.set(kMetAtHome);
    explore(kPair);
    hail(kPair);
    answer({WeAre, HowDidYouMeet, WhatDoYouWant, WhatIsTheWar, ProposeAlliance, Agree});
    EXPECT_TRUE(IsAllied(Race::VavEzaZiz));
    EXPECT_FALSE(explore(kPair).canEndInBattle);

    pilot.run([] { MoveGameClockDays(100); });
    ASSERT_TRUE(Story.vavEzaZizDistress == DistressStage::UnderAttack);
    // Counted before the hail, because the greeting itself brings the four ships.
    const auto escorts = CountLinks(GlobData.escort_q);
    EXPECT_EQ(hail(kPair).front(), Rescued);
    EXPECT_EQ(CountLinks(GlobData.escort_q), escorts + 4);
    EXPECT_TRUE(Story.vavEzaZizDistress == DistressStage::None);
}

TEST_F(VavEzaZizScript, EachPieceOfNewsIsToldOnceWhenItIsDue)
{
    // Each piece of news is followed by a visit a day later that must bring none.
    const struct {
        GameDate date;
        int campaign;
        PhraseId lastWords;
    } visits[] = {
        {{.year = 2157, .month = 12, .day = 1}, 0, NoNewsEnd},
        {{.year = 2158, .month = 2, .day = 1}, 0, EarlyWarningEnd},
        {{.year = 2158, .month = 2, .day = 2}, 0, NoNewsEnd},
        {{.year = 2158, .month = 3, .day = 1}, 2, YearsStayEnd},
        {{.year = 2158, .month = 3, .day = 2}, 2, NoNewsEnd},
        {{.year = 2159, .month = 3, .day = 1}, 5, LateWarningEnd},
        {{.year = 2159, .month = 3, .day = 2}, 5, NoNewsEnd},
    };
    Story.vavEzaZizMet.set();
    for (const auto& visit : visits) {
        // Setting the date jumps there directly, while MoveGameClockDays lets the days pass.
        GlobData.clock.date = visit.date;
        Story.razurVerozCampaign.set(visit.campaign);
        hail(kPair);
        EXPECT_EQ(answer(AnyNews).back(), visit.lastWords) << &visit - visits;
        answer(Goodbye);
    }
}

} // namespace
} // namespace ovn
