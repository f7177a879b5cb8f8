// The Zivizi, the Agency: they take crew and curios in payment, and seize what is undefended.

#include "assets/conversations/zivizi/dialogue.h"
#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/starbase/shipyard_rules.h"
#include "game/battle/allies.h"
#include "game/comm/script.h"
#include "game/comm/scripts.h"
#include "game/state/glob_data.h"

#include <algorithm>

namespace ovn {
namespace {

using zivizi::Phrase;
using enum Phrase;

constexpr int kPriceInCrew = 100;
constexpr int kFuelPriceInCrew = 10;
// In gauge units, which are kFuelScale to the unit shown to the player. Ten units for ten crew
// comes to one crew member a unit.
constexpr int kFuelLot = 10 * kFuelScale;
constexpr int kMostEggshellsBought = 2;
// Steps 0 to 2 of ziviziCrewTradeTopic belong to the questions in ExplainCrewTrade. Step 3 marks
// the wares as seen, after which Reception goes straight to Buy.
constexpr int kWaresShown = 3;

// What a single conversation has to remember. It lives at file scope, so init_zivizi_comm must
// clear it, or crew sold on one visit would be counted again on the next.
struct Visit {
    int crewSold = 0;
    bool seizure = false;
    Phrase curioOnDesk{}; ///< While they make their counter-offer.
} visit;

void Reception(Phrase answer);
void Sell(Phrase answer);

// ---- Leaving

/// Word gets home, and recruits ask for more.
void RecordCrewSold()
{
    struct Rise {
        int above;
        int cost;
    };
    const int before = Story.crewSold.get();
    const int after = std::min(before + visit.crewSold, 0xFFFF);
    // Each threshold applies once, on the visit that passes it. Going from 90 to 290 passes both
    // and brings 7 and then 15; reaching exactly 100 passes neither, and the next sale from there
    // passes the first.
    for (const Rise rise : {Rise{100, 7}, Rise{250, 15}}) {
        if (before <= rise.above && after > rise.above)
            ChangeCrewCost(rise.cost);
    }
    Story.crewSold.set(after);
}

void Leave()
{
    // Crew can be sold only from the home menu, so the tally is settled on this way out and not on
    // the other two.
    if (!MetAtHome())
        return PartInPeace(MetAtSite() ? AmbushFarewell : SpaceFarewell);
    RecordCrewSold();
    PartInPeace(Story.ziviziHomeVisits == 1 ? FirstFarewell : HomeFarewell);
}

// ---- Buying with crew

bool PayInCrew(int price)
{
    // Having exactly the price is enough, so a sale can bring the crew down to 0. On false nothing
    // has been taken, and the caller must hand nothing over.
    if (GlobData.sis.crew < price) {
        Say(TooFewCrew);
        return false;
    }
    DeltaSISGauges(-price, 0, 0);
    visit.crewSold += price;
    return true;
}

void PitchWares()
{
    Say(OurPackages);
    if (!Story.infuserTaken)
        Say(PitchInfuser);
    if (!Story.goldStarAboard)
        Say(PitchStar);
    if (!Story.loyaltyCardAboard)
        Say(PitchCard);
    Say(PitchStaples);
    Story.ziviziCrewTradeTopic.set(kWaresShown);
}

// Shared by the sale for crew and the swap for a curio. infuserTaken closes both ways of getting
// another, and it makes Sell skip the haggling.
void TakeInfuser()
{
    Story.infuserAboard.set();
    Story.infuserTaken.set();
}

void Buy(Phrase answer)
{
    if (answer == ShowMe || answer == WantToBuy) {
        PitchWares();
    } else if (answer == BuyWarship && GlobData.sis.crew >= kPriceInCrew && FreeEscortBays() == 0) {
        // Room is checked before payment, so no crew are taken for a ship that has no bay. If crew
        // are short as well, the test falls through to PayInCrew and the captain hears TooFewCrew
        // instead.
        Say(NoRoom);
    } else if (PayInCrew(answer == BuyFuel ? kFuelPriceInCrew : kPriceInCrew)) {
        if (answer == BuyWarship)
            AddEscorts(Race::Zivizi, 1);
        else if (answer == BuyFuel)
            DeltaSISGauges(0, kFuelLot, 0);
        else if (answer == BuyStar)
            Story.goldStarAboard.set();
        else if (answer == BuyCard)
            Story.loyaltyCardAboard.set();
        else
            TakeInfuser();
        Reply(answer, {{BuyWarship, WarshipSold},
                       {BuyFuel, FuelSold},
                       {BuyStar, StarSold},
                       {BuyCard, CardSold},
                       {BuyInfuser, InfuserSold}});
    }

    Offer(BuyWarship, Buy);
    if (!Story.infuserTaken)
        Offer(BuyInfuser, Buy);
    if (!Story.goldStarAboard)
        Offer(BuyStar, Buy);
    if (!Story.loyaltyCardAboard)
        Offer(BuyCard, Buy);
    Offer(BuyFuel, Buy);
    Offer(DoneBuying, Reception);
}

void ExplainCrewTrade(Phrase answer)
{
    Reply(answer,
          {{WantToBuy, WeTakeCrew}, {YouMeanSold, WeSayPlaced}, {WhatBecomesOfThem, WeLetThemGo}});
    // WantToBuy leaves the step alone, so a captain who broke off resumes at the question not yet
    // asked. At step 2 the list has run out, and only NotMyCrew and ShowMe remain.
    if (answer != WantToBuy)
        Story.ziviziCrewTradeTopic.set(answer == YouMeanSold ? 1 : 2);
    Offer(AtStep(Story.ziviziCrewTradeTopic.get(), {YouMeanSold, WhatBecomesOfThem}),
          ExplainCrewTrade);
    Offer(NotMyCrew, Reception);
    Offer(ShowMe, Buy);
}

// ---- Selling curios

bool HasEggshell()
{
    return Story.firstEggshellAboard || Story.secondEggshellAboard || Story.thirdEggshellAboard;
}

void HandOver(Phrase curio)
{
    if (curio == SellTapers) {
        Story.tapersAboard.clear();
    } else if (curio == SellHailer) {
        Story.erudavHailerAboard.clear();
    } else if (curio == SellDoor) {
        Story.pocketDoorAboard.clear();
    } else {
        // Whatever is not one of the three curios above is taken for an eggshell. One shell goes
        // for each sale, the first that is aboard.
        if (Story.firstEggshellAboard)
            Story.firstEggshellAboard.clear();
        else if (Story.secondEggshellAboard)
            Story.secondEggshellAboard.clear();
        else
            Story.thirdEggshellAboard.clear();
        Story.eggshellsSold.advance(kMostEggshellsBought);
    }
}

void PayInWarships(int count)
{
    // Read before AddEscorts fills the bays, or the verdict would be wrong. Six ships with four
    // bays free give SomeShipsFit; with none free, NoShipsFit.
    const int room = FreeEscortBays();
    AddEscorts(Race::Zivizi, count);
    Say(count <= room ? AllShipsFit : room > 0 ? SomeShipsFit : NoShipsFit);
}

Phrase VerdictOnFuel(int units)
{
    if (units >= 250)
        return FuelRuinous;
    if (units >= 100)
        return FuelPainful;
    if (units >= 50)
        return FuelFair;
    return units >= 10 ? FuelCheap : FuelTrifling;
}

void FillTanks()
{
    // The cast keeps the subtraction signed, and the floor of 0 means that tanks filled beyond
    // capacity are not drained.
    const int missing = std::max(0, GetFuelTankCapacity() - static_cast<int>(GlobData.sis.fuel));
    DeltaSISGauges(0, missing, 0);
    // Adding half a unit before the division rounds to the nearest: a gap of 12.6 units is
    // announced as 13. The verdict is chosen from the same rounded number.
    const int units = (missing + kFuelScale / 2) / kFuelScale;
    Say(FuelTaken);
    SayNumber(units);
    Say(FuelTakenEnd, VerdictOnFuel(units));
}

void SellAtUsualRate(Phrase curio)
{
    HandOver(curio);
    Reply(curio, {{SellTapers, TapersBought},
                  {SellEggshell, EggshellBought},
                  {SellDoor, DoorBought},
                  {SellHailer, HailerBought}});
    Say(Processing);
    // The usual rate is six warships for the tapers, one for an eggshell, and three with full
    // tanks for the door. The hailer falls to the last branch and fetches fuel alone.
    if (curio == SellTapers) {
        PayInWarships(6);
    } else if (curio == SellEggshell) {
        PayInWarships(1);
    } else if (curio == SellDoor) {
        PayInWarships(3);
        Say(AndYourFuel);
        FillTanks();
    } else {
        FillTanks();
    }
}

void Haggle(Phrase answer)
{
    // ReplyOnce returns false when the answer is a curio, which then goes on the desk. Asking
    // WhatDoesItDo leaves it there, so Sell still knows what is being traded. Both offers below
    // close the deal; none takes the curio back.
    if (!ReplyOnce(answer, {{WhatDoesItDo, ItHoldsPaper}})) {
        Say(CounterOffer);
        visit.curioOnDesk = answer;
    }
    OfferEach({UsualRate, InfuserInstead}, Sell);
    Offer(WhatDoesItDo, Haggle);
}

void Sell(Phrase answer)
{
    Reply(answer, {{WantToSell, WhatHaveYou},
                   {UsualRate, UsualRateAgreed},
                   {InfuserInstead, InfuserSwapped}});
    if (answer == InfuserInstead) {
        HandOver(visit.curioOnDesk);
        TakeInfuser();
    } else if (answer != WantToSell) {
        // UsualRate names no curio, so the one on the desk is meant. With the infuser already
        // taken there is no haggling, and the answer is the curio itself.
        SellAtUsualRate(answer == UsualRate ? visit.curioOnDesk : answer);
    }

    // Chosen after the sale above, since that sale may have been the swap for the infuser. The
    // curios left are then sold directly.
    const Handler next = Story.infuserTaken ? Sell : Haggle;
    if (Story.tapersAboard)
        Offer(SellTapers, next);
    if (HasEggshell() && Story.eggshellsSold < kMostEggshellsBought)
        Offer(SellEggshell, next);
    if (Story.erudavHailerAboard)
        Offer(SellHailer, next);
    if (Story.pocketDoorAboard)
        Offer(SellDoor, next);
    Offer(DoneSelling, Reception);
}

// ---- Meetings

void Reception(Phrase answer)
{
    if (answer == TellMeMore) {
        // Tested before SayNext moves the counter on: 2 means that OurCooks, the third piece, is
        // about to be told, and it is the one that reveals the cause.
        if (Story.ziviziHomeTopic == 2)
            Story.cadenceStage.raiseTo(CadenceStage::CauseKnown);
        SayNext(Story.ziviziHomeTopic, {OurHistory, OurWall, OurCooks, OurSecrets});
        Disable(answer);
    }
    Reply(
        answer,
        {{DoneSelling, DoneSellingReply}, {DoneBuying, DoneBuyingReply}, {NotMyCrew, NoPressure}});
    Offer(TellMeMore, Reception);
    Offer(WantToSell, Sell);
    Offer(WantToBuy, Story.ziviziCrewTradeTopic == kWaresShown ? Buy : ExplainCrewTrade);
    Offer(Goodbye, Leave);
}

void GreetAtHome()
{
    SayNext(Story.ziviziHomeVisits, {HomeHello, HomeSecond, HomeThird, HomeFourth, HomeRegular});
    if (Story.ziviziFought)
        Story.ziviziHomeVisitedAfterFight.set();
    // The order of the two conditions matters here and in the three tests below. firstTime uses up
    // its flag, so it must be asked only when the curio is really aboard.
    if (Story.tapersAboard && Story.ziviziNoticedTapers.firstTime())
        Say(NoticeTapers);
    if (HasEggshell() && Story.ziviziNoticedEggshell.firstTime())
        Say(Story.eggshellsSold < kMostEggshellsBought ? NoticeEggshell : EnoughEggshells);
    if (Story.erudavHailerAboard && Story.ziviziNoticedHailer.firstTime())
        Say(NoticeHailer);
    if (Story.pocketDoorAboard && Story.ziviziNoticedPocketDoor.firstTime())
        Say(NoticeDoor);
    Reception({});
}

void Ambush(Phrase answer)
{
    if (Reply(answer, {{BoilerIsRazurs, BoilerIsOwed}, {WeNeedIt, WeWillKeepYouOnFile}}))
        Story.ziviziAmbushStage.set(answer == BoilerIsRazurs ? 2 : 3);
    // Stages run from 1, list positions from 0. Stage 1 offers BoilerIsRazurs, stage 2 WeNeedIt,
    // and at stage 3 the list is spent, Offer returns false and the fight is offered instead.
    if (!Offer(AtStep(Story.ziviziAmbushStage.get() - 1, {BoilerIsRazurs, WeNeedIt}), Ambush))
        OfferFight(StandAside, ExitInterview);
    Offer(Goodbye, Leave);
}

void ChatInSpace(Phrase answer)
{
    ReplyNextOnce(answer, AnyNews, Story.ziviziSpaceTopic,
                  {VisitHeadOffice, WeBuyCurios, BoilerLead, TargetsToMeet});
    Offer(AnyNews, ChatInSpace);
    Offer(Goodbye, Leave);
}

bool IsDefenceless()
{
    // Relies on the weapon modules standing next to each other in Module, from MOD_WEAPON_1 to
    // MOD_WEAPON_3. A single escort is also enough to count as defended.
    const auto isGun = [](Module kind) { return kind >= MOD_WEAPON_1 && kind <= MOD_WEAPON_3; };
    return GlobData.escort_q.empty() && std::ranges::none_of(GlobData.sis.module_slots, isGun);
}

// Place is tested before the grudge. An old fight is overlooked at home and at the ambush site,
// where only ziviziHostile brings battle; anywhere else ziviziFought is enough. The seizure comes
// after these tests, so it befalls only captains who have not fought them.
void Intro()
{
    if (InOuttakes()) {
        PartInPeace(Outtake);
    } else if (MetAtHome()) {
        if (Story.ziviziHostile) {
            SayNext(Story.ziviziHomeVisits, {HostileHome, HostileHomeAgain});
            Story.battleFollows.set();
        } else {
            GreetAtHome();
        }
    } else if (MetAtSite() && !Story.ziviziHostile) {
        Say(Story.ziviziAmbushStage == 0 ? AmbushHello : AmbushAgain);
        // raiseTo does not lower a stage already reached, so an ambush broken off earlier resumes
        // at the same argument.
        Story.ziviziAmbushStage.raiseTo(1);
        Ambush({});
    } else if (Story.ziviziHostile || Story.ziviziFought) {
        SayNext(Story.ziviziSpaceGreetings, {HostileSpace, HostileSpaceAgain});
        Story.battleFollows.set();
    } else if (IsDefenceless()) {
        visit.seizure = true;
        PartForBattle(Story.ziviziSeizureTried.firstTime() ? Seizure : SeizureAgain);
    } else {
        SayNext(Story.ziviziSpaceGreetings, {SpaceHello, SpaceAgain});
        ChatInSpace({});
    }
}

void RememberBattle()
{
    // A seizure does not count as a fight, so it leaves no grudge. firstTime comes last, so its
    // flag is spent only on a battle that counts. Both kinds of space greeting use one counter,
    // and setting it to 0 makes the next one begin at HostileSpace.
    if (Story.battleFollows && !visit.seizure && !Story.ziviziHostile &&
        Story.ziviziFought.firstTime())
        Story.ziviziSpaceGreetings.set(0);
}

} // namespace

COMM_DESC init_zivizi_comm()
{
    visit = {};
    // Starts from the expectation of battle everywhere but at a home that is not hostile.
    // RememberBattle reads this flag after the encounter, so a change here also changes which
    // meetings leave a grudge.
    Story.battleFollows.set(!InOuttakes() && (Story.ziviziHostile || !MetAtHome()));
    return {
        .intro_func = Intro,
        .post_enc_func = RememberBattle,
        .stem = "zivizi",
        .text_baseline = {kPortraitWidth / 2, 70},
        .text_valign = VAlign::Centered,
        .ambient =
            {
                {5, 4, ANIM_CYCLE, {63, 0}, {63, 0}}, // The three pneumatic tubes.
                {9, 4, ANIM_CYCLE, {63, 0}, {63, 0}},
                {13, 6, ANIM_CYCLE, {63, 0}, {63, 0}},
                {19, 3, ANIM_CYCLE, {42, 0}, {840, 2520}},  // A blink.
                {22, 3, ANIM_RANDOM, {70, 0}, {840, 2520}}, // The stars on the photographs.
                {25, 3, ANIM_RANDOM, {70, 0}, {840, 2520}},
                {28, 3, ANIM_RANDOM, {70, 0}, {840, 2520}},
                {31, 2, ANIM_CYCLE, {70, 0}, {840, 2520}}, // The smile glints.
                {33, 7, ANIM_CYCLE | ANIM_HALT_FOR_TALK, {70, 0}, {5880, 2520}}, // The pen.
                {40, 4, ANIM_CYCLE, {252, 0}, {252, 0}},                         // The clock.
                {44, 4, ANIM_CYCLE, {168, 0}, {168, 0}}, // The engine hatch.
            },
        .talk = {1, 4, 0, {56, 56}, {70, 70}},
    };
}

} // namespace ovn
