// The Zerizuvev and their probes.

#include "assets/conversations/probe/dialogue.h"
#include "assets/conversations/zerizuvev/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/encounter.h"
#include "game/adventure/universe.h"
#include "game/battle/allies.h"
#include "game/battle/battle.h"
#include "game/battle/element.h"
#include "game/battle/weapons.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "support/pilot/conversation_moves.h"
#include "support/pilot/hyperspace_moves.h"
#include "support/pilot/script_explorer.h"
#include "support/pilot/system_moves.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ovn {
namespace {

using testing::HasSubstr;
using ZerizuvevScripts = ScriptTest;

TEST_F(ZerizuvevScripts, EveryPathHolds)
{
    // Each pass explores from whatever state the hail and the answer of the pass before left in
    // the story, so the probe is walked through at eight successive stages. The third answer on
    // offer moves it on in passes 0 to 3 and the first one in passes 4 to 7.
    for (int meetings = 0; meetings < 8; ++meetings) {
        EXPECT_FALSE(explore(Conversation::ZerizuvevProbe).canEndInPeace);
        hail(Conversation::ZerizuvevProbe);
        answer(offered()[meetings < 4 ? 2 : 0]);
    }
    EXPECT_FALSE(explore(Conversation::ZerizuvevHome).canEndInBattle);
}

TEST_F(ZerizuvevScripts, TheFourthProbeTellsHowFarItIsFromHome)
{
    // The place lies 5 below 333 in x and 123 below 9812 in y. The speech gives the same offsets
    // in tenths and puts the vertical one first: 123 becomes +012.3 and 5 becomes -000.5, so the
    // two axes are spoken with opposite signs.
    const POINT place = UniverseToLog({333 - 5, 9812 - 123});
    GlobData.sis.log_x = place.x;
    GlobData.sis.log_y = place.y;
    // With three introductions already counted, the hail has the fourth one to offer.
    Story.probeIntroductions.set(3);
    hail(Conversation::ZerizuvevProbe);
    answer(probe::Phrase::Introduction4);
    EXPECT_THAT(speechText(), HasSubstr("+012.3 DOWN THE MAP AND -000.5"));
    EXPECT_TRUE(Story.battleFollows);
}

// Four conversations share one story here, and their order matters: the accusation against the
// probes opens only once a probe has been met, the stop code is earned through that accusation,
// and only then does a probe accept the code.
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
    // An ordinary goodbye must leave this flag down, or the last check of the test would prove
    // nothing about the stop code.
    EXPECT_FALSE(instantVictory);

    hail(Conversation::ZerizuvevHome);
    answer({AboutProbesAgain, ItAttackedMe, GoThroughIt, ReadTheRules, HowDoesItCopy, PulpAShip});
    EXPECT_FALSE(offers(IHaveIt));
    // Set in the middle of the talk, just before the code is earned, so that the comparison below
    // starts from a known number whatever the earlier answers did to the level.
    Story.probeLevel.set(3);
    answer({WhatIsSuitable, IHaveIt, WhatIsNearest, AndThen, ItEatsReaders, HowToRefuse});
    // Raised for the code, and at once lowered by the first of the declines that follow.
    EXPECT_EQ(Story.probeLevel.get(), 3);
    const auto decline =
        std::ranges::find(GlobData.clock.event_q, ZERIZUVEV_DECLINE_EVENT, &GAME_EVENT::id);
    // This has to be an assertion and not an expectation: the next check reads the found event,
    // and the end iterator has nothing to read.
    ASSERT_NE(decline, GlobData.clock.event_q.end());
    EXPECT_EQ(decline->date, DateFromToday({.days = 23}));
    answer(Goodbye);
    EXPECT_EQ(hail(Conversation::ZerizuvevHome), Phrases({GratefulGreeting}));
    answer(Goodbye);

    hail(Conversation::ZerizuvevProbe);
    answer(probe::Phrase::StopCode);
    // The code does not cancel the battle. It still follows, but is marked as won beforehand, so
    // both flags must be up together.
    EXPECT_TRUE(instantVictory && Story.battleFollows);
}

TEST_F(ZerizuvevScripts, TheFirstAnswerNamesCaptainAndShipAndTalkOfHumansRunsOut)
{
    using enum zerizuvev::Phrase;
    GlobData.sis.captain_name = "Quill";
    GlobData.sis.ship_name = "Inkpot";
    hail(Conversation::ZerizuvevHome);
    // The text of the answer is read while it is still on offer; the next line then gives it. The
    // names must therefore be in place before the hail.
    EXPECT_EQ(answerText(IAm), "Dear Zerizuvev, I am Captain Quill, of the Inkpot, from Earth.");
    answer({IAm, AboutUs, WeLiveOnGround, WeEat, WeAreSheeted, IWillLiftIt});
    EXPECT_TRUE(offers(WeWriteLittle));
    answer(WeWriteLittle);
    // Once the last remark about humans is spent, only the way out of the subject remains, and
    // after it neither the first nor the repeated question opens the subject again.
    EXPECT_EQ(offered(), Phrases({EnoughAboutUs}));
    EXPECT_EQ(Story.zerizuvevHumanTopic.get(), 2);
    answer(EnoughAboutUs);
    EXPECT_FALSE(offers(AboutUs) || offers(AboutUsAgain));
}

// A probe counts only while the encounter is on and its ship is solid, so one that is still
// arriving or already destroyed does not match.
bool AlienShipIsFighting()
{
    return GameActivity.is(ACT_ENCOUNTER) && FindElement([](const ELEMENT& element) {
               return element.isShip() && element.isSolid() && element.side == kAlienSide;
           });
}

/// Talks to a probe that has caught up with the flagship, and gives one answer.
void AnswerProbe(Pilot& pilot, probe::Phrase answer)
{
    // The same point the test jumps to, which puts the probe 20 units from the flagship. An
    // assertion that fails in here leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    constexpr POINT kEmptySpace = {2000, 1200};
    SendFleet(Race::Zerizuvev, kEmptySpace + POINT{20, 0}, 1);
    ASSERT_TRUE(AwaitEndOfFlight(pilot));
    ASSERT_TRUE(GameActivity.has(ACTF_GO_ENCOUNTER));
    pilot.wait(5s);
    pilot.tap(kSelect); // Talk.
    ASSERT_NO_FATAL_FAILURE(GiveAnswers(pilot, {answer}));
    WaitForParting(pilot);
}

TEST(ProbeBattle, IsFoughtUntilTheStopCodeEndsItAtOnce)
{
    Pilot pilot;
    StartNewGame(pilot);
    JumpIntoHyperspace(pilot, {2000, 1200});
    RemoveEscorts(Race::Earthling);

    ASSERT_NO_FATAL_FAILURE(AnswerProbe(pilot, probe::Phrase::Threat1));
    ASSERT_TRUE(pilot.waitUntil(AlienShipIsFighting));
    pilot.screenshot("probe-battle");
    pilot.run([] {
        ELEMENT& probe = *FindElement(
            [](const ELEMENT& element) { return element.isShip() && element.side == kAlienSide; });
        // Damage equal to its remaining hit points finishes the probe in one blow, so the outcome
        // does not hang on anybody's flying or aim. The wait above guarantees that there is an
        // element to dereference.
        do_damage(probe, probe.hit_points);
    });
    ASSERT_TRUE(pilot.waitUntil(IsFlyingInHyperspace));
    // The first probe has to be out of the queue before the second is sent, or the same check at
    // the end could not tell which of them was left.
    ASSERT_TRUE(GlobData.encounter_q.empty());

    Story.stopCodeKnown.set();
    ASSERT_NO_FATAL_FAILURE(AnswerProbe(pilot, probe::Phrase::StopCode));
    bool fought = false;
    ASSERT_TRUE(pilot.waitUntil([&] {
        // Looked at on every poll and never lowered again, so a ship seen fighting even once
        // before the flight resumes makes the test fail.
        fought |= AlienShipIsFighting();
        return IsFlyingInHyperspace();
    }));
    EXPECT_FALSE(fought);
    EXPECT_FALSE(instantVictory) << "The next battle would be won unfought too.";
    EXPECT_TRUE(GlobData.encounter_q.empty()) << "The probe is gone.";
}

} // namespace
} // namespace ovn
