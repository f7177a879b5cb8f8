// Tallow, the last Rorezezu alight, or after him his brother Nub. He takes the player for a Kalvex
// and attacks until he has been argued with three times. Then he can be given the Tapers.

#include "assets/conversations/rorezezu/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"

namespace ovn {
namespace {

using rorezezu::Phrase;
using enum Phrase;

// Persuasion runs 0, 1, 2 and then this value. At 0 the player can say LookAtMe and at 1
// CountMyLegs, each ending in battle. At 2 Challenge adds WipeYourWindow, and RealizeMistake then
// stores 3, which Intro takes as friendship.
constexpr int kPersuaded = 3;
// One past the last of three lines, so a chain at this step has nothing left to offer.
constexpr int kLastStep = 3;
constexpr int kMonthsToRekindle = 2;

/// An answer that has his name between `before` and the phrase after it.
Answer ByName(Phrase before)
{
    // The tail is found by its place in the enum, so each phrase given here must be followed
    // directly by the one that comes after the name. The handlers then know the whole answer by
    // its first phrase alone.
    return Compose(before, Story.tallowDead ? Nub : Tallow, After(before));
}

void HandOverTapers()
{
    // Clearing the aboard flag is what stops OfferTapers from offering them again. No alliance is
    // made here: it is left to the event, set for two months on.
    Story.tapersDelivered.set();
    Story.tapersAboard.clear();
    AddEvent({.months = kMonthsToRekindle}, ROREZEZU_ALLY_EVENT);
    PartInPeace(Rekindling);
}

void GiveMaidens()
{
    // Nothing changes hands until the second choice. Whichever line is picked, the talk takes the
    // same path.
    Say(DoNotTease);
    OfferEach({SixAsleep, FromOmbry, LookForYourself}, [] {
        Say(TheyAreReal);
        OfferEach({TakeThem, LightThemGently, SendUsShips}, HandOverTapers);
    });
}

void OfferTapers()
{
    if (Story.tapersAboard)
        Offer(IHaveTapers, GiveMaidens);
}

// Runs once with an empty answer from Intro, to build the menu, and again after each topic chosen
// from it.
void Friendly(Phrase answer)
{
    // These are positions in the list given to OfferTopics below, so the two must stay in the same
    // order.
    enum Topic { kHealth, kPast, kTapers };
    Topic leading = kHealth;
    ReplyOnce(answer, {{HowAreYou, StillAlight}});
    if (Reply(answer, {{TellOfFlash, TheFlash}, {WhereWereRorar, TheRota}, {WhatNow, KeepWatch}})) {
        Story.rorezezuFirstTopic.advance(kLastStep);
        // The topic just pursued stays in front while its chain has more to ask. WhatNow is the
        // end of the chain, so the lead goes back to his health.
        leading = answer == WhatNow ? kHealth : kPast;
    }
    if (Reply(answer, {{AnyOthers, SixWereSold}, {WhereIsOmbry, AtGreatCabinet}})) {
        Story.rorezezuSecondTopic.advance(kLastStep);
        leading = answer == AnyOthers ? kTapers : kHealth;
    }

    OfferTopics(
        {ByName(HowAreYou),
         AtStep(Story.rorezezuFirstTopic.get(), {ByName(TellOfFlash), WhereWereRorar, WhatNow}),
         AtStep(Story.rorezezuSecondTopic.get(), {AnyOthers, WhereIsOmbry})},
        leading, Friendly);
    OfferTapers();
    Offer(ByName(Goodnight), [] { PartInPeace(MindTheStep); });
}

void ConsoleRorezezu(Phrase answer)
{
    // On arrival from ExplainDefeat the answer is one of its three lines and matches nothing here,
    // so he says NoOneToLight. Only ComeWithUs, which leads back to this menu, gets MustStay.
    if (!ReplyOnce(answer, {{ComeWithUs, MustStay}}))
        Say(NoOneToLight);
    OfferTapers();
    Offer(ComeWithUs, ConsoleRorezezu);
    OfferParting(WeWillReturn, LightInWindow);
    OfferParting(StopShooting, WillAskFirst);
}

void ExplainDefeat(Phrase answer)
{
    // The third answer that leads here is the captain's introduction, which has no entry of its
    // own and gets LeagueLives.
    if (!Reply(answer, {{JustRemovals, NeverSoGlad}, {YouShotAtUs, SorryForThat}}))
        Say(LeagueLives);
    Say(DidItWork);
    OfferEach({WeLost, ItBoughtTime, NotOverYet}, ConsoleRorezezu);
}

void RealizeMistake()
{
    Say(NotAKalvex);
    // The two topic counters have so far counted arguments in Challenge, and Friendly uses them
    // again for its questions. Left as they were, they would skip questions that the player has
    // never asked.
    ResetCounters({Story.rorezezuFirstTopic, Story.rorezezuSecondTopic});
    Story.rorezezuPersuasion.set(kPersuaded);
    OfferEach({Compose(IAm, CaptainName(), IAmOf, GetAllianceName(TenantsLeague), IAmAboard,
                       FlagshipName(), IAmEnd),
               JustRemovals, YouShotAtUs},
              ExplainDefeat);
}

/// Offers the next line of an argument. Its retort moves the argument on, and then he attacks.
void OfferArgument(StoryField<> progress, std::initializer_list<Answer> lines,
                   std::initializer_list<Answer> retorts)
{
    // The retort is picked now, at the same step as the line on offer. Picked inside the handler
    // after the advance, it would answer the next line instead: WeAreFriends at step 0 would get
    // WarRetort.
    const PhraseId retort = AtStep(progress.get(), retorts).phrase;
    Offer(AtStep(progress.get(), lines), [progress, retort] {
        progress.advance(kLastStep);
        PartForBattle(retort);
    });
}

void Challenge()
{
    if (Story.tallowDead) {
        SayNext(Story.rorezezuVisits, {NubHello1, NubHello2, NubHello3, NubHello4});
    } else {
        SayNext(Story.rorezezuVisits,
                {Hello1, Hello2, Hello3, Hello4, Hello5, Hello6, Hello7, Hello8});
    }

    // The three chains keep separate counters, so each picks up where it stopped on an earlier
    // visit. Only the persuasion chain leads to peace.
    OfferArgument(Story.rorezezuFirstTopic, {WeAreFriends, WarIsOver, LetUsHelp},
                  {FriendsRetort, WarRetort, HelpRetort});
    OfferArgument(Story.rorezezuPersuasion, {LookAtMe, CountMyLegs}, {LookRetort, LegsRetort});
    if (Story.rorezezuPersuasion == kPersuaded - 1)
        Offer(WipeYourWindow, RealizeMistake);
    OfferArgument(Story.rorezezuSecondTopic, {WhoAreYou, ByName(CalmDown), YouWillBurnOut},
                  {LastAlight, CalmRetort, BurnOutRetort});
    Offer(WeAreLeaving, [] {
        SayNext(Story.rorezezuFarewells, {ComeBack1, ComeBack2, ComeBack3, ComeBack4});
        // Walking away gets a farewell instead of a retort, but he attacks all the same.
        Story.battleFollows.set();
    });
}

void Intro()
{
    if (InOuttakes()) {
        PartInPeace(Outtake);
    } else if (Story.rorezezuPersuasion.get() >= kPersuaded) {
        Say(HelloFriend);
        Friendly({});
    } else {
        Challenge();
    }
}

COMM_ANIM_DESC Flicker(int firstFrame, int frameCount, std::uint32_t blockMask = 0)
{
    // A mask names the animations to wait for by their place in the ambient list, counted from 0.
    // The smoke is 6 and the embers 7, and each waits for the other, so inserting an entry before
    // them means renumbering.
    return {firstFrame, frameCount, ANIM_CYCLE, {42, 28}, {42, 28}, blockMask};
}

} // namespace

COMM_DESC init_rorezezu_comm()
{
    Story.battleFollows.clear();
    return {
        .intro_func = Intro,
        .stem = "rorezezu",
        .text_width = kPortraitWidth - 2,
        .ambient = {{5, 15, ANIM_CYCLE, {28, 0}, {28, 0}},        // His flame.
                    {20, 3, ANIM_RANDOM, {84, 0}, {420, 1260}},   // The left gauge,
                    {23, 3, ANIM_RANDOM, {84, 0}, {420, 1260}},   // and the right one.
                    {26, 3, ANIM_PINGPONG, {28, 0}, {840, 2520}}, // He blinks,
                    {29, 4, ANIM_PINGPONG, {56, 0}, {840, 2520}}, // and brandishes his match.
                    Flicker(33, 6),                               // Wax drips.
                    Flicker(39, 7, WaitsFor(7)),                  // A pipe smokes,
                    Flicker(46, 6, WaitsFor(6)),                  // or spits embers.
                    Flicker(52, 4),                               // The warning lamp.
                    Flicker(56, 7, WaitsFor(10)),                 // A torn cable sparks,
                    Flicker(63, 6, WaitsFor(9))},                 // or arcs.
        .talk = {1, 4, 0, {42, 0}, {56, 0}},
    };
}

} // namespace ovn
