// The upper half of the slot screen: what a saved game holds.

#pragma once

#include "game/adventure/saves/save_format.h"
#include "game/shell/status_menu.h"

namespace ovn {

/// The frames of PlayFrame that follow the menus' pictures.
enum class SlotFrame { BombForCargo = 39, BombForFunds, Empty, Save, Load, Background };

inline FRAME SlotPicture(SlotFrame frame)
{
    return PlayFrame[frame];
}

/// Draws over the background, in SpaceContext.
void DrawSavegameSummary(const SUMMARY_DESC& summary);

} // namespace ovn
