// The Kalvex, and their drone over Earth. They fight anyone who is not in the Inventory, unless he
// brings news of the Voice or their term has lapsed.

#include "assets/conversations/kalvex/dialogue.h"
#include "game/comm/communication.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"
#include "game/comm/scripts/story_groups.h"

namespace ovn {
namespace {

using kalvex::Phrase;
using enum Phrase;

/// In this script an answer is followed in the table by its reply.
void CombatIsInevitable(Phrase answer)
{
    // The phrase after the answer in the table is the last thing said before the fight, so the
    // order of the dialogue table matters here.
    PartForBattle(After(answer));
}

// ---- A captain sent by the Polly

void OfferToName(std::initializer_list<Answer> answers, Phrase dismissal)
{
    // Every answer in the list ends the talk in the same way. The flag makes a later meeting under
    // compulsion open with CompelledAgain and the shorter set of excuses.
    OfferEach(answers, [dismissal] {
        Story.kalvexWarnedOfVoice.set();
        PartInPeace(dismissal);
    });
}

void DescribePet(Phrase answer)
{
    SayReplyOnce(answer);
    OfferToName({ItWasABird, ItWasThePolly}, OnlyThePet);
    Offer(ItHadAHorn, DescribePet);
}

void DescribeCompulsion(Phrase answer)
{
    SayReplyOnce(answer);
    OfferToName({LikeAShove, ItWasSpiteful}, NotTheVantrel);
    Offer(CouldNotRefuse, DescribeCompulsion);
}

void MentionCompulsion(Phrase answer)
{
    SayReplyOnce(answer);
    Story.voiceMentionedToKalvex.set();
    // Two lines of description branch off here, and each can reach a peaceful parting through
    // OfferToName. The other two answers come back to this menu.
    Offer(DescribeIt, DescribePet);
    Offer(DescribeTheFeeling, DescribeCompulsion);
    OfferEach({WhyDoYouCare, WhatIfItIs}, MentionCompulsion);
}

void KalvexHypno(Phrase answer)
{
    SayReplyOnce(answer);
    // Once warned, the captain gets GetItOver in place of NoExcuse, and SomethingSpoke only if the
    // Voice was not mentioned before.
    if (Story.kalvexWarnedOfVoice) {
        OfferEach({CouldNotHelpIt, LetMeOffAgain}, KalvexHypno);
        if (!Story.voiceMentionedToKalvex)
            Offer(SomethingSpoke, MentionCompulsion);
        Offer(GetItOver, CombatIsInevitable);
        return;
    }
    OfferEach({YouAreACone, IWasTold, MyHeadHurts}, KalvexHypno);
    Offer(SomethingSpoke, MentionCompulsion);
    Offer(NoExcuse, [] {
        // Set before parting, so a compelled captain who chooses to fight also counts as warned
        // next time.
        Story.kalvexWarnedOfVoice.set();
        CombatIsInevitable(NoExcuse);
    });
}

// ---- Ordinary meetings

void LoserKalvex(Phrase answer)
{
    SayReplyOnce(answer);
    OfferEach({WillYouNotFight, CanItBeStopped, WasItWorthIt}, LoserKalvex);
    OfferParting(LeaveThem, GoodLuck);
}

void OfferSurrender()
{
    Say(Terms);
    Offer(Never, CombatIsInevitable);
    Offer(Surrender, [] {
        // Surrender parts without a battle but still loses the game: the crew count is marked as a
        // lost flagship and a restart is requested.
        PartInPeace(PutAway);
        GlobData.sis.crew = kFlagshipLost;
        GameActivity.raise(ACTF_RESTART);
    });
}

void NormalKalvex(Phrase answer)
{
    if (answer == RestOfTheNote) {
        Say(TheFold);
        // Moves the rumour on from Heard, so the test below no longer offers RestOfTheNote.
        Story.kalvexNoteRumour.set(Rumour::Raised);
    }
    Offer(FreeEarth, CombatIsInevitable);
    if (Story.kalvexNoteRumour == Rumour::Heard)
        Offer(RestOfTheNote, NormalKalvex);
    // One counter picks both the question and its reply, so the two lists must keep the same order
    // and length: at step 1, WhyFightKin is met with TheyGaveUp. The handler offers no further
    // answers, so it marks the battle itself.
    Offer(AtStep(Story.kalvexTopic.get(), {WhySheets, WhyFightKin, SoonIsOver, WeLiveHere}), [] {
        Story.battleFollows.set();
        SayNext(Story.kalvexTopic, {SoTheyKeep, TheyGaveUp, SoonIsSoon, NoSuchHeading});
    });
    Offer(IfISurrender, OfferSurrender);
    Offer(Goodbye, CombatIsInevitable);
}

void GreetAfterDefeat()
{
    // Read before the counter is set to 1. The other way round, every meeting would look like a
    // repeat.
    const bool isFirst = Story.kalvexGreetings == 0;
    Story.kalvexGreetings.set(1);
    if (!isFirst)
        return PartInPeace(DefeatedAgain);
    Say(Defeated);
    LoserKalvex({});
}

void Intro()
{
    constexpr TimeCount kComingRound = 5 * kOneSecond;
    if (InOuttakes())
        return PartInPeace(Outtake);
    // Tested before the compulsion, so the drone gives its one message even to a compelled player.
    if (IsMeetingWith(Story.droneGroup)) {
        Story.droneHasSpoken.set();
        return Say(Drone);
    }
    if (Story.playerCompelled) {
        SetCommIntroMode(CommIntro::FadeIn, kComingRound);
        Say(Story.kalvexWarnedOfVoice ? CompelledAgain : CompelledGreeting);
        return KalvexHypno({});
    }

    // The Polly test must stay on the left: firstTime() is then not asked, and the remark not used
    // up, while she is not aboard.
    if (Story.pollyAboard && Story.kalvexNoticedPolly.firstTime())
        Say(NoticesPolly);
    // Both guard groups are tested before clearanceBegun, so they fight even when the others would
    // talk as the defeated.
    if (IsMeetingWith(Story.colonyGuardGroup)) {
        PartForBattle(GuardsTheColony);
    } else if (IsMeetingWith(Story.vaZuderGuardGroups)) {
        Story.vaZuderKnown.set();
        PartForBattle(AtTheVaZuder);
    } else if (Story.clearanceBegun) {
        GreetAfterDefeat();
    } else {
        SayNext(Story.kalvexGreetings, {Greeting1, Greeting2, Greeting3, Greeting4, Greeting5});
        NormalKalvex({});
    }
}

} // namespace

COMM_DESC init_kalvex_comm()
{
    constexpr Delay kNowAndThen{840, 2520};
    // An ordinary meeting starts out hostile. The three exceptions are the cases that Intro
    // handles first: the outtakes, the drone and a compelled player. A new peaceful opening there
    // needs its exception here too.
    Story.battleFollows.set(!Story.playerCompelled && !InOuttakes() &&
                            !IsMeetingWith(Story.droneGroup));
    // The handler run after the encounter clears playerCompelled, so one compulsion colours one
    // meeting only.
    return {
        .intro_func = Intro,
        .post_enc_func = [] { Story.playerCompelled.clear(); },
        .stem = "kalvex",
        .ambient = {{7, 6, ANIM_CYCLE, {84, 0}, {84, 0}},         // The pendulum.
                    {13, 3, ANIM_PINGPONG, {42, 0}, kNowAndThen}, // Three tags stir.
                    {16, 3, ANIM_PINGPONG, {42, 0}, kNowAndThen},
                    {19, 3, ANIM_PINGPONG, {42, 0}, kNowAndThen},
                    {22, 7, ANIM_CYCLE, {56, 0}, kNowAndThen},  // One ribbon writes,
                    {29, 7, ANIM_CYCLE, {56, 0}, kNowAndThen},  // and the other stamps.
                    {36, 8, ANIM_CYCLE, {56, 0}, kNowAndThen}}, // It looks up.
        .transition = {1, 2, 0, {140, 0}},
        .talk = {2, 5, 0, {56, 0}, {70, 0}},
    };
}

} // namespace ovn
