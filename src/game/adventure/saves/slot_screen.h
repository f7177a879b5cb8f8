// The screen on which a game is saved or loaded: five of the fifty slots at a time, under a picture
// of what the chosen one holds.

#pragma once

namespace ovn {

enum class SlotTask { Save, Load, LoadFromMainMenu };

/// True when a game was saved or loaded. A load raises ACTF_LOAD.
bool PickGame(SlotTask task);

/// Where the cursor goes for a step or a page either way. A page stops at the end of the list
/// before it goes round.
int MoveSlotCursor(int slot, int step, int page);

} // namespace ovn
