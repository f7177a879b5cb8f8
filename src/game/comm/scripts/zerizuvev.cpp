// The Zerizuvev at home. A captain who has met one of their probes can lead them, question by
// question, to what it is doing, and is then given the stop code.

#include "assets/conversations/zerizuvev/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"

namespace ovn {
namespace {

using zerizuvev::Phrase;
using enum Phrase;

constexpr int kHighestProbeLevel = 7;
// One past the end of the list {AboutUs, AboutUsAgain} in OfferHomeTopics, so at 2 the topic is no
// longer on offer.
constexpr int kHumansExhausted = 2;

void HomeWorld(Phrase answer);
void ProbeInfo(Phrase answer);

// In this script nearly every answer is followed in the table by its reply.

const QuestionChain kRules{Story.zerizuvevProbeRulesTopic,
                           {HowDoesItFind, WhatIfTheyDecline, DoesItTire}};
const QuestionChain kOrigin{Story.zerizuvevProbeOriginTopic,
                            {WhereFrom, WhatDidItCost, AnyInstructions}};
// ProbeFunction carries the same counter on: steps 0 and 1 are the two questions here, step 2 is
// HowDoesItCopy and step 3 PulpAShip. A question added to this chain would shift both.
const QuestionChain kSpread{Story.zerizuvevProbeWorkTopic, {HowMany, AnyReplies}};
const QuestionChain kStorm{Story.zerizuvevSideTopic,
                           {WhatIsThatStorm, WhyWriteToNeighbours, IsItNotLonely}};
const QuestionChain kHistory{Story.zerizuvevMainTopic,
                             {IAm, AnyOtherCallers, WhoCalledBefore, DidYouWriteTheNote,
                              WhereDidItGo, KalvexCalled, TheClearance}};
// Only follow is called on this chain. HumanInfo reads the counter itself, because the two
// questions belong at different places in its menu.
const QuestionChain kSheet{Story.zerizuvevHumanStoryTopic, {WeAreSheeted, IWillLiftIt}};

// ---- The probes

void FixBug(Phrase answer)
{
    SayReplyOnce(answer);
    OfferEach({RecallThem, SendACorrection, WaitThemOut}, FixBug);
    Offer(HowToRefuse, HomeWorld);
}

// From here no answer leads back. ProbeBug offers itself or FixBug, and FixBug is left only by
// HowToRefuse, on which HomeWorld gives the code.
void ProbeBug(Phrase answer)
{
    SayReplyOnce(answer);
    // WhatIsNearest and AndThen come one at a time, and ItEatsReaders takes their place when both
    // are spent. HowCouldYou is a side question and holds nothing up.
    if (!OfferFirst({WhatIsNearest, AndThen}, ProbeBug))
        Offer(ItEatsReaders, FixBug);
    Offer(HowCouldYou, ProbeBug);
}

// IHaveIt has to be earned: ReadTheRules, then PulpAShip, which opens WhatIsSuitable, then
// WhatIsSuitable itself. PulpAShip is out of reach until both questions of kSpread and then
// HowDoesItCopy have been asked, so a captain may have to go back to ProbeInfo first.
void ProbeFunction(Phrase answer)
{
    SayReplyTo(answer);
    if (answer == ReadTheRules || answer == ReadThemAgain) {
        Story.zerizuvevProbeRulesAsked.set();
        Disable(ReadThemAgain);
    } else if (answer == WhatIsSuitable) {
        Story.zerizuvevProbeCopyingAsked.set();
        Disable(answer);
    } else if (answer == PulpAShip) {
        Story.zerizuvevProbeAttacksAsked.set();
        Disable(answer);
    } else if (answer == HowDoesItCopy) {
        Story.zerizuvevProbeWorkTopic.set(3);
    }
    // The thread just taken up keeps its next question at the top. After HowDoesItCopy the work
    // counter stands at 3, so PulpAShip leads and the rules question comes lower; after a rules
    // question it is the other way round. Each is offered by just one of its two calls.
    const bool rulesLead = kRules.follow(answer);
    const bool workLeads = answer == HowDoesItCopy;

    const Answer rules = kRules.next();
    const Answer work =
        AtStep(Story.zerizuvevProbeWorkTopic.get(), {{}, {}, HowDoesItCopy, PulpAShip});
    if (rulesLead || workLeads)
        Offer(rulesLead ? rules : work, ProbeFunction);
    if (!Story.zerizuvevProbeRulesAsked) {
        Offer(ReadTheRules, ProbeFunction);
    } else if (Story.zerizuvevProbeAttacksAsked) {
        if (Story.zerizuvevProbeCopyingAsked)
            Offer(IHaveIt, ProbeBug);
        OfferEach({WhatIsSuitable, ReadThemAgain}, ProbeFunction);
    }
    if (!rulesLead)
        Offer(rules, ProbeFunction);
    if (!workLeads)
        Offer(work, ProbeFunction);
    Offer(BackToProbes, ProbeInfo);
}

void ProbeInfo(Phrase answer)
{
    // ProbeFunction speaks the reply to GoThroughIt itself, so this has to return before
    // SayReplyTo, or the reply would be said twice.
    if (answer == GoThroughIt)
        return ProbeFunction(answer);

    SayReplyTo(answer);
    if (answer == AboutProbes)
        Story.zerizuvevProbeTalkBegun.set();
    if (answer == ItAttackedMe)
        Story.zerizuvevToldOfAttacks.set();
    // An index into the three topics given to OfferTopics below: 1 for the origin chain, 2 for the
    // work chain. The last question of a chain leaves nothing to lead with, so it falls back to 0.
    int leading = 0;
    if (kOrigin.follow(answer))
        leading = answer == AnyInstructions ? 0 : 1;
    if (kSpread.follow(answer))
        leading = answer == AnyReplies ? 0 : 2;

    Answer complaint;
    // Empty if no probe has been spoken to or the code is already given. Otherwise it is
    // ItAttackedMe until that is told, then GoThroughIt.
    if (Story.probeSpokenTo && !Story.zerizuvevGaveStopCode)
        complaint = Story.zerizuvevToldOfAttacks ? GoThroughIt : ItAttackedMe;
    const Answer origin = kOrigin.next();
    const Answer work = kSpread.next();
    OfferTopics({complaint, origin, work}, leading, ProbeInfo);
    Offer(EnoughAboutProbes, HomeWorld);

    // A default PhraseId matches an Answer without a phrase. The subject closes only when all
    // three entries are empty, so an unsettled complaint keeps it open.
    constexpr PhraseId kNone;
    if (complaint.phrase == kNone && origin.phrase == kNone && work.phrase == kNone)
        Disable(AboutProbesAgain);
}

// Runs once in a game: HowToRefuse lies at the far end of GoThroughIt, which is withheld once
// zerizuvevGaveStopCode is set. That flag also takes the probes off the home menu and earns
// GratefulGreeting on a later visit.
void GiveStopCode()
{
    Story.zerizuvevGaveStopCode.set();
    Story.stopCodeKnown.set();
    Story.probeLevel.advance(kHighestProbeLevel);
    AddEvent({}, ZERIZUVEV_DECLINE_EVENT);
}

// ---- Small talk

void HumanInfo(Phrase answer)
{
    SayReplyTo(answer);
    if (answer == AboutUs)
        Story.zerizuvevHumanTopic.set(1);
    else if (answer == WeLiveOnGround)
        Story.zerizuvevFirstHumanFactTold.set();
    else if (answer == WeEat)
        Story.zerizuvevSecondHumanFactTold.set();
    else if (answer == WeWriteLittle)
        Story.zerizuvevLastHumanFactTold.set();
    kSheet.follow(answer);

    const auto when = [](bool isDue, Phrase phrase) { return isDue ? Answer(phrase) : Answer(); };
    // WeAreSheeted moves its counter from 0 to 1, so its sequel IWillLiftIt comes to the head of
    // the menu. Entries that are not due are passed as empty answers, which leaves the order of
    // the rest alone.
    const bool hasMore = OfferEach({when(Story.zerizuvevHumanStoryTopic == 1, IWillLiftIt),
                                    when(!Story.zerizuvevFirstHumanFactTold, WeLiveOnGround),
                                    when(!Story.zerizuvevSecondHumanFactTold, WeEat),
                                    when(Story.zerizuvevHumanStoryTopic == 0, WeAreSheeted),
                                    when(!Story.zerizuvevLastHumanFactTold, WeWriteLittle)},
                                   HumanInfo);
    if (!hasMore)
        Story.zerizuvevHumanTopic.set(kHumansExhausted);
    Offer(EnoughAboutUs, HomeWorld);
}

void ZerizuvevInfo(Phrase answer)
{
    SayReplyTo(answer);
    // YourLife is the way in from the home menu, so it stays enabled until the four questions are
    // used up.
    if (answer != YourLife)
        Disable(answer);
    if (!OfferEach({WhyNoShips, WhatInk, DoYouQuarrel, WhenYouAreFull}, ZerizuvevInfo))
        Disable(YourLife);
    Offer(EnoughAboutYou, HomeWorld);
}

void ExitConversation()
{
    PartInPeace(Story.zerizuvevHomeVisits == 1 ? FirstFarewell : Farewell);
}

void OfferHomeTopics(int leading)
{
    // The opening line holds the names of captain and ship, so step 0 is composed here and not
    // taken from kHistory. The order of the three entries is what the leading values in HomeWorld
    // refer to.
    OfferTopics({Story.zerizuvevMainTopic == 0
                     ? Compose(IAm, CaptainName(), IAmOf, FlagshipName(), IAmEnd)
                     : kHistory.next(),
                 Story.zerizuvevAskedAboutThemselves ? YourLife : WhatAreYou, kStorm.next()},
                leading, HomeWorld);
    if (Story.zerizuvevMainTopic != 0)
        Offer(AtStep(Story.zerizuvevHumanTopic.get(), {AboutUs, AboutUsAgain}), HumanInfo);
    if (Story.zerizuvevProbesMentioned && !Story.zerizuvevGaveStopCode)
        Offer(Story.zerizuvevProbeTalkBegun ? AboutProbesAgain : AboutProbes, ProbeInfo);
    Offer(Goodbye, ExitConversation);
}

void HomeWorld(Phrase answer)
{
    if (answer == YourLife)
        return ZerizuvevInfo(answer);

    Say(answer == IAm ? Delighted : After(answer));
    // Kept out of the tests below, because AnyOtherCallers belongs to this chain and has an effect
    // of its own as well: it brings the probes into the home menu.
    kHistory.follow(answer);
    int leading = 0;
    if (answer == AnyOtherCallers) {
        Story.zerizuvevProbesMentioned.set();
    } else if (answer == HowToRefuse) {
        GiveStopCode();
    } else if (answer == WhatAreYou) {
        Story.zerizuvevAskedAboutThemselves.set();
        leading = 1;
    } else if (kStorm.follow(answer)) {
        leading = 2;
    }
    OfferHomeTopics(leading);
}

void Intro()
{
    // The thanks stand in for a numbered greeting and leave the visit counter alone, so the series
    // resumes where it stopped.
    if (Story.zerizuvevGaveStopCode && Story.zerizuvevThanksGiven == 0) {
        Say(GratefulGreeting);
        Story.zerizuvevThanksGiven.set(1);
    } else {
        SayNext(Story.zerizuvevHomeVisits,
                {FirstGreeting, SecondGreeting, ThirdGreeting, LaterGreeting});
    }
    OfferHomeTopics(0);
}

} // namespace

// WaitsFor takes positions in the ambient list, counted from 0: entry 6, the thinking, waits for 8
// and 9, the blink and the gasp, and they wait for it. An entry inserted above them shifts these
// numbers.
COMM_DESC init_zerizuvev_comm()
{
    constexpr Delay kEven{56, 0};
    constexpr Delay kUneven{56, 56};
    constexpr Delay kNowAndThen{840, 2520};
    Story.battleFollows.clear();
    return {
        .intro_func = Intro,
        .stem = "zerizuvev",
        .text_width = kScreenWidth - 80,
        .ambient =
            {
                {0, 5, ANIM_RANDOM | ANIM_PALETTE, {105, 525}, {105, 525}}, // The light changes.
                {1, 5, ANIM_PINGPONG, kUneven, kNowAndThen},                // Three kites bob,
                {6, 5, ANIM_PINGPONG, kUneven, kNowAndThen},
                {11, 5, ANIM_PINGPONG, kUneven, kNowAndThen},
                {16, 6, ANIM_PINGPONG, kUneven, kNowAndThen}, // and the speaker's tail swings.
                {22, 8, ANIM_CYCLE, kEven, kEven},            // The storm draws breath.
                {30, 9, ANIM_CYCLE, kUneven, kNowAndThen,
                 WaitsFor(8, 9)},                                      // The speaker thinks again,
                {39, 4, ANIM_CYCLE, kEven, kNowAndThen},               // (lightning)
                {43, 5, ANIM_CYCLE, kEven, kNowAndThen, WaitsFor(6)},  // blinks,
                {48, 6, ANIM_CYCLE, kEven, kNowAndThen, WaitsFor(6)},  // and gasps.
                {54, 6, ANIM_CYCLE, kEven, kNowAndThen, WaitsFor(12)}, // Two letters tumble,
                {60, 7, ANIM_CYCLE, kEven, kNowAndThen, WaitsFor(12)},
                {67, 8, ANIM_CYCLE, kEven, kNowAndThen, WaitsFor(10, 11)}, // or a third is lifted.
            },
    };
}

} // namespace ovn
