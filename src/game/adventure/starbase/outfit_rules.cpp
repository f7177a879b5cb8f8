/*
 * Decides what can be bought, sold and fitted on the flagship, and carries out the deals on
 * GlobData.sis. A table with one entry for each row of the outfit screen gives its slot count, its
 * empty code and its range of kinds, and the cursor and the shop both step through these ranges
 * with wraparound. Deals test first and change afterwards, so a refusal leaves the state
 * untouched. An accepted deal passes its price to DeltaSISGauges, negative for a purchase and
 * positive for a refund.
 */
#include "game/adventure/starbase/outfit_rules.h"

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/shell/menu_keys.h"
#include "game/state/story.h"

#include <span>

namespace ovn {
namespace {

constexpr int kRowCount = 4;
// With the bomb aboard the cursor's range starts at slot 10, so slots 0 to 9 are out of its reach.
constexpr int kSlotsTakenByBomb = 10;
// Module costs are stored in steps of this size: a stored 10 is a price of 500.
constexpr int kPriceUnit = 50;

struct RowRules {
    int slots;
    Module empty;
    Module firstKind;
    Module lastKind;
};

// Indexed by the value of OutfitRow, so the entries must stay in the order of that enum.
constexpr RowRules kRows[kRowCount] = {
    {kDriveSlotCount, NO_DRIVE, MOD_THRUSTER, MOD_THRUSTER},
    {kJetSlotCount, NO_JET, MOD_JETS, MOD_JETS},
    {kModuleSlotCount, NO_MODULE, MOD_CREW_QUARTERS, MOD_POINT_DEFENSE},
    {kMaxLanders, NO_LANDER, MOD_LANDER, MOD_LANDER},
};

const RowRules& RulesOf(OutfitRow row)
{
    return kRows[static_cast<int>(row)];
}

/// Landers have no slots; they are only counted.
Module& SlotAt(OutfitPlace place)
{
    SIS_STATE& sis = GlobData.sis;
    const auto slot = static_cast<std::size_t>(place.slot);
    if (place.row == OutfitRow::Drives)
        return sis.drive_slots.at(slot);
    return place.row == OutfitRow::Jets ? sis.jet_slots.at(slot) : sis.module_slots.at(slot);
}

void Replace(OutfitPlace place, Module code, int resourceChange)
{
    // For a lander the slot number is ignored, and the count goes up or down by one.
    if (place.row != OutfitRow::Landers)
        SlotAt(place) = code;
    else if (IsFitted(code))
        ++GlobData.sis.landers;
    else
        --GlobData.sis.landers;
    DeltaSISGauges(DELTA_REDRAW, DELTA_REDRAW, resourceChange);
}

/// Both ends are included, and each leads on to the other.
int StepWithin(int first, int last, int from, int step)
{
    // In a range of 10 to 15, a step of 1 from 15 gives 10 + Wrapped(6, 6) = 10, and a step of -1
    // from 10 gives 10 + Wrapped(-1, 6) = 15.
    return first + Wrapped(from - first + step, last - first + 1);
}

bool IsOnOffer(Module kind, OutfitPlace place)
{
    const bool isWeapon = kind >= MOD_WEAPON_1 && kind <= MOD_WEAPON_3;
    return ModulePrice(kind) != 0 && (!isWeapon || IsWeaponMount(place.slot));
}

bool CanSpare(Module kind)
{
    // A piece that holds nothing of a kind passes at once, whatever the load. Otherwise the
    // remaining room must do: 100 less 50 is too little for 60 aboard.
    const auto stillHolds = [](int capacity, int lost, int aboard) {
        return lost == 0 || capacity - lost >= aboard;
    };
    return stillHolds(GetCrewPodCapacity(), GetModuleCrewCapacity(kind), GetCrewCount()) &&
           stillHolds(GetStorageBayCapacity(), GetModuleStorageCapacity(kind),
                      GlobData.sis.element_mass) &&
           stillHolds(GetFuelTankCapacity(), GetModuleFuelCapacity(kind), FuelAboard());
}

} // namespace

bool BombIsFitted()
{
    return BombStage == RefitStage::Complete;
}

int SlotCount(OutfitRow row)
{
    return RulesOf(row).slots;
}

OutfitPlace FirstPlace(OutfitRow row)
{
    return {row, row == OutfitRow::Modules && BombIsFitted() ? kSlotsTakenByBomb : 0};
}

OutfitPlace MoveOutfitCursor(OutfitPlace from, POINT direction)
{
    if (direction.y != 0) {
        // Taking one off the count hides Landers, which works because that row is last in the
        // enum. Going up from Drives then leads to Modules.
        const int rows = BombIsFitted() ? kRowCount - 1 : kRowCount;
        const int row = Wrapped(static_cast<int>(from.row) + direction.y, rows);
        return FirstPlace(static_cast<OutfitRow>(row));
    }
    const int last = SlotCount(from.row) - 1;
    return {from.row, StepWithin(FirstPlace(from.row).slot, last, from.slot, direction.x)};
}

Module PieceAt(OutfitPlace place)
{
    if (place.row == OutfitRow::Landers)
        return place.slot < GlobData.sis.landers ? MOD_LANDER : NO_LANDER;
    return SlotAt(place);
}

int ModulePrice(Module kind)
{
    return GlobData.module_costs.at(kind) * kPriceUnit;
}

Module FirstKindOnOffer(OutfitRow row)
{
    return RulesOf(row).firstKind;
}

Module NextKindOnOffer(OutfitPlace place, Module kind, int step)
{
    const RowRules& rules = RulesOf(place.row);
    Module next = kind;
    // Stops at the latest when it has come round to the starting kind, which must therefore lie
    // within the row's range. In a row with a single kind that is after one step.
    do {
        next = static_cast<Module>(StepWithin(rules.firstKind, rules.lastKind, next, step));
    } while (next != kind && !IsOnOffer(next, place));
    return next;
}

// Overwrites what the slot holds without a refund, so the caller must see to it that the place is
// empty.
bool FitPiece(OutfitPlace place, Module kind)
{
    if (!CanAfford(ModulePrice(kind)))
        return false;
    Replace(place, kind, -ModulePrice(kind));
    return true;
}

bool RemovePiece(OutfitPlace place)
{
    const Module kind = PieceAt(place);
    if (!CanSpare(kind))
        return false;
    Replace(place, RulesOf(place.row).empty, ModulePrice(kind));
    return true;
}

void RoundFuel()
{
    std::uint32_t& fuel = GlobData.sis.fuel;
    // Rounds to the nearest unit, with halves going up: if the scale were 100, 249 would become
    // 200 and 250 would become 300.
    fuel = (fuel + kFuelScale / 2) / kFuelScale * kFuelScale;
}

bool BuyFuelUnit()
{
    if (FuelAboard() >= GetFuelTankCapacity() || !CanAfford(GlobData.fuel_cost))
        return false;
    DeltaSISGauges(0, kFuelScale, -GlobData.fuel_cost);
    return true;
}

bool SellFuelUnit()
{
    if (FuelAboard() == 0)
        return false;
    DeltaSISGauges(0, -kFuelScale, GlobData.fuel_cost);
    return true;
}

} // namespace ovn
