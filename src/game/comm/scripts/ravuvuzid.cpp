// The Ravuvuzid, the Fire Wardens. They fight everyone as a drill, and make a Chief of whoever
// destroys enough of their ships. A Chief, a war or a false alarm takes the guard off the Helix.

#include "assets/conversations/ravuvuzid/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/battle/allies.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"

namespace ovn {
namespace {

using ravuvuzid::Phrase;
using enum Phrase;

// Holds the whole course of relations with the Ravuvuzid, from drills to alliance. Intro tries the
// states in order of precedence: outtakes, a stolen Helix, war, alliance, a meeting at the site,
// and last the number of ships destroyed, which decides between the hostile talk and MakeChief.
// Most handlers answer first and then offer the next choices, often with themselves as handler,
// and an empty answer just opens the menu. The three decisions a new Chief makes are stored in the
// story, where the allied greetings and reports read them back.
constexpr int kShipsForFirstRemark = 8;
constexpr int kShipsForSecondRemark = 16;

// The order matters: GreetHazard tests for the range kMarching to kReturning and counts its
// phrases from kMarching.
enum Campaign { kNotSent, kMarching, kFighting, kReturning, kBackHome, kDiscussed };
// The campaign topic stands at 0 to 3 while its four questions are being asked, and at 4 when
// UnderControl may follow.
constexpr int kLastArgument = 4;
// Lies past both the four questions and UnderControl, so nothing more of the argument is offered.
constexpr int kArgumentClosed = 5;

// The values are used in arithmetic by GreetChief, so their order must match the order of the
// greetings in the dialogue.
enum Regulations { kDrills, kQuiet, kPrevention, kRescue };
constexpr int kGreetingsPerRegulations = 4;

enum Title { kNoTitle, kExtinguisher, kSpark, kCaptain };

enum Orders { kCarryOn, kWatch, kRepair, kRest };
constexpr int kAskedAfterOrders = 4; ///< Added to the orders.

// ---- Allies

void ReportOnOrders()
{
    // One field holds both the orders and whether they were asked about. With kRepair, 2 is stored
    // at first; the first report speaks the phrase 4 after CarryingOn1 and stores 6. Later 6 % 4
    // gives 2 again, while 6 >= 4 selects CarryingOn2.
    const int orders = Story.ravuvuzidOrders.get() % kAskedAfterOrders;
    const bool askedBefore = Story.ravuvuzidOrders >= kAskedAfterOrders;
    Say(After(askedBefore ? CarryingOn2 : CarryingOn1, 2 * orders));
    Story.ravuvuzidOrders.set(orders + kAskedAfterOrders);
}

void RavuvuzidAllies(Phrase answer)
{
    ReplyOnce(answer, {{AboutHelix, HelixStory}, {MayIBorrow, NeverBorrow}});
    ReplyNextOnce(answer, Report, Story.ravuvuzidNews, {Report1, Report2, Report3, Report4});
    if (answer == HowAreOrders) {
        ReportOnOrders();
        Disable(answer);
    }

    // Offer tells whether the answer was still available. At the site the loan and the standing
    // down are therefore held back until the Helix has been asked about; elsewhere the first test
    // fails and none of the three is offered.
    if (MetAtSite() && !Offer(AboutHelix, RavuvuzidAllies)) {
        Offer(MayIBorrow, RavuvuzidAllies);
        Offer(StandDown, [] {
            Story.helixUnguarded.set();
            PartInPeace(StoodDown);
        });
    }
    OfferEach({Report, HowAreOrders}, RavuvuzidAllies);
    Offer(AllyGoodbye, [] {
        SayNext(Story.ravuvuzidAllyFarewells, {Farewell1, Farewell2, Farewell3, Farewell4});
        Story.battleFollows.clear();
    });
}

void GreetChief()
{
    // Each set of regulations has four greetings in a row. For kPrevention, which is 2, they begin
    // 8 phrases after Drill1.
    const Phrase first = After(Drill1, kGreetingsPerRegulations * Story.ravuvuzidCulture.get());
    SayNext(Story.ravuvuzidSpaceGreetings, {first, After(first), After(first, 2), After(first, 3)});

    const Phrase muster = MetAtSite() ? AtSite : MetAtHome() ? AtHome : OnPatrol;
    // Indexed by Title, so the order must follow that enum. The empty first entry is for kNoTitle.
    const PhraseId hails[] = {{}, HailExtinguisher, HailSpark, HailCaptain};
    // A muster is two neighbouring phrases, and the Chief's title is spoken between them.
    Say(muster, hails[Story.ravuvuzidDemeanour.get()], After(muster));
    RavuvuzidAllies({});
}

// ---- The new Chief's three decisions

/// Offers an answer that stores `value`, is met by `reply` and leads on to `next`.
void OfferDecision(const Answer& answer, Phrase reply, StoryField<> field, int value,
                   void (*next)())
{
    // Everything is captured by copy because the parameters are gone when the player answers. The
    // copied field is a handle and still writes to the story. The reply comes before next(), which
    // asks the following question.
    Offer(answer, [=] {
        Say(reply);
        field.set(value);
        next();
    });
}

void AskForOrders()
{
    const auto dismiss = [] { PartInPeace(Dismissed); };
    Say(StandingOrders);
    OfferDecision(OrderNothing, WillCarryOn, Story.ravuvuzidOrders, kCarryOn, dismiss);
    OfferDecision(OrderWatch, WillWatch, Story.ravuvuzidOrders, kWatch, dismiss);
    OfferDecision(OrderRepair, WillRepair, Story.ravuvuzidOrders, kRepair, dismiss);
    OfferDecision(OrderRest, WillRest, Story.ravuvuzidOrders, kRest, dismiss);
}

void AskForTitle()
{
    // The demeanour field holds a Title, which GreetChief later uses to pick the hail.
    const StoryField<> title = Story.ravuvuzidDemeanour;
    Say(WhatTitle);
    OfferDecision(TitleExtinguisher, ExtinguisherChosen, title, kExtinguisher, AskForOrders);
    OfferDecision(TitleSpark, SparkChosen, title, kSpark, AskForOrders);
    OfferDecision(Compose(TitleName, CaptainName(), TitleNameEnd), NameChosen, title, kCaptain,
                  AskForOrders);
}

void MakeChief()
{
    Say(Chief);
    // The hostile talk counted its greetings in this same field, so without clearing it the
    // Chief's first greeting could start partway through the new list.
    Story.ravuvuzidSpaceGreetings.clear();
    Story.ravuvuzidAllyFarewells.clear();
    Story.ravuvuzidAllied.set();
    FormAlliance(Race::Ravuvuzid);

    OfferDecision(RuleDrill, DrillRuled, Story.ravuvuzidCulture, kDrills, AskForTitle);
    OfferDecision(RulePrevent, PreventRuled, Story.ravuvuzidCulture, kPrevention, AskForTitle);
    OfferDecision(RuleQuiet, QuietRuled, Story.ravuvuzidCulture, kQuiet, AskForTitle);
    OfferDecision(RuleRescue, RescueRuled, Story.ravuvuzidCulture, kRescue, AskForTitle);
}

// ---- Before the alliance

/// These answers are each followed in the table by their reply.
void StartDrill(Phrase answer)
{
    // The flags outlast the battle, so that at the next meeting RavuvuzidHostile offers
    // ChallengeAgain or GoodbyeAgain.
    if (answer == Challenge)
        Story.ravuvuzidChallenged.set();
    else if (answer == Goodbye)
        Story.ravuvuzidFarewellSaid.set();
    PartForBattle(After(answer));
}

void HelixWorld(Phrase answer)
{
    if (Reply(answer, {{MayWeLand, NoLanding}}))
        Story.ravuvuzidLandingAsked.set(1);
    FollowChain(Story.ravuvuzidHelixTopic, answer,
                {{WhatIsHelix, FirstHose}, {UrnPart, Blasphemy}});

    // The answers were handled above, so a refusal just given already turns the request into
    // LandAnyway, which leads to battle.
    if (Story.ravuvuzidLandingAsked == 0)
        Offer(MayWeLand, HelixWorld);
    else
        Offer(LandAnyway, StartDrill);
    Offer(AtStep(Story.ravuvuzidHelixTopic.get(), {WhatIsHelix, UrnPart}), HelixWorld);
    if (Story.ravuvuzidOrders == 0)
        Offer(Inspector, StartDrill);
    Offer(LeaveSite, StartDrill);
}

void RaiseTheAlarm()
{
    PartInPeace(TurnOut);
    AddEvent({}, RAVUVUZID_CAMPAIGN_EVENT);
    // Moves the topic past kLastArgument, so the alarm cannot be raised a second time.
    Story.ravuvuzidCampaignTopic.set(kArgumentClosed);
}

void ReplyToHazard(Phrase answer)
{
    if (answer == AnyNews || answer == MoreNews) {
        SayNext(Story.ravuvuzidNews, {News1, News2, News3, News4});
        // Needed even when the answer was AnyNews. The count is then no longer 0, so the menu
        // would go on to MoreNews at once; disabling it keeps the news to one piece a talk.
        Disable(MoreNews);
    }
    FollowChain(Story.ravuvuzidCampaignTopic, answer,
                {{WhyDrill, ForTheBigOne},
                 {HowWillYouKnow, ThreeSigns},
                 {BlockedExits, NoExits},
                 {Furnace, TwoSigns}});
    if (Reply(answer, {{WhoAreYou, Wardens}}))
        Story.ravuvuzidAskedAboutThemselves.set();
    ReplyOnce(answer, {{Helmets, GrowIntoThem}});
    if (Reply(answer, {{HowWasIt, WeLost}}))
        Story.ravuvuzidAskedAboutCampaign.set();
    if (Reply(answer, {{ImSorry, MoreDrills}}))
        Story.ravuvuzidCampaign.set(kDiscussed);
}

void RavuvuzidHostile(Phrase answer)
{
    ReplyToHazard(answer);

    Offer(Story.ravuvuzidNews == 0 ? AnyNews : MoreNews, RavuvuzidHostile);
    // Read after ReplyToHazard, which may just have moved the topic on, so the next question
    // appears in the same menu.
    const int argument = Story.ravuvuzidCampaignTopic.get();
    // After the four questions the false alarm is offered, unless the clearance has begun; in that
    // case the argument is closed for good.
    if (argument != kLastArgument)
        Offer(AtStep(argument, {WhyDrill, HowWillYouKnow, BlockedExits, Furnace}),
              RavuvuzidHostile);
    else if (Story.clearanceBegun)
        Story.ravuvuzidCampaignTopic.set(kArgumentClosed);
    else
        Offer(UnderControl, RaiseTheAlarm);
    Offer(Story.ravuvuzidChallenged ? ChallengeAgain : Challenge, StartDrill);
    Offer(Story.ravuvuzidAskedAboutThemselves ? Helmets : WhoAreYou, RavuvuzidHostile);
    // HowWasIt gives way to ImSorry, and the reply to that sets kDiscussed, which ends the
    // subject.
    if (Story.ravuvuzidCampaign == kBackHome)
        Offer(Story.ravuvuzidAskedAboutCampaign ? ImSorry : HowWasIt, RavuvuzidHostile);
    Offer(Story.ravuvuzidFarewellSaid ? GoodbyeAgain : Goodbye, StartDrill);
}

void RemarkOnLosses()
{
    const int lost = Story.ravuvuzidShipsDestroyed.get();
    const int remarksDue = lost >= kShipsForSecondRemark ? 2 : lost >= kShipsForFirstRemark ? 1 : 0;
    // Makes at most one remark a meeting and skips none. With 16 ships lost and nothing yet said,
    // two remarks are due: EightLost comes now and SixteenLost at the next greeting.
    if (Story.ravuvuzidLossRemarks < remarksDue) {
        Say(Story.ravuvuzidLossRemarks == 0 ? EightLost : SixteenLost);
        Story.ravuvuzidLossRemarks.add(1);
    }
}

void GreetHazard()
{
    RemarkOnLosses();
    const int stage = Story.ravuvuzidCampaign.get();
    if (MetAtHome()) {
        SayNext(Story.ravuvuzidHomeVisits, {Home1, Home2, Home3, Home4});
    } else if (stage >= kMarching && stage <= kReturning) {
        // Each stage has two phrases, one for the first telling and one for later. For kFighting
        // the offset is 2 * (2 - 1) = 2, so the news is two phrases after MarchingNews and the
        // later form is the one after that.
        const Phrase news = After(MarchingNews, 2 * (stage - kMarching));
        Say(Story.ravuvuzidCampaignAnnounced.firstTime() ? news : After(news));
    } else {
        SayNext(Story.ravuvuzidSpaceGreetings, {Space1, Space2, Space3, Space4});
    }
    RavuvuzidHostile({});
}

void Intro()
{
    if (InOuttakes()) {
        PartInPeace(Outtake);
    } else if (Story.helixTaken) {
        SayNext(Story.ravuvuzidSiteVisits, {Thief1, Thief2});
        // Set outright because setup leaves it clear for an ally, and the theft is tested before
        // the alliance.
        Story.battleFollows.set();
    } else if (Story.vidizirRavuvuzidWar) {
        // Former allies and others have their own pair of phrases but share one count. Battle is
        // called off for both.
        const Phrase first = Story.ravuvuzidAllied ? AllyAtWar1 : AtWar1;
        SayNext(Story.ravuvuzidSpaceGreetings, {first, After(first)});
        Story.battleFollows.clear();
    } else if (Story.ravuvuzidAllied) {
        GreetChief();
    } else if (MetAtSite()) {
        SayNext(Story.ravuvuzidSiteVisits, {Site1, Site2});
        HelixWorld({});
    } else if (Story.ravuvuzidShipsDestroyed < kRavuvuzidShipsToImpress) {
        GreetHazard();
    } else {
        MakeChief();
    }
}

// Places in the ambient list below, for use with WaitsFor. The enum and the list must keep the
// same order.
enum Animation { kGauge, kPole, kBell, kBlink, kGlance, kLeftFrill, kRightFrill, kBlaze };

} // namespace

COMM_DESC init_ravuvuzid_comm()
{
    constexpr Delay kNowAndThen = {840, 2520};
    Story.battleFollows.set(!Story.ravuvuzidAllied && !InOuttakes());
    return {
        .intro_func = Intro,
        .stem = "ravuvuzid",
        .ambient = {{8, 4, ANIM_RANDOM, {56, 56}, {56, 56}, WaitsFor(kGlance)},
                    {12, 9, ANIM_CYCLE, {42, 0}, kNowAndThen},
                    {21, 6, ANIM_RANDOM, {42, 0}, kNowAndThen},
                    {27, 3, ANIM_PINGPONG, {42, 0}, kNowAndThen, WaitsFor(kGlance)},
                    {30,
                     12,
                     ANIM_CYCLE | ANIM_HALT_FOR_TALK,
                     {70, 0},
                     {840, 840},
                     WaitsFor(kGauge, kBlink, kLeftFrill)},
                    {42, 5, ANIM_PINGPONG, {84, 28}, kNowAndThen, WaitsFor(kGlance, kRightFrill)},
                    {47, 5, ANIM_PINGPONG, {84, 28}, kNowAndThen, WaitsFor(kLeftFrill)},
                    {52, 4, ANIM_RANDOM, {42, 0}, {42, 0}}},
        .talk = {1, 7, 0, {56, 0}, {70, 0}},
    };
}

} // namespace ovn
