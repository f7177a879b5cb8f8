// The Rorar who obey the Rota. Nearly every talk with them ends in battle, until they are shown a
// living Rorezezu and half of them come out on strike.

#include "game/comm/scripts/rorar.h"

#include "assets/conversations/rorar/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/battle/allies.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"
#include "libs/math/random.h"

namespace ovn {
namespace {

using rorar::Phrase;
using enum Phrase;

// ---- The strike

void CallStrike()
{
    PartInPeace(AllOut);
    Story.rorarOnStrike.set();
    // The strikers and those who stay loyal reuse these counts with other phrases, so each list
    // must begin at its start.
    ResetCounters({Story.rorarSpaceGreetings, Story.rorarHomeVisits, Story.rorarRebelGreetings,
                   Story.rorarNews});
    // Before the strike this marks that a living Rorezezu was mentioned; afterwards the rebels use
    // it to mark that the Zivav were. Left set, it would hide that question from their menu.
    Story.rorarTopicRaised.clear();
    // Royalists uses this flag for JoinThem, which would not be offered if WereYouRight had
    // already set it.
    Story.rorarSecondHomeQuestionAsked.clear();
    AddEvent({}, RORAR_SPLIT_EVENT);
}

void RejectClaim()
{
    Story.battleFollows.set();
    SayNext(Story.rorarUnprovenClaims, {NoProof, StillNoProof});
}

void StartRevolt()
{
    // firstTime both tests and marks the topic, so from the next meeting RorarSpace offers
    // StillAlight in place of OneIsAlight.
    Say(Story.rorarTopicRaised.firstTime() ? ShowUs : ShowUsThisTime);
    // The strike needs Rorezezu ships in the escort at this moment. Without them the captain has
    // just his word, which is rejected, and YouDoNotDeserveIt is rejected either way.
    if (HasEscorts(Race::Rorezezu))
        Offer(LookOutside, CallStrike);
    else
        Offer(TakeMyWord, RejectClaim);
    Offer(YouDoNotDeserveIt, RejectClaim);
}

// ---- Wherever they are met

void OfferZivavTopic(const Handler& handler)
{
    // Needs both acquaintance with the Zivav and a question not yet put. One flag serves space,
    // home and the time after the strike.
    if (!Story.rorarAskedAboutZivav && KnowsZivav())
        Offer(AboutZivav, handler);
}

void SpeakOfZivav()
{
    Say(Story.zivavRejoinedRorar ? ZivavAreBack : LooseEnds);
    Story.rorarAskedAboutZivav.set();
}

// ---- In space

void AskToPass()
{
    // An even chance, taken afresh at each request: an odd number means battle, an even one a
    // peaceful passage.
    if (ZEB_Random() % 2 != 0)
        PartForBattle(NotWhileOnDuty);
    else
        PartInPeace(OnOurBreak);
}

void RorarSpace(Phrase answer)
{
    // Position of the topic that leads the next menu, in the order given to OfferTopics below: 0
    // for the reproach, 1 for the door, 2 for the introduction.
    int leading = 0;
    if (answer == AboutZivav) {
        SpeakOfZivav();
    } else if (answer == WeWereAllies || answer == WhoWritesIt || answer == AboutYourWards ||
               answer == DoYouSleep) {
        // Which of the four was asked need not be checked, because the same count chose the
        // question. At count 1 the menu shows WhoWritesIt and the reply is NobodyWritesIt.
        SayNext(Story.rorarNews, {TheRotaChanged, NobodyWritesIt, WeWereMoved, OnTheDoor});
        Disable(WeWereAllies);
    } else if (answer == IAm) {
        Say(NotOnTheList);
        Story.rorarIntroductionTopic.set(1);
        leading = 2;
    } else if (answer == ThenNobodyIsHere) {
        // Step 2 lies past the two introductions, so neither is offered again. The return skips
        // the menu, as the talk ends here in peace.
        Story.rorarIntroductionTopic.set(2);
        return PartInPeace(NobodyMayPass);
    } else if (answer == WhatDoor) {
        Say(EveryDoor);
        Story.rorarSpaceTopic.set(1);
        leading = 1;
    } else if (answer == WhatWouldItTake) {
        Say(OneAlight);
        Story.rorarSpaceTopic.set(2);
    }

    // The first of the reproaches stands for all four: one is made at each meeting. The news stays
    // at its last step.
    const Answer reproach = IsEnabled(WeWereAllies)
                                ? AtStepOrLast(Story.rorarNews.get(), {WeWereAllies, WhoWritesIt,
                                                                       AboutYourWards, DoYouSleep})
                                : Answer();
    OfferTopics({reproach, AtStep(Story.rorarSpaceTopic.get(), {WhatDoor, WhatWouldItTake}),
                 AtStep(Story.rorarIntroductionTopic.get(),
                        {Compose(IAm, CaptainName(), IAmOf, FlagshipName(), IAmFor,
                                 GetAllianceName(AllianceName), IAmEnd),
                         ThenNobodyIsHere})},
                leading, RorarSpace);
    OfferZivavTopic(RorarSpace);
    // The claim cannot be made before the captain has visited the Rorezezu. It leads to
    // StartRevolt, the one way to the strike.
    if (Story.rorezezuVisits != 0)
        Offer(Story.rorarTopicRaised ? StillAlight : OneIsAlight, StartRevolt);
    Offer(MayIPass, AskToPass);
}

// ---- At home, and after the strike

void RorarHome(Phrase answer)
{
    ReplyNextOnce(answer, SeeTheRota, Story.rorarHomeTopic, {RotaIsNotAtHome, RotaIsStillOut});
    if (answer == WhatIsBehindIt) {
        Say(TheOutside);
        Story.rorarFirstHomeQuestionAsked.set();
    } else if (answer == WereYouRight) {
        Say(WeWerePunctual);
        Story.rorarSecondHomeQuestionAsked.set();
    } else if (answer == AboutZivav) {
        SpeakOfZivav();
    }

    Offer(SeeTheRota, RorarHome);
    OfferZivavTopic(RorarHome);
    // These flags are kept in the story, so each question is gone from later visits as well, not
    // just from this menu.
    if (!Story.rorarFirstHomeQuestionAsked)
        Offer(WhatIsBehindIt, RorarHome);
    if (!Story.rorarSecondHomeQuestionAsked)
        Offer(WereYouRight, RorarHome);
    if (!Story.rorarIntroducedAtHome) {
        Offer(Compose(Announce, CaptainName(), AnnounceOf, GetAllianceName(AllianceName),
                      AnnounceIn, FlagshipName(), AnnounceEnd),
              [] {
                  // Marked before the battle, so the announcement is not offered on a later visit.
                  Story.rorarIntroducedAtHome.set();
                  PartForBattle(Announced);
              });
    }
    OfferFight(SeeMyselfOut, WeInsist);
}

void Royalists(Phrase answer)
{
    ReplyNextOnce(answer, HowIsTheStrike, Story.rorarHomeTopic, {ThereIsNoStrike, DoubleShifts});
    if (answer == JoinThem) {
        Say(ThenItWasUs);
        Story.rorarSecondHomeQuestionAsked.set();
    } else if (answer == AboutZivav) {
        SpeakOfZivav();
    }

    Offer(HowIsTheStrike, Royalists);
    OfferZivavTopic(Royalists);
    // CallStrike cleared this flag, so the question is open again even if WereYouRight was asked
    // before the strike.
    if (!Story.rorarSecondHomeQuestionAsked)
        Offer(JoinThem, Royalists);
    OfferFight(GoodDay, Barred);
}

void Intro()
{
    if (InOuttakes()) {
        PartInPeace(Outtake);
    } else if (Story.rorarOnStrike) {
        if (MetAtHome())
            SayNext(Story.rorarHomeVisits, {PicketedGreeting, PicketedAgain});
        else
            SayNext(Story.rorarSpaceGreetings, {LoyalGreeting, LoyalAgain});
        Royalists({});
    } else if (MetAtHome()) {
        SayNext(Story.rorarHomeVisits, {PorchGreeting, PorchAgain});
        RorarHome({});
    } else {
        SayNext(Story.rorarSpaceGreetings, {Greeting1, Greeting2, Greeting3, Greeting4});
        RorarSpace({});
    }
}

} // namespace

bool KnowsZivav()
{
    // One meeting in space is not enough; a visit to their home is needed as well.
    return Story.zivavSpaceGreetings != 0 && Story.zivavHomeVisits != 0;
}

COMM_DESC RorarPortrait(Delay blinkInterval, Delay fidgetInterval)
{
    // Places in the ambient list below, which must keep this order for WaitsFor to name the right
    // entries.
    enum { LeftBlink, RightBlink, LeftFringe, RightFringe, List, Rope, LeftGlance, RightGlance };
    constexpr int kLamps = 6;
    // The eight listed entries take places 0 to 7 and the six lamps 8 to 13, so the medal is at 7
    // + 6 + 1 = 14. It must be added after the lamps.
    constexpr int kMedal = RightGlance + kLamps + 1;
    constexpr int kBetweenWords = ANIM_PINGPONG | ANIM_HALT_FOR_TALK;
    constexpr Delay kNowAndThen{840, 2520};

    COMM_DESC desc{
        .stem = "rorar",
        .text_baseline = {(2 * kScreenWidth - 156) / 3, 60},
        .text_width = (2 * kScreenWidth - 192) / 3,
        .text_valign = VAlign::Centered,
        .ambient =
            {
                {4, 3, kBetweenWords, {84, 84}, blinkInterval, WaitsFor(LeftGlance, RightGlance)},
                {7, 3, kBetweenWords, {84, 84}, blinkInterval, WaitsFor(LeftGlance, RightGlance)},
                {10, 3, ANIM_PINGPONG, {42, 0}, kNowAndThen, WaitsFor(List, kMedal)},
                {13, 3, ANIM_PINGPONG, {42, 0}, kNowAndThen, WaitsFor(Rope)},
                {16, 5, ANIM_PINGPONG, {56, 56}, fidgetInterval, WaitsFor(LeftFringe, kMedal)},
                {21, 5, ANIM_PINGPONG, {56, 56}, fidgetInterval, WaitsFor(RightFringe)},
                {26, 2, kBetweenWords, {56, 56}, fidgetInterval, WaitsFor(LeftBlink, RightBlink)},
                {28, 2, kBetweenWords, {56, 56}, fidgetInterval, WaitsFor(LeftBlink, RightBlink)},
            },
        .talk = {1, 3, 0, {56, 0}, {70, 0}},
    };
    // Each lamp has three frames of its own: the first starts at 30 and the last at 30 + 3 * 5 =
    // 45, ending at 47, just before the medal's 48.
    for (int lamp = 0; lamp < kLamps; ++lamp)
        desc.ambient.push_back({30 + 3 * lamp, 3, ANIM_PINGPONG, {28, 28}, {28, 28}});
    desc.ambient.push_back(
        {48, 4, kBetweenWords, {28, 0}, kNowAndThen, WaitsFor(LeftFringe, List)});
    return desc;
}

COMM_DESC init_rorar_comm()
{
    Story.battleFollows.set(!InOuttakes());
    // The shared portrait comes without an intro function, so each side has to set its own before
    // returning it.
    COMM_DESC desc = RorarPortrait({210, 420}, {5040, 2520});
    desc.intro_func = Intro;
    return desc;
}

} // namespace ovn
