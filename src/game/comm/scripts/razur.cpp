// The Razur, who go to war once their urn is home, and the guards of their Boiler.

#include "assets/conversations/razur/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/comm/scripts.h"
#include "game/comm/scripts/campaign_allies.h"

namespace ovn {
namespace {

using razur::Phrase;
using enum Phrase;

// Carries the Razur from polite strangers to enemies or allies, and gives the guards of the Boiler
// a talk of their own. Intro looks at hostility first, then alliance, then the place of meeting.
// The urn ties the states together: PresentUrn can be reached from both the neutral and the
// hostile talk, and ServeTea ends any enmity and allies the Razur and the Veroz together. This
// type hands the race and its story fields to the shared CampaignAlly talk, which takes over after
// that.
struct RazurAlly {
    using Phrase = razur::Phrase;
    static constexpr Race kRace = Race::Razur;
    static constexpr auto kHomeVisits = Story.razurHomeVisits;
    static constexpr auto kSpaceGreetings = Story.razurSpaceGreetings;
    static constexpr auto kCampaignTopic = Story.razurCampaignTopic;
    static constexpr auto kHomeTopics = Story.razurAllyTopics;
};

bool UrnIsAboard()
{
    // An incomplete urn counts as well, so it can be presented and refused.
    return Story.vuziziStage != VuziziStage::NotHeld;
}

void ForgetVisits()
{
    // Friendly and hostile greetings share these counts, so a change of heart has to start them
    // again or the new list would open partway through.
    ResetCounters({Story.razurSpaceGreetings, Story.razurHomeVisits, Story.razurBoilerSiteVisits,
                   Story.razurVuziziRefusals});
}

void TurnHostile(Phrase lastWords)
{
    PartForBattle(lastWords);
    Story.razurHostile.set();
    ForgetVisits();
}

void ServeTea()
{
    PartInPeace(TeaIsServed);
    // The tea makes allies in either case, but once the clearance has begun no campaign is
    // scheduled.
    if (Story.clearanceBegun) {
        Say(TooLateForWar);
    } else {
        Say(ToWar);
        AddEvent({}, RAZUR_VEROZ_CAMPAIGN_EVENT);
    }
    Story.vuziziReturned.set();
    Story.vuziziStage.set(VuziziStage::Returned);
    ForgetVisits();
    // The Veroz become allies in the same moment, so their greetings and topics start afresh too.
    ResetCounters({Story.verozSpaceGreetings, Story.verozHomeVisits, Story.verozCampaignTopic,
                   Story.verozAllyTopics, Story.razurAllyTopics});
    // Intro tests hostility before alliance, so a flag left set would keep the enemy greeting in
    // place in spite of the alliance.
    Story.razurHostile.clear();
    Story.verozHostile.clear();
    FormAlliance(Race::Razur);
    FormAlliance(Race::Veroz);
}

void PresentUrn(Phrase answer)
{
    // PeaceOffering comes from GreetEnemy and HaveTheUrn from NeutralRazur. The answer alone tells
    // which talk this is.
    const bool underFire = answer == PeaceOffering;
    Say(underFire ? GunsWait : LetOneSee);
    // Relies on the order of the stages: Perfect and whatever follows it are accepted, and
    // anything earlier is refused.
    if (Story.vuziziStage.get() >= VuziziStage::Perfect)
        return ServeTea();

    // Both kinds of refusal share one count, so an urn refused in peace and then offered under
    // fire is met with InsultAgain.
    if (underFire)
        SayNext(Story.razurVuziziRefusals, {InsultToInjury, InsultAgain});
    else
        SayNext(Story.razurVuziziRefusals, {PartsMissing, StillMissing});
    // A refused peace offering still ends in battle, while a refusal among neutrals clears the
    // battle that setup had marked.
    Story.battleFollows.set(underFire);
}

void NeutralRazur(Phrase answer)
{
    enum Topic { kIntroductions, kTact, kUrn, kThemselves };
    constexpr int kCustomQuestioned = 3;

    if (answer == OnlyLeaves || answer == RespectCustom) {
        // Both answers belong to step 3. Moving on to 4 leaves neither of them on offer at later
        // meetings.
        Story.razurIntroductionTopic.add(1);
        return answer == OnlyLeaves ? TurnHostile(OnlyLeavesIndeed) : PartInPeace(Obliged);
    }
    // The topic just answered is to lead the next menu. The values are positions in the list given
    // to OfferTopics below, so enum and list must keep the same order.
    Topic leading = kIntroductions;
    FollowChain(Story.razurIntroductionTopic, answer,
                {{IAm, Announced}, {JoinUs, AfterTea}, {SkipTea, TriedOnce}});
    if (FollowChain(Story.razurVuziziTopic, answer,
                    {{WhyNoTea, TheVuzizi}, {WhoHasIt, TheVeroz}, {IfIBringIt, AnythingAtAll}}))
        leading = kUrn;
    if (FollowChain(Story.razurThirdTopic, answer,
                    {{WhyTheGold, Breakages}, {TheClearance, ClearanceKnown}}))
        leading = kThemselves;
    if (answer == WhoHasIt)
        RevealFleet(Race::Veroz);

    // Read after the chains have moved, so the menu shows the next step. At step 3 the first topic
    // offers OnlyLeaves and the second RespectCustom: one brings battle, the other a peaceful
    // parting.
    const int introductions = Story.razurIntroductionTopic.get();
    OfferTopics({AtStep(introductions,
                        {Compose(IAm, CaptainName(), IAmOf, GetAllianceName(AllianceName), IAmEnd),
                         JoinUs, SkipTea, OnlyLeaves}),
                 introductions == kCustomQuestioned ? RespectCustom : Answer(),
                 AtStep(Story.razurVuziziTopic.get(), {WhyNoTea, WhoHasIt, IfIBringIt}),
                 AtStep(Story.razurThirdTopic.get(), {WhyTheGold, TheClearance})},
                leading, NeutralRazur);
    if (UrnIsAboard())
        Offer(HaveTheUrn, PresentUrn);
    OfferParting(Goodbye, Farewell);
}

void BombWorld(Phrase answer)
{
    enum Topic { kBoiler, kGuardDuty };
    // The step reached after WhatIsHere and HowBigABang. From then on the guards can be asked
    // about their duty and pleaded with.
    constexpr int kBoilerExplained = 2;

    if (answer == TakeItByForce)
        return TurnHostile(RegretToFire);
    Topic leading = kBoiler;
    FollowChain(Story.razurGuardsBoilerTopic, answer,
                {{WhatIsHere, TheBoiler}, {HowBigABang, NoMoreMoon}, {INeedIt, NotWithoutOrders}});
    if (FollowChain(Story.razurGuardsSecondTopic, answer,
                    {{WhyGuardIt, AgencyCalls}, {EverTempted, DailyTempted}})) {
        leading = kGuardDuty;
    } else if (answer == Please) {
        Say(Story.razurGuardsPleadedWith.firstTime() ? Sympathy : SympathyAgain);
        // Allows one plea a talk. The story remembers it, which changes the next plea's reply and
        // the parting words.
        Disable(Please);
    }

    const int step = Story.razurGuardsBoilerTopic.get();
    const bool explained = step >= kBoilerExplained;
    OfferTopics({AtStep(step, {WhatIsHere, HowBigABang, INeedIt, TakeItByForce}),
                 explained ? AtStep(Story.razurGuardsSecondTopic.get(), {WhyGuardIt, EverTempted})
                           : Answer()},
                leading, BombWorld);
    if (explained)
        Offer(Please, BombWorld);
    // The guards turn the urn away once; after that the flag keeps it off their menu.
    if (UrnIsAboard() && !Story.razurGuardsToldOfVuzizi) {
        Offer(HaveTheUrn, [] {
            PartInPeace(NotHere);
            Story.razurGuardsToldOfVuzizi.set();
        });
    }
    if (Story.razurGuardsPleadedWith)
        OfferParting(BackWithLeave, LookForward);
    else
        OfferParting(Goodbye, Farewell);
}

void GreetEnemy()
{
    if (MetAtSite())
        SayNext(Story.razurBoilerSiteVisits, {SiteHostile, SiteHostileAgain});
    else if (MetAtHome())
        SayNext(Story.razurHomeVisits, {HomeHostile, HomeHostileAgain});
    else
        SayNext(Story.razurSpaceGreetings, {NotAtHome, NotAtHomeAgain});

    // Away from the Boiler the offering is available and PresentUrn settles the outcome. At the
    // Boiler, or with no urn, battle is certain.
    if (UrnIsAboard() && !MetAtSite())
        Offer(PeaceOffering, PresentUrn);
    else
        Story.battleFollows.set();
}

void Intro()
{
    if (InOuttakes())
        return PartInPeace(Outtake);
    if (Story.razurHostile)
        return GreetEnemy();
    if (IsAllied(Race::Razur))
        return CampaignAlly<RazurAlly>::Greet();
    if (MetAtSite()) {
        SayNext(Story.razurBoilerSiteVisits, {SiteHello, SiteHelloAgain});
        // The empty answer matches no reply, so this just opens the menu.
        return BombWorld({});
    }

    if (MetAtHome())
        SayNext(Story.razurHomeVisits, {Welcome, WelcomeAgain, WelcomeThird, WelcomeLast});
    else
        SayNext(Story.razurSpaceGreetings, {Hello, HelloAgain});
    NeutralRazur({});
}

} // namespace

COMM_DESC init_razur_comm()
{
    constexpr Delay kStately = {112, 28};
    constexpr Delay kSeldom = {8400, 2520};
    // Places in the ambient list, counted from 0 with the lid first. The two entries wait for each
    // other, so an entry added before them would shift both numbers.
    constexpr int kBlink = 1;
    constexpr int kGlance = 2;

    // Battle is the default until the urn is returned. The peaceful partings have to undo it.
    Story.battleFollows.set(!Story.vuziziReturned && !InOuttakes());
    return {
        .intro_func = Intro,
        .stem = "razur",
        .alt_music_key = Story.vuziziReturned ? "comm.razur.vuzizi.music" : "",
        .text_baseline = {kPortraitWidth / 2, 70},
        .text_valign = VAlign::Centered,
        .ambient =
            {
                {4, 3, ANIM_PINGPONG, {56, 28}, {840, 2520}}, // The lid of his shell.
                {7, 4, ANIM_PINGPONG, {56, 28}, kSeldom, WaitsFor(kGlance)},
                {11, 2, ANIM_PINGPONG | ANIM_HALT_FOR_TALK, kStately, kSeldom, WaitsFor(kBlink)},
                {13, 5, ANIM_CYCLE, {70, 0}, {70, 0}}, // The clock's stuck hand.
                // Twelve cups, from the left, which tremble with thirst.
                {18, 2, ANIM_RANDOM, kStately, kSeldom},
                {20, 2, ANIM_RANDOM, kStately, kSeldom},
                {22, 3, ANIM_RANDOM, kStately, kSeldom},
                {25, 2, ANIM_RANDOM, kStately, kSeldom},
                {27, 3, ANIM_PINGPONG, kStately, kSeldom},
                {30, 2, ANIM_RANDOM, kStately, kSeldom},
                {32, 2, ANIM_RANDOM, kStately, kSeldom},
                {34, 2, ANIM_RANDOM, kStately, kSeldom},
                {36, 2, ANIM_RANDOM, kStately, kSeldom},
                {38, 2, ANIM_RANDOM, kStately, kSeldom},
                {40, 2, ANIM_RANDOM, kStately, kSeldom},
                {42, 3, ANIM_PINGPONG, kStately, kSeldom},
            },
        .talk = {1, 3, 0, {42, 42}, {98, 420}},
    };
}

} // namespace ovn
