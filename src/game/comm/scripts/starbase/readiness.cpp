// The commander's review of the flagship and its fleet, which tells the player what to do next.

#include "game/battle/allies.h"
#include "game/comm/scripts/starbase/business.h"
#include "game/state/glob_data.h"

#include <algorithm>
#include <vector>

namespace ovn::starbase {
namespace {

using enum Phrase;
using Shortfalls = std::vector<Phrase>;

constexpr std::uint32_t kEnoughToSpend = 3000;
constexpr int kEnoughAllies = 2;
constexpr int kFairFleet = 6000;
constexpr int kFinalFleet = 20000;

int Fitted(Module module)
{
    return static_cast<int>(std::ranges::count(GlobData.sis.module_slots, module));
}

// Each gun module is weighted by its number, so one MOD_WEAPON_3 counts as much as three
// MOD_WEAPON_1. The tracker bonus is flat and needs a gun: two MOD_WEAPON_2 with one tracker or
// several give 4 + 2 = 6, while trackers alone give 0.
int Firepower()
{
    constexpr int kTrackerWorth = 2;
    const int guns = Fitted(MOD_WEAPON_1) + 2 * Fitted(MOD_WEAPON_2) + 3 * Fitted(MOD_WEAPON_3);
    return guns != 0 && Fitted(MOD_TRACKER) != 0 ? guns + kTrackerWorth : guns;
}

// The counts are taken once, when the object is made, while sis remains a reference to the live
// state. Member order matters, because sis must be bound before the initialisers below it read
// through it.
struct Outfit {
    const SIS_STATE& sis = GlobData.sis;
    std::ptrdiff_t thrusters = std::ranges::count_if(sis.drive_slots, IsFitted);
    std::ptrdiff_t jets = std::ranges::count_if(sis.jet_slots, IsFitted);
    int firepower = Firepower();
    int energy = Fitted(MOD_CHARGER) + 2 * Fitted(MOD_REGENERATOR);
    // Only whole units are kept, so a tank slightly short of 50 units counts as 49 and fails the
    // minimum.
    std::uint32_t fuel = sis.fuel / kFuelScale;
};

// The table's order is kept, so advice is spoken in the order in which the callers list it. An
// empty result means that every requirement was met, and the callers branch on that.
Shortfalls Unmet(std::initializer_list<std::pair<bool, Phrase>> requirements)
{
    Shortfalls shortfalls;
    for (const auto& [isMet, advice] : requirements) {
        if (!isMet)
            shortfalls.push_back(advice);
    }
    return shortfalls;
}

Shortfalls ShortOfMinimum(const Outfit& ship)
{
    return Unmet({{ship.thrusters >= 7, NeedThrusters},
                  {ship.jets >= 5, NeedJets},
                  {ship.firepower >= 2, NeedGuns},
                  {ship.sis.crew >= 50, NeedCrew},
                  {ship.fuel >= 50, NeedFuel},
                  {Fitted(MOD_CARGO_BAY) >= 1, NeedCargoBay},
                  {ship.sis.landers >= 1, NeedLander},
                  {ship.energy >= 1, NeedCharger}});
}

// Thrusters and jets must fill all their slots here, while the rest are thresholds. An energy of
// 4, for example, is reached by two regenerators, or by one regenerator and two chargers.
Shortfalls ShortOfMaximum(const Outfit& ship)
{
    return Unmet({{ship.thrusters == kDriveSlotCount, WantThrusters},
                  {ship.jets == kJetSlotCount, WantJets},
                  {ship.firepower >= 7, WantGuns},
                  {ship.sis.crew >= 150, WantCrew},
                  {ship.fuel >= 150, WantFuel},
                  {ship.sis.landers >= 3, WantLanders},
                  {ship.energy >= 4, WantEnergy},
                  {Fitted(MOD_POINT_DEFENSE) >= 2, WantDefence}});
}

void SayList(Phrase heading, const Shortfalls& shortfalls)
{
    Say(heading);
    for (const Phrase advice : shortfalls)
        Say(advice);
}

bool HasMoneyToSpend()
{
    return GlobData.sis.resource_units >= kEnoughToSpend;
}

int AllyCount()
{
    int allies = 0;
    for (int number = 0; number < kRaceCount; ++number) {
        const auto race = static_cast<Race>(number);
        // Earthling is left out of the total whatever IsAllied reports for it.
        allies += race != Race::Earthling && IsAllied(race) ? 1 : 0;
    }
    return allies;
}

void ReviewForLastBattle()
{
    Say(ShipIsReady, ShipIsAKey);
    // The escorts are judged first, so a missing Polly is mentioned only once they are worth 20000
    // or more.
    if (EscortValue() < kFinalFleet)
        Say(NeedFinalFleet);
    else
        Say(FinalFleetIsReady, Story.pollyAboard ? GoAndWin : NeedPolly);
}

void PointToVaZuder()
{
    if (!Story.vaZuderKnown)
        return Say(FindVaZuder);
    Say(VaZuderIsKnown);
    if (!Story.boilerTaken)
        Say(FindBomb);
    else if (Story.boilerAboard)
        Say(TakeBombToDared);
}

// The steps run in a fixed order, and the first one unmet ends the review, so the player hears one
// goal at a time. With two allies and escorts worth 5999, the last words are BuildEscorts if 3000
// resource units are in hand, and EarnForEscorts otherwise.
void ReviewFleet(const Shortfalls& ofMaximum)
{
    Say(ofMaximum.empty() ? ShipIsReady : ShipWillDo);
    if (AllyCount() < kEnoughAllies)
        return Say(NeedAllies);
    Say(AlliesWillDo);
    if (EscortValue() < kFairFleet)
        return Say(HasMoneyToSpend() ? BuildEscorts : EarnForEscorts);
    Say(FleetWillDo);
    if (ofMaximum.empty())
        PointToVaZuder();
    else
        SayList(RoomToImprove, ofMaximum);
}

} // namespace

void ReviewReadiness()
{
    Say(ReviewBegins);
    // From this stage on the outfit is not measured at all, so the last review names no shortfall
    // in the ship.
    if (BombStage >= RefitStage::Begun)
        return ReviewForLastBattle();

    const Outfit ship;
    const Shortfalls ofMinimum = ShortOfMinimum(ship);
    // The fuller list is worked out only for a ship that meets the whole minimum, so the two kinds
    // of advice are not mixed in one review.
    if (ofMinimum.empty())
        return ReviewFleet(ShortOfMaximum(ship));
    SayList(NotFitToLeave, ofMinimum);
    Say(HasMoneyToSpend() ? GoAndSpend : GoAndMine);
}

} // namespace ovn::starbase
