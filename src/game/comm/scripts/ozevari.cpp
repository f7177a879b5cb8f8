// The Ozevari, the Pedlars: introductions, and what comes of trying to rob them.

#include "game/adventure/flagship/messages.h"
#include "game/comm/scripts.h"
#include "game/comm/scripts/ozevari/pedlar.h"

#include <optional>

namespace ovn {
namespace {

using namespace ozevari;
using enum Phrase;

// Both are values of ozevariProgress, a single counter for the whole acquaintance: 0 to 3 are the
// steps of the threats, 4 means the drawers were demanded, 5 that trade has begun. The shop counts
// its greetings upward from there.
constexpr int kBlustered = 4;
constexpr int kTrading = 5;

constexpr NUMBER_SPEECH kNumbers = {
    .units = {Zero,     One,     Two,     Three,     Four,     Five,    Six,
              Seven,    Eight,   Nine,    Ten,       Eleven,   Twelve,  Thirteen,
              Fourteen, Fifteen, Sixteen, Seventeen, Eighteen, Nineteen},
    .tens = {Twenty, Thirty, Forty, Fifty, Sixty, Seventy, Eighty, Ninety},
    .hundred = Hundred,
    .thousand = Thousand,
};

// Carries the status line's mode from Intro to RestoreStatusLine. Empty means that there is
// nothing to put back.
std::optional<StatusMessageMode> modeBefore;

void Introductions(Phrase answer);

void OfferToFight(Phrase answer, OzevariMood mood)
{
    // Captures by value, since the handler runs after this function has returned. The mood is
    // stored before the battle, so the next meeting opens with the grudge.
    Offer(answer, [=] {
        Story.ozevariMood.set(mood);
        PartForBattle(After(answer));
    });
}

void OfferToLeave(Phrase answer)
{
    OfferParting(answer, After(answer));
}

// The menu of an attempted robbery, entered through OpenDrawers. Most answers lead back here;
// TakeItBack returns to Introductions, which restores the mood and the everyday colours.
void Bluster(Phrase answer)
{
    SayReplyOnce(answer);
    if (answer == OpenDrawers) {
        FadeToColorMap(kCrossLook);
        Story.ozevariProgress.set(kBlustered);
    } else if (answer == HandsUp) {
        Story.ozevariBlusterHeard.set();
    }
    if (!Story.ozevariBlusterHeard)
        Offer(HandsUp, Bluster);
    OfferFirst({DemandFuel, DemandTill, DemandAnything}, Bluster);
    OfferFirst({{SecondThoughts, Bluster}, {TakeItBack, Introductions}});
    OfferToFight(OpenFire, OzevariMood::Offended);
}

void OfferNames()
{
    // The composed answer is recognised by its first phrase: Introductions compares with WeAre and
    // gives NeverHeardOfYou instead of the next phrase in the table.
    const Answer name = Compose(WeAre, GetAllianceName(AllianceNames), ".");
    Offer(AtStep(Story.ozevariIntroductionTopic.get(), {name, HowDidYouKnow}), Introductions);
}

void OfferBusiness()
{
    Offer(AtStep(Story.ozevariBusinessTopic.get(), {WhatAreYou, WhoseSide}), Introductions);
    // Trade is not offered until the player has asked at least the first of the two questions.
    if (Story.ozevariBusinessTopic == 0)
        return;
    Offer(LetsTrade, [] {
        // Set before the shop opens, because its greeting is chosen from this counter.
        Story.ozevariProgress.set(kTrading);
        OpenShop();
    });
}

void OfferThreats()
{
    // The three threats cover steps 0 to 2. At step 3 they have run out and OpenDrawers takes
    // their place.
    if (Story.ozevariProgress == kBlustered - 1)
        Offer(OpenDrawers, Bluster);
    else
        Offer(AtStep(Story.ozevariProgress.get(), {GiveDiscount, WeAreArmed, LastWarning}),
              Introductions);
}

// The hub of a friendly first talk. An empty answer means the player has just arrived and gets a
// greeting; otherwise the answer's reply is spoken, its topic moves on a step, and the menu is
// built again.
void Introductions(Phrase answer)
{
    if (answer == Phrase{})
        SayNext(Story.ozevariFirstGreetings, {Hello, HelloAgain, HelloStill});
    else
        Say(answer == WeAre ? NeverHeardOfYou : After(answer));

    // The counters below are moved before these functions run, so each offers its next step. After
    // WhatAreYou, for example, the order is business, names, threats, and WhoseSide heads the
    // list.
    std::array topics{OfferNames, OfferBusiness, OfferThreats}; // The one in hand goes first.
    if (answer == WeAre || answer == HowDidYouKnow) {
        Story.ozevariIntroductionTopic.advance(2);
    } else if (answer == WhatAreYou || answer == WhoseSide) {
        Story.ozevariBusinessTopic.advance(2);
        std::swap(topics[0], topics[1]);
    } else if (answer == Sorry || answer == TakeItBack) {
        Story.ozevariMood.set(OzevariMood::Normal);
        FadeToColorMap(kEverydayLook);
    } else if (answer != Phrase{}) {
        // What remains is a threat. LastWarning, chosen at step 2, moves the counter to 3, and
        // OfferThreats then shows OpenDrawers.
        Story.ozevariProgress.advance(kBlustered - 1);
        std::swap(topics[0], topics[2]);
    }
    for (const auto offer : topics)
        offer();
    OfferToLeave(JustLooking);
}

void Offended()
{
    const Answer excuse = AtStep(Story.ozevariOffendedTopic.get(),
                                 {ItWasAJoke, YouFiredToo, YouNeedCustom, WhatWord});
    Offer(
        excuse, +[](Phrase answer) {
            SayReplyTo(answer);
            // The step must move before Offended() builds the menu again, or the same excuse would
            // be offered twice.
            Story.ozevariOffendedTopic.advance(4);
            Offended();
        });
    Offer(Sorry, Introductions);
    OfferToFight(RobAgain, OzevariMood::Angry);
    OfferToLeave(LeaveOffended);
}

void Angry()
{
    const Answer question = AtStep(Story.ozevariAngryTopic.get(), {MakeAmends, HowMuch});
    // Offer reports whether there was still a question to show. PayDamages appears only when both
    // have been used.
    const bool isAsking = Offer(
        question, +[](Phrase answer) {
            SayReplyTo(answer);
            Story.ozevariAngryTopic.advance(2);
            Angry();
        });
    if (!isAsking)
        Offer(PayDamages, [] { Say(TakeDamages() ? Quits : NotWorthIt); });
    OfferToFight(FightAngry, OzevariMood::Hostile);
    OfferToLeave(LeaveAngry);
}

void Intro()
{
    // Comes before any return, so every path through the meeting shows the credits and has a mode
    // to restore.
    modeBefore = SetStatusMessageMode(MSG_MODE_CREDITS);
    if (Story.ozevariMet.firstTime())
        return Introductions({});
    // Opening the shop always leaves the counter above kTrading, so anyone who has traded before
    // skips the introductions.
    if (Story.ozevariMood == OzevariMood::Normal)
        return Story.ozevariProgress.get() > kTrading ? OpenShop() : Introductions({});

    if (Story.ozevariMood == OzevariMood::Offended) {
        SayNext(Story.ozevariOffendedGreetings, {OffendedHello, OffendedAgain, OffendedStill});
        Offended();
    } else if (Story.ozevariMood == OzevariMood::Angry) {
        SayNext(Story.ozevariAngryGreetings, {AngryHello, AngryAgain, AngryStill});
        Angry();
    } else {
        SayNext(Story.ozevariHostileGreetings, {HostileHello, HostileAgain, HostileStill});
        OfferFight(FightHostile, EverythingMustGo);
        OfferToLeave(LeaveHostile);
    }
    // Reached only in the three bad moods; the friendly paths have returned by now.
    FadeToColorMap(kCrossLook);
}

void RestoreStatusLine()
{
    if (modeBefore)
        SetStatusMessageMode(*modeBefore);
    DrawStatusMessage();
}

} // namespace

COMM_DESC init_ozevari_comm()
{
    // Drops what an earlier meeting saved, so a stale mode cannot be restored if Intro does not
    // run this time.
    modeBefore.reset();
    // Peace is the default here; the answers that start a fight go through OfferToFight or
    // OfferFight.
    Story.battleFollows.clear();
    return {
        .intro_func = Intro,
        .post_enc_func = RestoreStatusLine,
        .stem = "ozevari",
        .ambient =
            {
                {6, 5, ANIM_PINGPONG, {70, 0}, {3360, 3360}, WaitsFor(1)},  // A drawer slides out.
                {11, 9, ANIM_PINGPONG, {42, 0}, {3360, 3360}, WaitsFor(0)}, // The lantern swings.
                {20, 2, ANIM_PINGPONG, {84, 56}, {840, 2520}},              // Each eye wanders.
                {22, 2, ANIM_PINGPONG, {84, 56}, {840, 2520}},
            },
        .talk = {1, 5, 0, {56, 0}, {70, 0}},
        .number_speech = &kNumbers,
    };
}

} // namespace ovn
