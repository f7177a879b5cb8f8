// The Polly: first the tyrant of the Doved, then a passenger, and at last the voice that sends the
// Va-Zuder's guards away.

#include "assets/conversations/polly/dialogue.h"
#include "game/battle/allies.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

using polly::Phrase;
using enum Phrase;

// A position in the ambient table of init_talkpet_comm, counted from zero: the Voice is the last
// of 17 entries. Adding or removing an entry above it means changing this number.
constexpr int kVoiceAnimation = 16;
constexpr int kLastOfEight = 7;

// The eight phrases must stand next to each other in Phrase, since the counter is used as a
// distance from the first. The phrase is chosen before the counter moves: 0 says the first, and 7,
// the limit, says the eighth.
void SayNextOfEight(StoryField<> counter, Phrase first)
{
    Say(After(first, counter.get()));
    counter.advance(kLastOfEight);
}

/// The room swims once the words have been heard.
void SayInTheVoice(Phrase phrase)
{
    Say(phrase);
    AlienTalkSegue();
    EnableAmbientAnim(kVoiceAnimation, true);
}

void ExitConversation(Phrase farewell)
{
    // PetDevice offers OrderThemOff while this flag is set, so it is cleared on leaving and does
    // not carry over into the next talk.
    Story.pollyHasCompany.clear();
    PartInPeace(farewell);
}

// ---- Among the Doved

void SendToTheKalvex()
{
    // The Wadding decides the outcome: with it aboard the talk ends in battle, and without it the
    // compulsion is recorded. No answers are offered on either path.
    if (Story.waddingAboard)
        PartForBattle(Muffled);
    else
        Story.playerCompelled.set();
}

// This is both the opening and the handler for its own answers. The empty answer from
// GreetAmongKeepers matches no topic, so that first call only makes offers. The four answers
// tested first lead out through SendToTheKalvex.
void CompelPlayer(Phrase answer)
{
    if (answer == WhatDidYouPickUp || answer == LetThemGo || answer == ComeWithMe ||
        answer == JustLeaving) {
        SayReplyTo(answer);
        Story.voiceEncountered.set();
        return SendToTheKalvex();
    }
    ReplyOnce(answer,
              {{WhatAreYou, OnlyAPet}, {YouDoTheVoice, SomeoneTold}, {IAmFrom, YouAreHavingIt}});
    // The position, in the list below, of the thread the player has just followed. It must change
    // with the order of that list.
    const int leading = answer == YouDoTheVoice ? 1 : answer == IAmFrom ? 2 : 0;
    // Each slot falls back on an answer that ends the talk once its question is used up. The
    // middle slot stays empty until the voice has been encountered.
    OfferTopics({FirstEnabled({WhatAreYou, WhatDidYouPickUp}),
                 Story.voiceEncountered ? FirstEnabled({YouDoTheVoice, LetThemGo}) : Answer(),
                 FirstEnabled({Compose(IAmFrom, FlagshipName(), IAmFromEnd), ComeWithMe})},
                leading, CompelPlayer);
    Offer(JustLeaving, CompelPlayer);
}

void GreetAmongKeepers()
{
    // This must be read before SayNext, which works through the same counter. Only the first visit
    // leads to questions; later ones go straight to SendToTheKalvex.
    const bool isFirst = Story.pollyHomeVisits == 0;
    SayNext(Story.pollyHomeVisits, {FirstMeeting, Back1, Back2, Back3, Back4});
    if (!isFirst)
        return SendToTheKalvex();
    Story.dovedSpaceGreetings.set(0);
    CompelPlayer({});
}

// ---- Alone

void TakeAboard(Phrase farewell)
{
    ExitConversation(farewell);
    Story.pollyTaken.set();
    Story.pollyAboard.set();
    // With the Polly gone from the Doved, the compulsion is lifted and both of their counters
    // return to 0, so greetings chosen by those counters start again from the first.
    Story.dovedCompelled.clear();
    Story.dovedSpaceGreetings.set(0);
    Story.dovedHomeVisits.set(0);
    Story.videziPollyFollowUp.clear();
}

void KillPet()
{
    SayInTheVoice(NotTheCloth);
    // All three answers have the same result: despite the threat, the Polly comes aboard.
    OfferEach({WaddingHeld, FeelSorry, MyOwnIdea}, [] { TakeAboard(AsYouLike); });
}

void PetDeal(Phrase answer)
{
    SayReplyOnce(answer);
    // Together with pollyLieExposed, this flag later makes PetDevice offer NewLeaf.
    if (answer == AreYouSorry)
        Story.pollyStoryHeard.set();

    // ComeAboard is held back until YouAreUseful has been asked and can no longer be offered.
    if (!Offer(YouAreUseful, PetDeal)) {
        OfferFirst({YouTriedToKillMe, WouldKalvexObey}, PetDeal);
        Offer(ComeAboard, [] { TakeAboard(Bargain); });
    }
    OfferFirst({WhyDoIt, Story.pollyLieExposed ? YouLied : AreYouSorry}, PetDeal);
    // TheCloth takes the place of TooDangerous once that has been used, and it is the way into
    // KillPet.
    OfferFirst({{TooDangerous, PetDeal}, {TheCloth, KillPet}});
}

void GreetAlone()
{
    const bool keepersLive = RevealFleet(Race::Doved);
    Say(keepersLive ? KeepersBeaten : AllAlone);
    // With no keepers left, the accusation stays only if there was an earlier home visit and the
    // Wadding is aboard. It must be disabled before PetDeal makes its offers, so that
    // WouldKalvexObey can come up in its place.
    if (!keepersLive && (Story.pollyHomeVisits == 0 || !Story.waddingAboard))
        Disable(YouTriedToKillMe);
    PetDeal({});
}

// ---- Aboard

void PetDevice(Phrase answer);

void MindControl()
{
    SayInTheVoice(Hop);
    Offer(NothingAtAll, [] {
        SayInTheVoice(Again);
        Offer(WaddingBackIn, [] { ExitConversation(Spoilsport); });
    });
}

void PetInfo(Phrase answer)
{
    // AboutYou is answered without being used up, because PetDevice offers it again when the
    // player returns from this branch.
    if (answer == AboutYou)
        Say(AtLast);
    else
        SayReplyOnce(answer);
    OfferFirst({{HowDoesItWork, PetInfo}, {TryItOnMe, MindControl}});
    OfferFirst({WhatWasItLike, DidYouSeeTheNote, WillItComeBack}, PetInfo);
    Offer(EnoughAboutYou, PetDevice);
}

void PetDevice(Phrase answer)
{
    // The question is disabled after one use, but its counter is kept in Story, so a later talk
    // can go on to the next mood.
    if (answer == HowAreYou) {
        SayNextOfEight(Story.pollyFirstTopic, Mood1);
        Disable(answer);
    } else if (answer == AnyAdvice) {
        SayNextOfEight(Story.pollySecondTopic, Advice1);
        Disable(answer);
    } else if (answer == NewLeaf) {
        // Clearing the flag also withdraws the offer further down, so NewLeaf is not offered again
        // while the flag stays clear.
        Story.pollyStoryHeard.clear();
    }
    Reply(answer, {{EnoughAboutYou, NeverEnough}, {NewLeaf, AteIt}});

    if (Story.pollyHasCompany)
        Offer(OrderThemOff, [] { ExitConversation(SavingItself); });
    OfferEach({HowAreYou, AnyAdvice}, PetDevice);
    Offer(AboutYou, PetInfo);
    if (Story.pollyStoryHeard && Story.pollyLieExposed)
        Offer(NewLeaf, PetDevice);
    Offer(Goodbye, [] { ExitConversation(LeaveTheLight); });
}

void GreetAboard()
{
    // The first greeting is about the Wadding.
    if (!Story.waddingAboard && Story.pollyAboardGreetings == 0)
        Story.pollyAboardGreetings.set(1);
    SayNextOfEight(Story.pollyAboardGreetings, Aboard1);
    PetDevice({});
}

// ---- At the Va-Zuder

void DismissGuards(Phrase answer)
{
    SayReplyOnce(answer);
    OfferEach({WillItWork, AreYouNervous}, DismissGuards);
    Offer(DoTheVoice, [] {
        ExitConversation(GuardsDismissed);
        Story.guardsDismissed.set();
    });
}

void SpeakAsDevice()
{
    Story.pollyHasCompany.clear();
    // The request is used up at once. Intro tests this flag before pollyAboard, so leaving it set
    // would bring later talks here instead of to GreetAboard.
    Story.pollyUsedAtVaZuder.clear();
    Story.vaZuderKnown.set();
    if (Story.bombStage != RefitStage::Complete) {
        Say(NotNow);
        PartInPeace(Story.boilerAboard ? BombNotFitted : NoBomb);
    } else if (Story.guardsDismissed) {
        PartInPeace(AlreadyDone);
    } else {
        Say(ReadyToSpeak);
        DismissGuards({});
    }
}

void Intro()
{
    // The order of the tests matters, since several of these conditions can hold together. The
    // final battle comes ahead of the flags for the Polly aboard, and an empty ship queue, meaning
    // nobody is there to guard it, is considered only when the Polly is not aboard.
    if (InOuttakes()) {
        PartInPeace(Outtake);
    } else if (GameActivity.is(ACT_FINAL_BATTLE)) {
        // PartForBattle does not pass through ExitConversation, so the flag has to be cleared
        // here.
        Story.pollyHasCompany.clear();
        PartForBattle(GlobData.options.computer_pilot ? LetTheMachineFly : FinalBattle);
    } else if (Story.pollyUsedAtVaZuder) {
        SpeakAsDevice();
    } else if (Story.pollyAboard) {
        GreetAboard();
    } else if (GlobData.npc_ship_q.empty()) {
        GreetAlone();
    } else {
        GreetAmongKeepers();
    }
}

} // namespace

COMM_DESC init_talkpet_comm()
{
    // The WaitsFor numbers in the table below are positions counted from zero, and they come in
    // matching sets: 4 and 13 name each other, while 5 names 12 and 14, which both name 5. Moving
    // an entry means renumbering both sides.
    constexpr Delay kNowAndThen{840, 2520};
    constexpr Delay kUneven{56, 56};
    constexpr Delay kSlow{84, 0};
    Story.battleFollows.set(GameActivity.is(ACT_FINAL_BATTLE));
    return {
        .intro_func = Intro,
        .stem = "talkingpet",
        .ambient =
            {
                {7, 3, ANIM_PINGPONG | ANIM_HALT_FOR_TALK, kUneven, kNowAndThen}, // Each eye winks.
                {10, 3, ANIM_PINGPONG | ANIM_HALT_FOR_TALK, kUneven, kNowAndThen},
                {13, 3, ANIM_RANDOM, kUneven, kNowAndThen},                 // The crest.
                {16, 2, ANIM_RANDOM, kUneven, kNowAndThen},                 // The tail.
                {18, 3, ANIM_PINGPONG, {42, 0}, kNowAndThen, WaitsFor(13)}, // The feet.
                {21, 3, ANIM_PINGPONG, {42, 0}, kNowAndThen, WaitsFor(12, 14)},
                {24, 2, ANIM_RANDOM, kSlow, kNowAndThen}, // Glints on the cage,
                {26, 2, ANIM_RANDOM, kSlow, kNowAndThen},
                {28, 4, ANIM_RANDOM, kSlow, kNowAndThen}, // the bell,
                {32, 3, ANIM_RANDOM, kSlow, kNowAndThen}, // the mirror,
                {35, 5, ANIM_RANDOM, kSlow, kNowAndThen}, // and a biscuit on a string.
                {40, 2, ANIM_RANDOM, kSlow, kNowAndThen}, // More glints, and a moulted feather.
                {42, 6, ANIM_CYCLE | ANIM_HALT_FOR_TALK, kSlow, kNowAndThen, WaitsFor(5)},
                {48, 2, ANIM_RANDOM, kSlow, kNowAndThen, WaitsFor(4)},
                {50, 2, ANIM_RANDOM, kSlow, kNowAndThen, WaitsFor(5)},
                {52, 2, ANIM_RANDOM | ANIM_HALT_FOR_TALK, kSlow, kNowAndThen},
                {1, 30, ANIM_CYCLE | ANIM_PALETTE | ANIM_ONCE | ANIM_OFF, {42, 0}}, // The Voice.
            },
        .talk = {1, 6, 0, {56, 0}, {70, 0}},
    };
}

} // namespace ovn
