/*
 * Turns an amount of crew, minerals or fuel into a spot and color on the flagship's picture,
 * paired with the ship's total capacity for it. FindHold walks the module slots to the one where
 * the amount runs out, and BunkIn, ShelfIn or LevelIn makes a mark from what is left there. An
 * amount beyond what the modules hold gives a capacity without a mark.
 */
#include "game/adventure/starbase/stowage.h"

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/starbase/ship_picture.h"
#include "game/shell/options.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

constexpr int kCrewPerRow = 5;
constexpr int kRowPitch = 2;
constexpr int kBottomRow = 34;

constexpr COLOR kPlainCrew = {41, 132, 41};
constexpr COLOR kCrewRows[] = {{82, 247, 74}, {0, 247, 0}, {0, 222, 0}, {0, 198, 0}, {0, 173, 0},
                               {0, 148, 0},   {0, 132, 0}, {0, 107, 0}, {0, 82, 0},  {0, 57, 0}};
constexpr int kStorageGreys[] = {255, 231, 198, 173, 148, 132, 107, 82, 66, 41};
constexpr COLOR kFuelRows[] = {{123, 0, 0},   {156, 0, 0},   {189, 0, 0},  {222, 0, 0},
                               {255, 24, 0},  {255, 57, 0},  {255, 82, 0}, {255, 115, 0},
                               {255, 140, 0}, {255, 173, 0}, {255, 198, 0}};

struct Hold {
    Module kind;
    int left;   ///< Of its slot, from that of the first.
    int amount; ///< That it holds.
};

/// The module in which `amount` ends. One that is exactly full counts only with `whenFull`.
std::optional<Hold> FindHold(int amount, int (*capacityOf)(Module), bool whenFull = false)
{
    // The highest slot fills first. If it holds 50, an amount of 70 leaves 20 to look for in the
    // slots below.
    for (int slot = kModuleSlotCount - 1; slot >= 0 && amount >= 0; --slot) {
        const Module kind = GlobData.sis.module_slots[static_cast<std::size_t>(slot)];
        const int capacity = capacityOf(kind);
        if (amount < capacity || (whenFull && amount == capacity))
            return Hold{kind, kSlotPitch * slot, amount};
        amount -= capacity;
    }
    return std::nullopt;
}

StowageMark BunkIn(const Hold& quarters)
{
    // With 12 crew in the module, row 2 and column 2 put the corner 4 left of and 4 above the
    // first bunk.
    const int row = quarters.amount / kCrewPerRow;
    const int column = quarters.amount % kCrewPerRow;
    return {{27 + quarters.left - kRowPitch * column, kBottomRow - kRowPitch * row},
            optWhichFonts == Style::Pc ? kCrewRows[row] : kPlainCrew};
}

StowageMark ShelfIn(const Hold& bay)
{
    // A mass of 120 has two full rows, so the mark is on row 1 in grey 231. Below 50 it is black
    // on row 0.
    const int row = std::max(bay.amount / kMassPerRow - 1, 0);
    const int grey = bay.amount < kMassPerRow ? 0 : kStorageGreys[row];
    return {{19 + bay.left, kBottomRow - kRowPitch * row}, Rgb(grey, grey, grey)};
}

StowageMark LevelIn(const Hold& tank)
{
    // The core takes the color of the row above, so row may be at most 9 of the 11 entries.
    const int row = tank.amount / kFuelPerRow;
    const int bottom = tank.kind == MOD_FUEL_CELL ? 27 : 30;
    return {{21 + tank.left, bottom - row}, kFuelRows[row], kFuelRows[row + 1]};
}

Stowage Stow(int capacity, const std::optional<Hold>& hold, StowageMark (*markIn)(const Hold&))
{
    return {capacity, hold ? std::optional(markIn(*hold)) : std::nullopt};
}

} // namespace

Stowage GetCPodCapacity(int crew)
{
    return Stow(GetCrewPodCapacity(), FindHold(crew, GetModuleCrewCapacity), BunkIn);
}

Stowage GetSBayCapacity(int mass)
{
    return Stow(GetStorageBayCapacity(), FindHold(mass, GetModuleStorageCapacity, true), ShelfIn);
}

Stowage GetFTankCapacity(int fuel)
{
    // Fuel below the reserve becomes a negative amount, for which FindHold gives nothing.
    return Stow(GetFuelTankCapacity(), FindHold(fuel - kFuelReserve, GetModuleFuelCapacity),
                LevelIn);
}

} // namespace ovn
