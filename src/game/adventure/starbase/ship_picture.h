// The flagship as the starbase shows it, put together from one picture for each slot: from above,
// and in the outfit screen also from the side. All of this draws in the current context.

#pragma once

#include "game/state/flagship.h"
#include "libs/graphics/frame.h"

namespace ovn {

inline constexpr int kSlotPitch = 12;

enum class ShipView {
    Outfit,
    Blueprint, ///< From above only, in the foreground colour.
};

void DrawShipPiece(const DRAWABLE& pictures, Module code, int slot, ShipView view);

/// The row that fills next from this much fuel, if it is in a tank.
void DrawFuelRow(int fuel);
void DrawEmptyFuelRow(int fuel);

/// The rows of all the fuel aboard.
void DrawFuelAboard();

/// The bunk of the next to join a crew of this size.
void DrawBunk(int crew, bool occupied);

void DrawMineralsAboard();

} // namespace ovn
