/*
 * Keeps the rules for escorts and crew: what a deal costs, when it is refused, and how it changes
 * the fleet. HireCrew and DismissCrew check the deal and settle its price, then TradeCrew moves
 * one member and the money and has the hire counted. That count shifts the crew price at a
 * threshold. Bought escorts are put into GlobData.escort_q in the order of their bays.
 */
#include "game/adventure/starbase/shipyard_rules.h"

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/roster.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/battle/allies.h"
#include "game/shell/menu_keys.h"
#include "game/state/story.h"

namespace ovn {
namespace {

/// Once so many have been hired, volunteers grow scarce.
constexpr int kScarcityThreshold = 1000;
constexpr int kScarcitySurcharge = 2;
constexpr int kMostCrewCounted = 0x7FFF;

int CrewCostAfter(int delta)
{
    // The limits keep the price above zero and within one byte: 254 + 2 becomes 255, and 2 - 2
    // becomes 1.
    return std::clamp(GlobData.crew_cost + delta, 1, 255);
}

/// Whoever pushed the price up gives back only what was paid for them.
int CrewRefund()
{
    // The thousandth hire is paid for before the price rises. At a price of 3 it costs 3 and
    // leaves the price at 5; dismissing at once refunds 5 - 2 = 3, so nothing is gained.
    return CrewCostAfter(Story.crewHired == kScarcityThreshold ? -kScarcitySurcharge : 0);
}

void CountCrewHired(int change)
{
    const int count = std::clamp(Story.crewHired.get() + change, 0, kMostCrewCounted);
    // Compares with an exact count, so the change must be 1 or -1. Going up to 1000 adds 2 to the
    // price, and going down to 999 takes 2 off.
    if (count == (change > 0 ? kScarcityThreshold : kScarcityThreshold - 1))
        ChangeCrewCost(change * kScarcitySurcharge);
    if (!IsAllied(Race::Rorezezu))
        Story.crewHired.set(count);
}

void TradeCrew(SHIP_FRAGMENT* escort, int change, int price)
{
    if (escort)
        escort->crew_level = static_cast<std::uint16_t>(escort->crew_level + change);
    // A hire at 3 changes the funds by -3, a dismissal by 3. The flagship's own crew stays as it
    // is when the member belongs to an escort.
    DeltaSISGauges(escort ? 0 : change, 0, -change * price);
    CountCrewHired(change);
}

bool HasRoomForCrew(const SHIP_FRAGMENT* escort)
{
    if (!escort)
        return GetCrewCount() < GetCrewPodCapacity();
    return escort->crew_level < std::min<int>(escort->max_crew, StandardCrew(*escort));
}

void MoveToBay(SHIP_FRAGMENT& escort, int bay)
{
    QUEUE<SHIP_FRAGMENT>& escorts = GlobData.escort_q;
    // Taken out first so that the search does not meet the ship itself. With bays 0, 2 and 5 in
    // use, a ship for bay 3 then goes in before the one in bay 5.
    RemoveQueue(escorts, escort);
    SHIP_FRAGMENT* next = escorts.head;
    while (next && next->slot < bay)
        next = next->succ;
    escort.slot = static_cast<std::uint8_t>(bay);
    InsertQueue(escorts, escort, next);
}

} // namespace

std::optional<int> HangarCursor::bay() const
{
    // Column 2 of the lower row is bay (2 - 1) * 6 + 2 = 8.
    return row == Flagship ? std::nullopt : std::optional((row - UpperBays) * kBaysPerRow + column);
}

HangarCursor HangarCursor::moved(POINT direction) const
{
    // A sideways move in the flagship's row also ends here, with y = 0, and changes nothing, so
    // the column is kept.
    if (direction.y != 0 || row == Flagship)
        return {Wrapped(row + direction.y, RowCount), column};
    return {row, Wrapped(column + direction.x, kBaysPerRow)};
}

SHIP_FRAGMENT* EscortInBay(int bay)
{
    for (SHIP_FRAGMENT& escort : GlobData.escort_q) {
        if (escort.slot == bay)
            return &escort;
    }
    return nullptr;
}

std::vector<Race> AlliedRaces()
{
    std::vector<Race> allies;
    for (int index = 0; index < kRaceCount; ++index) {
        if (const auto race = static_cast<Race>(index); IsAllied(race))
            allies.push_back(race);
    }
    return allies;
}

SHIP_FRAGMENT* BuyEscort(Race race, int bay)
{
    const int price = EscortPrice(race);
    SHIP_FRAGMENT* escort =
        CanAfford(price) ? CloneShipFragment(race, GlobData.escort_q, 1) : nullptr;
    // Null when the price is too high or no ship could be added; in both cases nothing has been
    // paid yet.
    if (escort) {
        MoveToBay(*escort, bay);
        DeltaSISGauges(DELTA_REDRAW, DELTA_REDRAW, -price);
    }
    return escort;
}

bool HireCrew(SHIP_FRAGMENT* escort)
{
    // An escort emptied during editing is bought back whole, because dismissing its last member
    // refunded the price of the ship.
    const int price =
        escort && escort->crew_level == 0 ? EscortPrice(escort->race) : GlobData.crew_cost;
    if (!HasRoomForCrew(escort) || !CanAfford(price))
        return false;
    TradeCrew(escort, 1, price);
    return true;
}

bool DismissCrew(SHIP_FRAGMENT* escort)
{
    const int crew = escort ? escort->crew_level : GetCrewCount();
    if (crew == 0)
        return false;
    // The refund is worked out before TradeCrew changes the count that CrewRefund looks at.
    TradeCrew(escort, -1, escort && crew == 1 ? EscortPrice(escort->race) : CrewRefund());
    return true;
}

void ChangeCrewCost(int delta)
{
    GlobData.crew_cost = static_cast<std::uint8_t>(CrewCostAfter(delta));
}

} // namespace ovn
