// The Zuz: good allies, and keepers of the Ovize Wadding, so long as nobody asks after the
// Varozeruvi.

#include "assets/conversations/zuz/dialogue.h"
#include "game/battle/allies.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"

namespace ovn {
namespace {

using zuz::Phrase;
using enum Phrase;

constexpr int kFuryColorMap = 1;
// Limit given to advance for zuzSecretPressed. In the neutral talk step 0 asks WhoLivedHere, 1
// MovedWhere and 2 WhatDidYouDo, the question that can bring on Confess.
constexpr int kSecretAtBreakingPoint = 2;

bool IsAngry()
{
    return Story.zuzAttitude == Attitude::Angry;
}

// Both halves are needed: with a Friendly attitude but no standing alliance, Greet falls through
// to the neutral talk.
bool AreAllies()
{
    return Story.zuzAttitude == Attitude::Friendly && IsAllied(Race::Zuz);
}

// The three counters mean different things in different talks, so they start afresh here. Without
// that, one jibe borne while angry would leave zuzSecondTopic at 1, and ZuzAllied would open
// AboutYou with HowWeFight instead of TheOvize.
void Ally(Phrase welcome)
{
    PartInPeace(welcome);
    ResetCounters({Story.zuzSecretPressed, Story.zuzFirstTopic, Story.zuzSecondTopic});
    Story.zuzAttitude.set(Attitude::Friendly);
    FormAlliance(Race::Zuz);
}

// Ends a talk in a fight, from ZuzNeutral by PressOn or from BreakAlliance. The greeting counter
// goes back to 0 because the Hostile branch of Greet steps through it too, and must begin with
// Furious rather than FuriousAgain.
void Confess(Phrase confession)
{
    PartForBattle(confession);
    Story.zuzSpaceGreetings.set(0);
    Story.zuzAttitude.set(Attitude::Hostile);
    FadeToColorMap(kFuryColorMap);
}

void BreakAlliance()
{
    Confess(Betrayed);
    EndAlliance(Race::Zuz);
    RemoveEscorts(Race::Zuz);
}

void ZuzNeutral(Phrase answer);

void OfferAlliance(Phrase answer)
{
    Reply(answer, {{JoinUs, SheetsAreBadPacking},
                   {AboutThatAlliance, StillOnTheVan},
                   {WhatDoYouWant, NoQuestions}});
    if (answer == WhatDoYouWant)
        Story.zuzAllianceQueried.set();

    OfferEach({ThinkItOver, NotSure}, ZuzNeutral);
    if (!Story.zuzAllianceQueried)
        Offer(WhatDoYouWant, OfferAlliance);
    Offer(ShakeOnIt, [] { Ally(Allies); });
}

// Put off is tested before introduced because it comes later: JoinUs is offered only after an
// introduction, so testing zuzIntroduced first would hide AboutThatAlliance.
Answer AllianceQuestion()
{
    if (Story.zuzAlliancePutOff)
        return AboutThatAlliance;
    if (Story.zuzIntroduced)
        return JoinUs;
    return Compose(IAm, CaptainName(), IAmOf, FlagshipName(), IAmEnd);
}

// One turn of the neutral talk: it replies to the answer, then lays out the next choices. The
// empty answer from Greet matches no reply and just gets the opening choices.
void ZuzNeutral(Phrase answer)
{
    // The values index the list given to OfferTopics below, so both must keep the same order.
    enum Topic { kSecret, kAlliance, kThreats };

    if (answer == JoinUs || answer == AboutThatAlliance)
        return OfferAlliance(answer);
    if (answer == Attack)
        return PartForBattle(HandleRoughly);
    if (ReplyOnce(answer, {{WhatDidYouDo, LastWarning}})) {
        Offer(PressOn, [] { Confess(LostTheLabel); });
        Offer(LetItDrop, ZuzNeutral);
        return;
    }

    Topic leading = kSecret;
    if (Reply(answer, {{WhoLivedHere, TheyMoved}, {MovedWhere, SomewhereSafe}})) {
        Story.zuzSecretPressed.advance(kSecretAtBreakingPoint);
    } else if (ReplyOnce(answer, {{Surrender, BeenFlat}})) {
        leading = kThreats;
    } else if (Reply(answer, {{IAm, InTheTrade}})) {
        Story.zuzIntroduced.set();
        leading = kAlliance;
    } else if (Reply(answer, {{ThinkItOver, WeWillHoldIt}, {NotSure, NoOffence}})) {
        // zuzAlliancePutOff makes AllianceQuestion return AboutThatAlliance from now on; disabling
        // that phrase keeps the offer from coming straight back in the same talk.
        Disable(AboutThatAlliance);
        Story.zuzAlliancePutOff.set();
    } else if (answer == LetItDrop) {
        Say(Forgotten);
    }

    OfferTopics(
        {AtStepOrLast(Story.zuzSecretPressed.get(), {WhoLivedHere, MovedWhere, WhatDidYouDo}),
         AllianceQuestion(), FirstEnabled({Surrender, Attack})},
        leading, ZuzNeutral);
    OfferParting(Goodbye, Farewell);
}

void ZuzAllied(Phrase answer)
{
    ReplyNextOnce(answer, AnyNews, Story.zuzFirstTopic,
                  {NewsOfWadding, NewsOfDoved, NewsOfDaz, NoMoreNews});
    ReplyNextOnce(answer, AboutYou, Story.zuzSecondTopic,
                  {TheOvize, HowWeFight, HowWeAreBorn, NightShift});
    if (Reply(answer, {{AsAFriend, InStorage}, {WhatIsKnocking, ThePipes}}))
        Story.zuzSecretPressed.advance(kSecretAtBreakingPoint);

    // Step 0 gives AsAFriend and step 1 WhatIsKnocking; at step 2 both have been asked and Accuse,
    // which ends the alliance, takes their place.
    OfferFirst({{AtStep(Story.zuzSecretPressed.get(), {AsAFriend, WhatIsKnocking}), ZuzAllied},
                {Accuse, BreakAlliance}});
    OfferEach({AnyNews, AboutYou}, ZuzAllied);
    OfferParting(GoodbyeFriends, FarewellFriend);
}

// Judges a jibe by how many came before it, counted in zuzSecondTopic. Counts 0 and 1 get peaceful
// partings, LetThatPass and the phrase after it; 2 brings BottomDropsOut and a fight; from 3 on it
// is NoMoreWarnings. Both branches part, so a talk holds one jibe at most.
void TakeJibe()
{
    constexpr int kJibesBorne = 2;
    constexpr int kLastJibe = 7;
    const int jibes = Story.zuzSecondTopic.get();
    if (jibes < kJibesBorne)
        PartInPeace(After(LetThatPass, jibes));
    else
        PartForBattle(jibes == kJibesBorne ? BottomDropsOut : NoMoreWarnings);
    Story.zuzSecondTopic.advance(kLastJibe);
}

void ZuzAngry(Phrase answer)
{
    ReplyNextOnce(answer, WhySoCross, Story.zuzFirstTopic, {YouDentedUs, SaySorry});
    Offer(WhySoCross, ZuzAngry);
    Offer(Apologise, [] { Ally(Forgiven); });
    Offer(After(JibeSoggy, Story.zuzSecondTopic.get()), TakeJibe);
    OfferParting(LeaveQuietly, GoOnThen);
}

void OpenDepot()
{
    PartInPeace(Granted);
    Story.zuzSiteOpen.set();
}

/// The guards of the Ovize Wadding.
void VirevWorld(Phrase answer)
{
    // A question answered here is spent, which is what moves OfferFirst below from AskForWadding
    // to JustBorrow to JustLook.
    ReplyOnce(answer, {{StandAside, NoNeedForThat},
                       {WhatIsHere, IsAngry() ? Sundries : TheWadding},
                       {WhoWereOvize, IsAngry() ? BetterThanYou : FirstPackers},
                       {AskForWadding, FamilyOnly},
                       {JustBorrow, NoLending},
                       {JustLook, NoLooking}});
    if (AreAllies())
        Offer(AskForWadding, OpenDepot);
    else
        OfferFirst({AskForWadding, JustBorrow, JustLook}, VirevWorld);
    if (IsAngry())
        OfferFight(StandAside, OverOurBodies);
    else
        Offer(StandAside, VirevWorld);
    OfferEach({WhatIsHere, WhoWereOvize}, VirevWorld);
    Offer(LeaveSite, [] { PartInPeace(IsAngry() ? SiteGoodRiddance : SiteFarewell); });
}

void SayGreeting(std::initializer_list<PhraseId> atHome, std::initializer_list<PhraseId> inSpace)
{
    if (MetAtHome())
        SayNext(Story.zuzHomeVisits, atHome);
    else
        SayNext(Story.zuzSpaceGreetings, inSpace);
}

// Hostile is tested first, so it holds at the site and at home too, and it offers no choices. The
// site comes before the alliance, so allies there also speak to the guards.
void Greet()
{
    if (Story.zuzAttitude == Attitude::Hostile) {
        CommData.colormap = kFuryColorMap;
        SayNext(Story.zuzSpaceGreetings, {Furious, FuriousAgain});
        Story.battleFollows.set();
    } else if (MetAtSite()) {
        if (IsAngry())
            SayNext(Story.zuzSiteVisits, {SiteAngry, SiteAngryAgain});
        else
            SayNext(Story.zuzSiteVisits, {SiteHello, SiteHelloAgain});
        VirevWorld({});
    } else if (AreAllies()) {
        SayGreeting({AllyWelcome, AllyWelcomeAgain, AllyWelcomeThird, AllyWelcomeLast},
                    {AllyHello, AllyHelloAgain, AllyHelloThird, AllyHelloLast});
        ZuzAllied({});
    } else if (IsAngry()) {
        SayGreeting({AngryWelcome, AngryWelcomeAgain}, {AngryHello, AngryHelloAgain});
        ZuzAngry({});
    } else {
        SayGreeting({Welcome, WelcomeAgain, WelcomeThird, WelcomeLast},
                    {Hello, HelloAgain, HelloThird, HelloLast});
        ZuzNeutral({});
    }
}

void Intro()
{
    if (InOuttakes())
        return PartInPeace(Outtake);
    if (!Story.zuzMet.firstTime())
        return Greet();

    // The notice is printed, so the mouth keeps still for it.
    Say(Notice);
    // Greet queues its phrases behind the notice; AlienTalkSegue(1) then plays one phrase with the
    // mouth still, and the animation is back on for the greeting.
    Greet();
    EnableTalkingAnim(false);
    AlienTalkSegue(1);
    EnableTalkingAnim(true);
}

void RememberBattle()
{
    ResentBattle(Story.zuzAttitude,
                 {Story.zuzSpaceGreetings, Story.zuzHomeVisits, Story.zuzSiteVisits});
}

} // namespace

COMM_DESC init_zuz_comm()
{
    // These are row numbers in the ambient list, counted from 0, and must follow it when rows
    // move. Rows 4 and 7 wait for each other, and so do 5 and 6, so the two of a pair do not move
    // together.
    enum Fidget { kBow = 4, kRightClaw, kTag, kLeftClaw };
    constexpr Delay kNowAndThen = {840, 2520};
    constexpr Delay kOften = {84, 2520};
    constexpr Delay kBelt = {14, 56};

    Story.battleFollows.set(Story.zuzAttitude != Attitude::Friendly && !InOuttakes());
    return {
        .intro_func = Intro,
        .post_enc_func = RememberBattle,
        .stem = "zuz",
        .ambient =
            {
                {4, 6, ANIM_CYCLE, {84, 0}, kNowAndThen},      // Something knocks in a box.
                {10, 5, ANIM_CYCLE, {84, 0}, kNowAndThen},     // Another answers.
                {15, 2, ANIM_RANDOM, {84, 84}, kNowAndThen},   // The beacon.
                {17, 3, ANIM_PINGPONG, {84, 84}, kNowAndThen}, // A guilty glance.
                {20, 2, ANIM_PINGPONG, {84, 0}, kOften, WaitsFor(kLeftClaw)},
                {22, 8, ANIM_CYCLE, {84, 0}, kOften, WaitsFor(kTag)},
                {30, 3, ANIM_CYCLE, {84, 0}, kOften, WaitsFor(kRightClaw)},
                {33, 3, ANIM_PINGPONG, {84, 0}, kOften, WaitsFor(kBow)},
                // The four conveyors.
                {36, 25, ANIM_CYCLE, kBelt, kNowAndThen},
                {61, 15, ANIM_CYCLE, kBelt, kNowAndThen},
                {76, 17, ANIM_CYCLE, kBelt, kNowAndThen},
                {93, 25, ANIM_CYCLE, kBelt, kNowAndThen},
            },
        .talk = {1, 3, 0, {56, 56}, {70, 315}},
    };
}

} // namespace ovn
