// The DudoVi. They will talk, a little, and then they always fight.

#include "assets/conversations/dudovi/dialogue.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"
#include "game/comm/scripts/story_groups.h"

namespace ovn {
namespace {

using dudovi::Phrase;
using enum Phrase;

/// Offers the exchange that `counter` has reached, which moves it on as far as `lastStep`.
void OfferLastWords(StoryField<> counter, std::initializer_list<Exchange> steps, int lastStep = 3)
{
    // A counter past the end of the list means this topic is spent, and the menu simply lacks it.
    if (counter.get() >= std::ssize(steps))
        return;
    // Copied out because the list lasts just for the caller's statement, while the handler runs
    // later, when the captain chooses. The lambda captures by value for the same reason.
    const Exchange step = steps.begin()[counter.get()];
    Offer(step.answer, [=] {
        // The cap decides what happens at the end. Four steps with a cap of 3 keep repeating the
        // fourth; three steps with the same cap reach 3, and the topic is gone.
        if (counter < lastStep)
            counter.add(1);
        PartForBattle(step.reply);
    });
}

void DudoViStory(Phrase answer)
{
    // Moves the rumour on from Heard, the one value at which BeforeTheClearance offers
    // AboutTheNote, so the subject does not come up again on a later visit.
    Story.dudoViNoteRumour.set(Rumour::Raised);
    ReplyOnce(answer, {{AboutTheNote, WeKnow},
                       {WhatDoesItSay, CouldNotRead},
                       {WhyNotOpenIt, TheyWouldNot},
                       {FiveWords, Counted},
                       {DoYouMissIt, Did}});
    OfferEach({WhatDoesItSay, WhyNotOpenIt, FiveWords, DoYouMissIt}, DudoViStory);
    OfferFight(ReadItFirst, TooLate);
}

void DuringTheClearance()
{
    SayNext(Story.dudoViGreetings, {Clearing1, Clearing2, Clearing3, Clearing4});
    // These are the same three counters as before the clearance, so the step offered here depends
    // on what was said then.
    OfferLastWords(
        Story.dudoViFirstTopic,
        {{Stop1, StopReply1}, {Stop2, StopReply2}, {Stop3, StopReply3}, {Stop4, StopReply4}});
    OfferLastWords(Story.dudoViSecondTopic, {{SpareEarth, NoEarth},
                                             {AfterThat, ThenUs},
                                             {IfItComesBack, DoNotSayIt},
                                             {AnythingAtAll, AMug}});
    OfferLastWords(
        Story.dudoViThirdTopic,
        {{Defy1, DefyReply1}, {Defy2, DefyReply2}, {Defy3, DefyReply3}, {Defy4, DefyReply4}});
}

void BeforeTheClearance()
{
    SayNext(Story.dudoViGreetings, {Greeting1, Greeting2, Greeting3, Greeting4});
    OfferLastWords(Story.dudoViFirstTopic, {{WhyClear, LeftRunning},
                                            {WeAreHappy, HadNotHeard},
                                            {WhoElse, TheErudav},
                                            {HowDoYouKnow, TheMilk}});
    if (Story.dudoViNoteRumour == Rumour::Heard)
        Offer(AboutTheNote, DudoViStory);
    OfferLastWords(Story.dudoViThirdTopic,
                   {{WhenBegin, February}, {KalvexMayWin, TheyHope}, {LetMeGo, WhileWeAreHere}});
    // With a cap of 2 this call moves the counter 0, 1, 2 and stays there, so StillAlive returns
    // on later visits. The repeated fourth entry gives the same exchange if the counter stands at
    // 3.
    OfferLastWords(Story.dudoViSecondTopic,
                   {{IAmArmed, WasNicelyKept},
                    {PresentTense, ItHelps},
                    {StillAlive, YouWere},
                    {StillAlive, YouWere}},
                   2);
    Offer(Goodbye,
          [] { PartForBattle(Story.dudoViFarewellSaid.firstTime() ? ThatWasIt : WhileWeAreHere); });
}

void Intro()
{
    if (InOuttakes() || Story.clearanceComplete)
        return PartInPeace(InOuttakes() ? Outtake : AllCleared);
    // The order matters: firstTime() is asked only with the Polly aboard, so earlier meetings do
    // not use up the remark.
    if (Story.pollyAboard && Story.dudoViNoticedPolly.firstTime())
        Say(NoticesPolly);

    // Comes before the stages of the clearance, so the guards fight without offering any talk.
    // Setting vaZuderKnown also opens the question AskVaZuder with the Dared.
    if (IsMeetingWith(Story.vaZuderGuardGroups)) {
        Story.vaZuderKnown.set();
        PartForBattle(AtTheVaZuder);
    } else if (Story.clearanceBegun) {
        DuringTheClearance();
    } else {
        BeforeTheClearance();
    }
}

} // namespace

COMM_DESC init_blackkvx_comm()
{
    constexpr Delay kNowAndThen{840, 2520};
    // Battle is the rule from the start; Intro parts in peace in the same two cases that are left
    // out here, so the conditions must stay in step.
    Story.battleFollows.set(!Story.clearanceComplete && !InOuttakes());
    return {
        .intro_func = Intro,
        .stem = "dudovi",
        .ambient = {{7, 6, ANIM_CYCLE, {56, 0}, kNowAndThen},     // The bare bulb swings.
                    {13, 7, ANIM_CYCLE, {56, 0}, kNowAndThen},    // The broom sweeps.
                    {20, 3, ANIM_PINGPONG, {56, 0}, kNowAndThen}, // Three sparks glow.
                    {23, 3, ANIM_PINGPONG, {56, 0}, kNowAndThen},
                    {26, 3, ANIM_PINGPONG, {56, 0}, kNowAndThen},
                    {29, 4, ANIM_RANDOM, {84, 0}, {84, 0}},                         // The furnace.
                    {33, 5, ANIM_CYCLE | ANIM_HALT_FOR_TALK, {84, 0}, kNowAndThen}, // Its eyes dim.
                    {38, 4, ANIM_CYCLE, {84, 0}, kNowAndThen}}, // The wallpaper peels.
        .transition = {1, 2, 0, {140, 0}},
        .talk = {2, 5, 0, {56, 0}, {70, 0}},
    };
}

} // namespace ovn
