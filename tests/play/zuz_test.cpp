/*
 * Checks how the Zuz respond to friendship, prying and insults, and how the screen shows their
 * anger. The first three tests work on phrases and story state, moving the meeting from place to
 * place or resetting the attitude between hails. The last one runs the conversation on the screen
 * and measures the colour of part of the picture, before and after the attitude turns.
 */
#include "assets/conversations/zuz/dialogue.h"
#include "game/battle/allies.h"
#include "game/comm/screen.h"
#include "game/comm/scripts.h"
#include "support/pilot/conversation_moves.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using ZuzScript = ScriptTest;
using enum zuz::Phrase;

TEST_F(ZuzScript, EveryPathHolds)
{
    // The alliance is formed before the walk, so that the answers open only to allies can be
    // explored too.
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

    // Two ships are added so that there is something to lose: the accusation must end the
    // alliance, take the escorts away and turn the Zuz hostile in one go.
    AddEscorts(Race::Zuz, 2);
    Story.encounterFlags.set(0);
    hail(Conversation::Zuz);
    answer({AsAFriend, WhatIsKnocking, Accuse});
    EXPECT_FALSE(IsAllied(Race::Zuz) || HasEscorts(Race::Zuz));
    EXPECT_EQ(Story.zuzAttitude.get(), Attitude::Hostile);
}

TEST_F(ZuzScript, AngryZuzTakeTwoJibesAndFightFromTheThird)
{
    Story.zuzMet.set();
    Story.zuzAttitude.set(Attitude::Angry);
    // The reply to each jibe in turn, and whether a battle follows it. Only the first two are let
    // pass.
    const std::vector<std::pair<zuz::Phrase, bool>> replies = {
        {LetThatPass, false},   {NearTheLimit, false},  {BottomDropsOut, true},
        {NoMoreWarnings, true}, {NoMoreWarnings, true}, {NoMoreWarnings, true},
        {NoMoreWarnings, true}, {NoMoreWarnings, true}, {NoMoreWarnings, true}};
    for (std::size_t jibe = 0; jibe < replies.size(); ++jibe) {
        hail(Conversation::Zuz);
        // The jibes lie one after another from JibeSoggy on, and the offset stops at 7. Rounds 0
        // to 7 use a new one each, and round 8 repeats the eighth.
        const auto offered = After(JibeSoggy, static_cast<int>(std::min<std::size_t>(jibe, 7)));
        EXPECT_EQ(answer(offered), Phrases({replies[jibe].first})) << jibe;
        EXPECT_EQ(Story.battleFollows.get(), replies[jibe].second) << jibe;
        // Put back for the next round, whatever the jibe has made of the attitude, so that each
        // hail meets angry Zuz and not hostile ones.
        Story.zuzAttitude.set(Attitude::Angry);
    }
}

TEST_F(ZuzScript, TheirFuryReddensTheWarehouseForGood)
{
    constexpr RECT kShelves = {12, 36, 50, 34};
    // The average of red minus blue over the 1700 pixels of the shelves. It can be negative where
    // blue prevails, and so it is compared with the calm picture and not with a fixed number.
    const auto redness = [&] {
        const Picture shelves = pilot.screen().part(kShelves);
        int redOverBlue = 0;
        for (int y = 0; y < kShelves.height; ++y) {
            for (int x = 0; x < kShelves.width; ++x) {
                const COLOR pixel = shelves.at({x, y});
                redOverBlue += pixel.r - pixel.b;
            }
        }
        return redOverBlue / (kShelves.width * kShelves.height);
    };
    const auto talk = [&] {
        pilot.run([] { CommData = init_zuz_comm(); });
        pilot.launch(HailAlien);
    };

    Story.zuzMet.set();
    talk();
    // The calm value is taken only when answers are on offer, by which time the conversation has
    // put its picture up.
    WaitForAnswers(pilot);
    const int calm = redness();
    GiveAnswers(pilot, {WhoLivedHere, MovedWhere, WhatDidYouDo, PressOn});
    // Leaves the reddening time to finish before it is measured.
    pilot.wait(2s);
    EXPECT_GT(redness(), calm + 80) << "The secret is out.";
    WaitForParting(pilot);

    // From then on they are red from the first moment, where a fade would still be half way.
    talk();
    pilot.wait(300ms);
    EXPECT_GT(redness(), calm + 80) << "They are hostile for good.";
    pilot.screenshot("zuz-hostile");
    WaitForParting(pilot);
}

} // namespace
} // namespace ovn
