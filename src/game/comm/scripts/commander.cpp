// Commander Tarrow before the alliance: Doorstep needs power, then the Tally Post must go, and then
// a raider forces her hand.

#include "game/comm/scripts/commander.h"

#include "assets/conversations/commander/first_meeting.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

using commander::Phrase;
using enum Phrase;

// Runs the commander's conversations up to the alliance. Intro reads the Story flags and picks the
// stage: raid beaten, first meeting, no power yet, Tally Post standing, or Tally Post gone. From
// there the answers carry control: a handler gets the chosen phrase, replies, and may offer
// further answers with the handler for each, while the empty phrase means that nothing was chosen.
// What must outlast the talk goes into Story, and ReplyOnce and Disable use up phrases.
// OfferSupplies and GiveSupplies slip requests for help into several stages.
constexpr int kFlickerAnimation = 2;
constexpr int kFullPowerColors = 0;
constexpr int kLowPowerColors = 1;

constexpr std::size_t kRadioactives = 6;
constexpr int kLowFuel = 2 * kFuelScale;
constexpr int kSpareFuel = 5 * kFuelScale;
constexpr int kLanderVolunteers = 4;

void RevealSelf(Phrase answer);

// ---- Help for a stranded captain

void OfferSupplies(Phrase firstFuelRequest, const Handler& handler)
{
    // The refit in dared.cpp leaves the ship with no landers, so from RefitStage::Begun onwards an
    // empty bay no longer counts as being stranded.
    if (GlobData.sis.landers == 0 && BombStage < RefitStage::Begun)
        Offer(Story.spareLanderGiven ? NeedAnotherLander : NeedLander, handler);
    if (GlobData.sis.fuel < kLowFuel)
        Offer(Story.spareFuelGiven ? NeedMoreFuel : firstFuelRequest, handler);
}

// Callers pass on whatever was chosen. A phrase that is no request for supplies, the empty one
// included, matches neither branch and changes nothing.
void GiveSupplies(Phrase request)
{
    if (request == NeedLander || request == NeedAnotherLander) {
        Say(Story.spareLanderGiven.firstTime() ? LanderGiven : LanderGivenAgain);
        ++GlobData.sis.landers;
        DrawLanders();
        DeltaSISGauges(kLanderVolunteers, 0, 0);
    } else if (request == NeedFuel || request == NeedFuelForLuna || request == NeedMoreFuel) {
        Say(Story.spareFuelGiven.firstTime() ? FuelGiven : FuelGivenAgain);
        DeltaSISGauges(0, kSpareFuel, 0);
    }
}

// ---- The raid, and the alliance

void NameAlliance(Phrase name)
{
    if (!Reply(
            name,
            {{NameLeague, LeagueItIs}, {NameOpenHouse, OpenHouseItIs}, {NameLodgers, LodgersItIs}}))
        Say(HouseholdItIs, CaptainName(), ".", HouseholdEnd);
    // Stored as the distance from NameLeague, which itself gives 0. The other values hang on the
    // order of the phrases, so moving one changes what a stored number means.
    Story.allianceName.set(static_cast<int>(name) - static_cast<int>(NameLeague));
    Say(OpenForBusiness);
}

void JoinPlayer(Phrase plan)
{
    // Intro tests this flag first; left set, it would open the next talk with RaiderBeaten again.
    Story.starbaseRaid.clear();
    Story.starbaseAllied.set();
    Reply(plan, {{WeLiftTheSheet, SheetComesOff},
                 {WeFindFriends, FindFriends},
                 {WeMakeThemPay, KalvexWillPay}});
    Say(NameTheAlliance);
    OfferEach({NameLeague, NameOpenHouse, NameLodgers,
               Compose(NameHousehold, CaptainName(), NameHouseholdEnd)},
              NameAlliance);
}

void AnnounceRaider(Phrase report)
{
    Reply(report, {{PostWasEmpty, ClockworkDusters},
                   {ItWasEmpty, ClockworkDusters},
                   {HundredsOfThem, NoMedals},
                   {DustersWereFierce, DustersResisted}});
    Say(RaiderComing);
    Story.starbaseRaid.set();
}

// ---- The Tally Post

void BaseDestroyed(Phrase answer)
{
    Say(answer == JoinUs ? TallyPostFirst : WhatOfThePost);
    Offer(PostWasEmpty, AnnounceRaider);
    Offer(GreatBattle, [] {
        Say(ReallyABattle);
        OfferEach({HundredsOfThem, ItWasEmpty, DustersWereFierce}, AnnounceRaider);
    });
}

void LeaveForLuna()
{
    Say(Story.commanderFarewellSaid.firstTime() ? GoodLuck : GoodLuckAgain);
}

void TellMoonBase(Phrase answer)
{
    if (answer == Phrase{})
        Say(WhatOfThePost);
    else if (answer == JoinUs)
        Say(TallyPostFirst);
    else if (answer == TellMeOfThePost || answer == RemindMeOfThePost)
        Say(Story.tallyPostAskedAbout.firstTime() ? AboutTallyPost : TallyPostAgain);
    GiveSupplies(answer);

    OfferSupplies(NeedFuelForLuna, TellMoonBase);
    Offer(Story.commanderFarewellSaid ? OffToLunaAgain : OffToLuna, LeaveForLuna);
    Offer(Story.tallyPostAskedAbout ? RemindMeOfThePost : TellMeOfThePost, TellMoonBase);
}

// ---- Introductions

void TellProbe()
{
    Say(NoticeServed);
    Disable(MetADrone);
    OfferEach({SaidNothing, SaidSomethingRude, PromisedToWait}, RevealSelf);
}

void OfferOwnStory()
{
    const Answer name =
        Compose(IAmCaptain, CaptainName(), IAmCaptainOf, FlagshipName(), IAmCaptainEnd);
    // One line at a time: the name, then WeMeanToFight, and JoinUs once ReplyOnce in RevealSelf
    // has used up both. The composed answer comes back as its first phrase, IAmCaptain.
    if (!OfferFirst({name, WeMeanToFight}, RevealSelf))
        Offer(JoinUs, Story.tallyPostTaken ? BaseDestroyed : TellMoonBase);
}

void OfferQuestions()
{
    if (!OfferFirst({WhatOfEarth, WhoAreKalvex, WhyAreYouHere, WhereAreKalvex}, RevealSelf))
        Offer(MetADrone, TellProbe);
}

void RevealSelf(Phrase answer)
{
    ReplyOnce(answer, {{IAmCaptain, NineYearsLate},
                       {WeMeanToFight, OneShipAgainstAll},
                       {SaidNothing, NoticeIgnored},
                       {SaidSomethingRude, NoticeInsulted},
                       {PromisedToWait, NoticeObeyed}});
    // The menu follows the talk. After an answered question the next question stands above the
    // captain's own lines, otherwise below them; the empty phrase from RestorePower takes the
    // second way.
    if (ReplyOnce(answer, {{WhatOfEarth, EarthIsSheeted},
                           {WhoAreKalvex, WhoKalvexAre},
                           {WhyAreYouHere, WhatDoorstepIs},
                           {WhereAreKalvex, WhereKalvexWent}})) {
        OfferQuestions();
        OfferOwnStory();
    } else {
        OfferOwnStory();
        OfferQuestions();
    }
}

// ---- Power

/// The radioactives stay in the hold.
void RestorePower()
{
    Story.radioactivesDelivered.set();
    Say(LoadingRadioactives, PowerIsBack);
    // Waits out the first of the two lines, so the lights return between LoadingRadioactives and
    // PowerIsBack. The second call waits for the rest.
    AlienTalkSegue(1);
    // The flicker works on the palette as well, so it stops before the fade; left running, it
    // would disturb the new colors.
    EnableAmbientAnim(kFlickerAnimation, false);
    FadeToColorMap(kFullPowerColors);
    AlienTalkSegue();
    RevealSelf({});
}

/// False when there are none aboard.
bool OfferRadioactives()
{
    if (GlobData.sis.element_amounts[kRadioactives] == 0)
        return false;
    const auto stall = [](Phrase answer) {
        Reply(answer, {{WhatsInItForUs, PaymentLater}, {ExplainFirst, NoTimeToExplain}});
        OfferRadioactives();
    };
    Offer(HereTheyAre, RestorePower);
    // True tells the callers that the cargo is aboard and the menu is filled. That holds because
    // Reply leaves both stalling phrases on offer. If they could run out, false would make the
    // callers add the answers meant for an empty hold.
    return OfferEach({WhatsInItForUs, ExplainFirst}, +stall);
}

void AskAfterRadios(Phrase answer)
{
    ReplyOnce(answer, {{WhereAgain, WhereRadioactivesAre}});
    GiveSupplies(answer);

    OfferSupplies(NeedFuel, AskAfterRadios);
    Offer(StillLooking, [] { Say(HurryBack); });
    Offer(WhereAgain, AskAfterRadios);
}

void NoRadioactives(Phrase answer)
{
    ReplyOnce(answer, {{ThisIsTheShip, NotOnTheList},
                       {WeAreTheBarge, WheresTheCargo},
                       {WhatBarge, ThenFetchSome},
                       {WeHaveNone, ThenFetchSome},
                       {OnlyJoking, NotFunny},
                       {WhereToLook, WhereRadioactivesAre}});
    GiveSupplies(answer);

    if (OfferRadioactives())
        return;
    // Claiming to be the barge with an empty hold has to be explained first. Either answer comes
    // back here and falls through to the ordinary offers below.
    if (answer == WeAreTheBarge) {
        OfferEach({WeHaveNone, OnlyJoking}, NoRadioactives);
        return;
    }
    OfferSupplies(NeedFuel, NoRadioactives);
    Offer(WeWillFetchThem, [] { Say(WeWillWait); });
    Offer(WhereToLook, NoRadioactives);
}

void Intro()
{
    if (Story.starbaseRaid) {
        Say(RaiderBeaten);
        OfferEach({WeLiftTheSheet, WeFindFriends, WeMakeThemPay}, JoinPlayer);
    } else if (Story.commanderGreeted.firstTime()) {
        CommData.colormap = kLowPowerColors;
        Say(FirstGreeting);
        OfferEach(
            {Compose(ThisIsTheShip, FlagshipName(), ThisIsTheShipEnd), WeAreTheBarge, WhatBarge},
            NoRadioactives);
    } else if (!Story.radioactivesDelivered) {
        CommData.colormap = kLowPowerColors;
        Say(BackAgain);
        if (!OfferRadioactives())
            AskAfterRadios({});
    } else if (!Story.tallyPostTaken) {
        TellMoonBase({});
    } else {
        BaseDestroyed({});
    }
}

} // namespace

COMM_DESC CommanderDescriptor(void (*intro)())
{
    // The two ambient entries have indices 0 and 1, and init_commander_comm appends the flicker as
    // 2, the value of kFlickerAnimation. Another entry here would shift it.
    return {
        .intro_func = intro,
        .stem = "commander",
        .text_baseline = {164, 20},
        .text_width = 143,
        .text_valign = VAlign::Centered,
        .ambient =
            {
                {1, 3, ANIM_PINGPONG, {56, 0}, {0, 6720}}, // She blinks.
                {10, 30, ANIM_CYCLE, {21, 0}, {1680, 0}},  // Her mug steams.
            },
        .talk = {4, 6, 0, {84, 56}, {98, 70}},
    };
}

COMM_DESC init_commander_comm()
{
    Story.battleFollows.clear();
    COMM_DESC desc = CommanderDescriptor(Intro);
    // The entry is added even when power is back, merely switched off. The flag is read before the
    // talk starts, so RestorePower must stop the flicker itself.
    const int flicker = ANIM_RANDOM | ANIM_PALETTE | (Story.radioactivesDelivered ? ANIM_OFF : 0);
    desc.ambient.push_back({kLowPowerColors, 3, flicker, {0, 28}, {0, 56}});
    if (!Story.radioactivesDelivered)
        desc.alt_music_key = "comm.commander.lowpower.music";
    return desc;
}

} // namespace ovn
