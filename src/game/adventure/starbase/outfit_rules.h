// What may be fitted to the flagship, where, and at what price. A deal that is refused gives false
// and changes nothing.

#pragma once

#include "game/state/flagship.h"
#include "libs/graphics/geometry.h"

namespace ovn {

/// In the order in which the cursor visits them going down.
enum class OutfitRow { Drives, Jets, Modules, Landers };

struct OutfitPlace {
    OutfitRow row = OutfitRow::Modules;
    int slot = 0;

    bool operator==(const OutfitPlace&) const = default;
};

constexpr bool IsWeaponMount(int slot)
{
    constexpr int kForwardMounts = 3;
    return slot == 0 || slot >= kModuleSlotCount - kForwardMounts;
}

/// The bomb takes the place of the landers and of the rear module slots.
bool BombIsFitted();

int SlotCount(OutfitRow row);
OutfitPlace FirstPlace(OutfitRow row);
OutfitPlace MoveOutfitCursor(OutfitPlace from, POINT direction);

/// The row's empty code, if nothing is fitted there.
Module PieceAt(OutfitPlace place);

/// In resource units.
int ModulePrice(Module kind);

Module FirstKindOnOffer(OutfitRow row);

/// The next kind (`step` 1) or the one before (-1) that can be had for the place; `kind` itself
/// when there is no other.
Module NextKindOnOffer(OutfitPlace place, Module kind, int step);

bool FitPiece(OutfitPlace place, Module kind);

/// Refunds today's price. Refused when what is aboard would no longer fit.
bool RemovePiece(OutfitPlace place);

/// The starbase deals in whole units only.
void RoundFuel();
bool BuyFuelUnit();
bool SellFuelUnit();

} // namespace ovn
