// The Veroz, who hand over the broken Vuzizi and know where its parts went.

#include "assets/conversations/veroz/dialogue.h"
#include "game/comm/scripts.h"
#include "game/comm/scripts/campaign_allies.h"

namespace ovn {
namespace {

using veroz::Phrase;
using enum Phrase;

// Gives CampaignAlly its race and story fields at compile time. The members are handles on the
// fields, so being constexpr does not freeze the counters they refer to.
struct VerozAlly {
    using Phrase = veroz::Phrase;
    static constexpr Race kRace = Race::Veroz;
    static constexpr auto kHomeVisits = Story.verozHomeVisits;
    static constexpr auto kSpaceGreetings = Story.verozSpaceGreetings;
    static constexpr auto kCampaignTopic = Story.verozCampaignTopic;
    static constexpr auto kHomeTopics = Story.verozAllyTopics;
};

// The values are positions in the list that NeutralVeroz hands to OfferTopics, so the two orders
// must agree.
enum Topic { kIntroductions, kEnemies, kUrn };

void TakeOffence()
{
    PartInPeace(Wounded);
    Story.verozHostile.set();
    // The snubs in Intro are chosen by verozSpaceGreetings, so it has to return to 0 for Snub to
    // come before SnubAgain.
    ResetCounters({Story.verozHomeVisits, Story.verozSpaceGreetings});
}

void HandOverUrn()
{
    Say(TakeIt);
    Story.verozVuziziTopic.set(0);
    // From here on UrnQuestion returns an empty answer, because the stage is no longer NotHeld.
    Story.vuziziStage.set(VuziziStage::Broken);
    OfferParting(AccidentsHappen, SuchRelief);
    Offer(YouVandals, TakeOffence);
}

Answer UrnQuestion()
{
    if (Story.vuziziStage != VuziziStage::NotHeld)
        return {};
    const bool razurMet = Story.razurSpaceGreetings != 0 || Story.razurHomeVisits != 0 ||
                          Story.razurBoilerSiteVisits != 0;
    // Only the opening question depends on having met the Razur. At step 0 it is RazurSeemDry or
    // AnyNeighbours, and at step 2 it is LetMeMendIt in either case.
    return AtStep(Story.verozVuziziTopic.get(),
                  {razurMet ? RazurSeemDry : AnyNeighbours, DidYouBreakIt, LetMeMendIt});
}

void NeutralVeroz(Phrase answer)
{
    constexpr int kIntroduced = 5;
    // This answer leaves the neutral topics for good: HandOverUrn makes its own offers, and none
    // of those below are added.
    if (answer == LetMeMendIt)
        return HandOverUrn();

    Topic leading = kIntroductions;
    FollowChain(Story.verozIntroductionTopic, answer,
                {{IAm, CannotStop},
                 {MyShip, BrassUnderThere},
                 {WeAre, AfterTheRazur},
                 {WhatDoYouDo, WePolish},
                 {EverFinished, NeverFinished}});
    // The result tells whether the answer belonged to this chain. At most one branch is taken, and
    // it sets the thread that leads the next offers.
    if (FollowChain(Story.verozSecondTopic, answer,
                    {{WhyNoSheet, ItSlidOff}, {AndTheDudoVi, AshScratches}})) {
        leading = kEnemies;
    } else if (FollowChain(Story.verozVuziziTopic, answer,
                           {{AnyNeighbours, TheRazur},
                            {RazurSeemDry, NotMissing},
                            {DidYouBreakIt, VerySmooth}})) {
        leading = kUrn;
    } else if (Reply(answer, {{WhereAreParts, SpindleHint},
                              {TwoPartsLeft, InfuserHint},
                              {OnePartLeft, HelixHint},
                              {UrnIsWhole, DoNotLetUsTouch}})) {
        // Once a hint has been heard, the question about the parts is left out of the offers below
        // while this flag stays set.
        Story.verozHintGiven.set();
    }
    if (answer == AnyNeighbours)
        RevealFleet(Race::Razur);

    // This is read after FollowChain has handled the answer, so the offers reflect the step just
    // taken. The second thread stays closed until the count reaches 5, when all five introductions
    // are done.
    const int introductions = Story.verozIntroductionTopic.get();
    OfferTopics({AtStep(introductions, {Compose(IAm, CaptainName(), IAmEnd),
                                        Compose(MyShip, FlagshipName(), MyShipEnd),
                                        Compose(WeAre, GetAllianceName(AllianceName), WeAreEnd),
                                        WhatDoYouDo, EverFinished}),
                 introductions < kIntroduced
                     ? Answer()
                     : AtStep(Story.verozSecondTopic.get(), {WhyNoSheet, AndTheDudoVi}),
                 UrnQuestion()},
                leading, NeutralVeroz);
    if (!Story.verozHintGiven) {
        // The stage's number serves as the index, with an empty entry at 0, so each stage of the
        // repair has its own question.
        Offer(AtStep(static_cast<int>(Story.vuziziStage.get()),
                     {Answer(), WhereAreParts, TwoPartsLeft, OnePartLeft, UrnIsWhole}),
              NeutralVeroz);
    }
    OfferParting(Goodbye, Farewell);
}

void Intro()
{
    if (InOuttakes())
        return PartInPeace(Outtake);
    // Hostility is tested before alliance and ends the talk with a snub, so no topics are offered.
    if (Story.verozHostile)
        return SayNext(Story.verozSpaceGreetings, {Snub, SnubAgain});
    if (IsAllied(Race::Veroz))
        return CampaignAlly<VerozAlly>::Greet();

    // Home and space have separate counters, so a first visit home still gets Welcome after
    // earlier meetings in space.
    if (MetAtHome())
        SayNext(Story.verozHomeVisits, {Welcome, WelcomeBack});
    else
        SayNext(Story.verozSpaceGreetings, {Hello, HelloAgain});
    NeutralVeroz({});
}

} // namespace

COMM_DESC init_veroz_comm()
{
    constexpr Delay kNowAndThen = {840, 2520};
    Story.battleFollows.set(Story.verozHostile && !InOuttakes());
    return {
        .intro_func = Intro,
        .stem = "veroz",
        .ambient =
            {
                {4, 5, ANIM_PINGPONG | ANIM_HALT_FOR_TALK, {84, 84}, kNowAndThen}, // A shifty look.
                {9, 10, ANIM_CYCLE, {56, 0}, kNowAndThen},  // The skater on the left.
                {19, 10, ANIM_CYCLE, {56, 0}, kNowAndThen}, // The one on the right.
                {29, 13, ANIM_CYCLE, {56, 0}, kNowAndThen}, // A glint on the floor.
            },
        .talk = {1, 3, 0, {56, 0}, {70, 0}},
    };
}

} // namespace ovn
