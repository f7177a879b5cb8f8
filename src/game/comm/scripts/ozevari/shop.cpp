// The Pedlars' shop: what it buys and sells for credits.

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/cargo.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/comm/scripts/ozevari/pedlar.h"
#include "game/shell/input_state.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"

#include <algorithm>
#include <bit>

namespace ovn::ozevari {
namespace {

using enum Phrase;

constexpr int kLinePrice = 75;
constexpr int kTechnologyPrice = 150;
constexpr int kDataWorth = 2;
constexpr int kRainbowWorth = 500;
// Greeting numbers are values of ozevariProgress. The first must equal kTrading in the
// introductions, and the last is one past the end, which leaves nine greetings for 5 to 13.
constexpr int kFirstTradeGreeting = 5;
constexpr int kLastTradeGreeting = 14;

/// Plans for a module, a lander shield, or a lander fitting.
struct Technology {
    Module module = NO_MODULE;
    // Stored in module_costs on sale. It must not be 0 for a module, since 0 there means that the
    // plans are not owned.
    std::uint8_t cost = 0;
    int shield = 0;
    const decltype(Story.landerRapidFire)* fitting = nullptr;

    [[nodiscard]] bool isOwned() const
    {
        // The kind is told by which field is filled: the fitting first, then the shield, and the
        // module if neither is. grant() must test in the same order.
        if (fitting)
            return static_cast<bool>(*fitting);
        return shield != 0 ? Story.landerShields.has(shield) : GlobData.module_costs[module] != 0;
    }

    void grant() const
    {
        if (fitting)
            fitting->set();
        else if (shield != 0)
            Story.landerShields.set(Story.landerShields.get() | shield);
        else
            GlobData.module_costs[module] = cost;
    }
};

constexpr int kTechnologyCount = 13;
// The order is the order of sale, and it is tied to the dialogue: the entry's index also picks its
// pitch and its thanks from the phrase table.
constexpr std::array<Technology, kTechnologyCount> kTechnologies = {{
    {MOD_WEAPON_2, 80},
    {.fitting = &Story.landerFastEngines},
    {MOD_POINT_DEFENSE, 80},
    {.shield = kLanderShieldBites},
    {.fitting = &Story.landerDoubleHold},
    {MOD_BIG_FUEL_CELL, 20},
    {.fitting = &Story.landerRapidFire},
    {.shield = kLanderShieldQuakes},
    {MOD_TRACKER, 100},
    {.shield = kLanderShieldLightning},
    {.shield = kLanderShieldLava},
    {MOD_WEAPON_3, 120},
    {MOD_REGENERATOR, 80},
}};

// A run of consecutive phrases sold one at a time. The count already sold is also the offset of
// the next one from the first.
struct Chain {
    Phrase answer;
    StoryField<> sold;
    Phrase first;
    int length;

    [[nodiscard]] bool hasMore() const { return sold.get() < length; }
};

constexpr std::array kChains = {
    Chain{BuyNews, Story.ozevariNewsSold, News, 8},
    Chain{BuyLore, Story.ozevariRaceLoreSold, Lore, 16},
    Chain{BuyHistory, Story.ozevariHistorySold, History, 9},
};

void Counter(Phrase answer);
void Wares();

int Fuel()
{
    return static_cast<int>(GlobData.sis.fuel);
}

int UnsoldRainbows()
{
    // Counts the worlds found as set bits, less those already paid for. Found bits 1011 with one
    // sold leave 2.
    return std::max(0, std::popcount(static_cast<unsigned>(Story.rainbowWorldsFound.get())) -
                           Story.rainbowWorldsSold.get());
}

/// False, with a word about the shortfall, if the account cannot bear it.
bool DeltaCredit(int delta)
{
    // A balance of 40 charged 75 comes to -35: the player hears that 35 is lacking, and nothing is
    // taken. At the other end, credit beyond 65535 is lost.
    const int balance = OzevariCredit.get() + delta;
    if (balance < 0) {
        Say(ShortBy);
        SayNumber(-balance);
        Say(ShortByEnd);
        return false;
    }
    OzevariCredit.set(std::min(balance, 0xFFFF));
    DrawStatusMessage();
    return true;
}

/// Whatever is asked for with an empty account, even the way out of a menu, leads back to the
/// counter, which then stops asking what the player would buy until something has been sold.
void OfferToCustomer(Phrase answer, const std::function<void()>& serve)
{
    Offer(answer, [=] {
        if (OzevariCredit.get() != 0)
            return serve();
        Disable(WantToBuy);
        Say(NoCredit);
        Counter(answer);
    });
}

void OfferBackToWares(Phrase answer, Phrase reply)
{
    OfferToCustomer(answer, [=] {
        Say(reply);
        Wares();
    });
}

void FuelMenu();

void SellFuel(int units)
{
    if (units <= 0)
        return FuelMenu();
    // Both sides are cut to whole units, so a unit partly burnt counts as room for a full one: 9.5
    // in tanks of 10 still allows 1.
    if (Fuel() / kFuelScale + units > GetFuelTankCapacity() / kFuelScale) {
        // Checked before the charge, so no credit is taken for fuel that has no room. A unit costs
        // one credit.
        Say(WontFit);
    } else if (DeltaCredit(-units)) {
        Say(FuelPoured);
        DeltaSISGauges(0, units * kFuelScale, 0);
    }
    if (Fuel() < GetFuelTankCapacity())
        FuelMenu();
    else
        Wares();
}

void FuelMenu()
{
    Say(HowMuchFuel);
    OfferToCustomer(OneUnit, [] { SellFuel(1); });
    OfferToCustomer(FiveUnits, [] { SellFuel(5); });
    OfferToCustomer(TenUnits, [] { SellFuel(10); });
    OfferToCustomer(TwentyFiveUnits, [] { SellFuel(25); });
    // Rounds up to whole units, so topping up the last half unit is charged as 1.
    OfferToCustomer(
        FillUp, [] { SellFuel((GetFuelTankCapacity() - Fuel() + kFuelScale - 1) / kFuelScale); });
    OfferBackToWares(DoneWithFuel, CapOn);
}

void TellLine(const Chain& chain)
{
    // Picked before the count moves on. Two of the lore lines also change the story, so buying
    // them does more than show text.
    const Phrase line = After(chain.first, chain.sold.get());
    Say(line);
    chain.sold.advance(chain.length);
    if (line == LoreZedere && Story.radivoStage == RadivoStage{}) {
        Story.zederePasswordKnown.set();
        Story.zedereCouncilVisits.set(kZederePasswordBought);
    } else if (line == LoreRoruze) {
        Story.cadenceStage.raiseTo(CadenceStage::CauseKnown);
        Story.cadenceLossKnown.set();
    }
}

void InformationMenu()
{
    if (std::ranges::none_of(kChains, &Chain::hasMore)) {
        Say(InformationSoldOut);
        return Wares();
    }
    for (const Chain& chain : kChains) {
        if (!chain.hasMore())
            continue;
        OfferToCustomer(chain.answer, [chain] {
            if (DeltaCredit(-kLinePrice))
                TellLine(chain);
            // Comes back to the menu whether or not the player could pay; the menu itself leaves
            // for Wares once all three chains are sold out.
            InformationMenu();
        });
    }
    OfferBackToWares(DoneWithInformation, MumsTheWord);
}

void PitchTechnology()
{
    // Finds the first entry not yet owned, so plans gained in some other way are passed over. If
    // all are owned, the search ends one past the last, and the index equals kTechnologyCount.
    const auto* item = std::ranges::find(kTechnologies, false, &Technology::isOwned);
    const auto index = static_cast<int>(item - kTechnologies.begin());
    // Kept in the story so that Wares can stop offering technology once this reaches the count.
    Story.ozevariTechnologyOnOffer.set(index);
    if (index == kTechnologyCount) {
        Say(TechnologySoldOut);
        return Wares();
    }
    Say(After(OfferTechnology, index));
    OfferToCustomer(BuyIt, [=] {
        // The price is taken before the plans are granted; on a shortfall the item stays first in
        // line.
        if (!DeltaCredit(-kTechnologyPrice))
            return Wares();
        Say(After(TechnologySold, index));
        item->grant();
        PitchTechnology();
    });
    OfferBackToWares(NotToday, PutItBack);
}

// Each section is shown only while it has something to sell, and the menus below it return here
// when they are done or sold out.
void Wares()
{
    if (Fuel() < GetFuelTankCapacity()) {
        OfferToCustomer(BuyFuel, [] {
            if (Story.ozevariFuelIntroduced.firstTime())
                Say(FuelTerms);
            FuelMenu();
        });
    }
    if (Story.ozevariTechnologyOnOffer < kTechnologyCount) {
        OfferToCustomer(BuyTechnology, [] {
            if (Story.ozevariTechnologyIntroduced.firstTime())
                Say(TechnologyTerms);
            PitchTechnology();
        });
    }
    if (std::ranges::any_of(kChains, &Chain::hasMore)) {
        OfferToCustomer(BuyInformation, [] {
            Say(Story.ozevariInformationIntroduced.firstTime() ? InformationTerms : WhichDrawer);
            InformationMenu();
        });
    }
    Offer(DoneBuying, Counter);
    Offer(GoodbyeFromShop, [] { Say(Farewell); });
}

void CountOutData()
{
    // Lets the speech play before the figures start to move.
    AlienTalkSegue(1);
    DrawCargoDisplay();
    SleepThread(kOneSecond / 2);
    // Works on the ship's own total, one unit per sixtieth of a second, paying as it goes. A
    // button or an abort makes the step the whole remainder: 40 left are sold at once for 80, and
    // the loop ends.
    for (auto& data = GlobData.sis.bio_mass; data != 0; SleepThread(kOneSecond / 60)) {
        const int units = AnyButtonPress() || GameActivity.has(ACTF_ABORT) ? data : 1;
        data = static_cast<std::uint16_t>(data - units);
        DeltaCredit(units * kDataWorth);
        DrawCargoStrings(kBioMassRow, kBioMassRow);
    }
    SleepThread(kOneSecond / 2);
    ClearSISRect(SIS_PANEL_ALL);
}

/// Three phrases from `first` go round the count and its worth.
void Appraise(Phrase first, int count, int worth)
{
    // For 12 units of data worth 2 each, the numbers spoken are 12 and 24.
    Say(first);
    SayNumber(count);
    Say(After(first));
    SayNumber(count * worth);
    Say(After(first, 2));
    // Undoes the Disable in OfferToCustomer, as there is now something to spend.
    Enable(WantToBuy);
}

void Sell(Phrase answer)
{
    const int rainbows = UnsoldRainbows();
    if (answer == SellData) {
        Appraise(DataUnits, GlobData.sis.bio_mass, kDataWorth);
        if (rainbows != 0)
            Say(WhatHaveYou); // Before the count, which plays the speech.
        CountOutData();
    } else if (answer == SellRainbows) {
        Appraise(RainbowCount, rainbows, kRainbowWorth);
        // Marks the worlds as sold, so UnsoldRainbows() gives 0 below and they are not offered
        // twice.
        Story.rainbowWorldsSold.set(Story.rainbowWorldsSold.get() + rainbows);
        DeltaCredit(rainbows * kRainbowWorth);
    }
    // Both offers are made before the results are joined. Written straight into the condition, the
    // second would be skipped whenever the first succeeded.
    const bool hasData = GlobData.sis.bio_mass != 0 && Offer(SellData, Sell);
    const bool hasRainbows = UnsoldRainbows() != 0 && Offer(SellRainbows, Sell);
    if (hasData || hasRainbows) {
        if (answer != SellData)
            Say(WhatHaveYou);
        Offer(DoneSelling, Counter);
        return;
    }
    if (answer == WantToSell)
        Say(NothingToSell);
    // Nothing is left to sell, so the answer is withdrawn before the counter builds its menu.
    Disable(WantToSell);
    Counter(answer);
}

bool IsStranded()
{
    // Anything that could still be turned into credit rules out a rescue, and so does the last
    // fraction of a fuel unit.
    return Fuel() == 0 && OzevariCredit.get() == 0 && GlobData.sis.bio_mass == 0 &&
           UnsoldRainbows() == 0;
}

/// Every return to the counter looks at the tanks again: a player who has spent the last credit
/// with dry tanks is offered a rescue there and then.
void Counter(Phrase answer)
{
    if (IsStranded())
        return OfferRescue();
    if (Story.ozevariTradeIntroduced.firstTime())
        Say(Terms);
    // An empty answer comes only from OpenShop. The colours change between the first words and the
    // rest of the speech.
    if (answer == Phrase{}) {
        Say(WhatWillItBe);
        AlienTalkSegue(1);
        FadeToColorMap(kTradingLook);
        AlienTalkSegue();
    } else if (answer == WhyThose) {
        Story.ozevariTradeExplained.set();
    }
    // Other answers, such as SellData or one met with NoCredit, arrive here with their reply
    // already spoken.
    Reply(answer, {{WhyThose, Wallpaper}, {DoneSelling, KeepIt}, {DoneBuying, AnythingElse}});

    if (!Story.ozevariTradeExplained)
        Offer(WhyThose, Counter);
    OfferToCustomer(WantToBuy, [] {
        Say(WhatDoYouFancy);
        Wares();
    });
    Offer(WantToSell, Sell);
    Offer(Goodbye, [] { Say(Farewell); });
}

/// The greetings of the first visits, then one for every visit after.
void GreetCustomer()
{
    const int visit = Story.ozevariProgress.get();
    // On visit value 7 the third greeting is given and 8 is stored. At 14 the counter stops, and
    // the standing greeting takes over.
    if (visit >= kFirstTradeGreeting && visit < kLastTradeGreeting) {
        Say(After(TradeHello, visit - kFirstTradeGreeting));
        Story.ozevariProgress.set(visit + 1);
    } else {
        Say(TradeHelloAlways);
    }
}

} // namespace

void OpenShop()
{
    // The greeting must come first: it moves the counter past kTrading, which is how the next
    // meeting knows to open the shop directly.
    GreetCustomer();
    Counter({});
}

} // namespace ovn::ozevari
