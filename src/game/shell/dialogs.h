// The boxes that interrupt any screen. Each keeps all other drawing out while it shows, and puts
// back what it covered.

#pragma once

#include <string_view>

namespace ovn {

/// Shows the pause picture until the pause key is pressed again. Returns false at once when the
/// game cannot be paused now.
bool PauseGame();

/// Holds the game, its speech and its music for as long as `isAwake` says no. Nothing calls it yet,
/// since the game plays on when its window loses the focus.
void SleepGame(bool (*isAwake)());

/// Asks whether to quit. The answer yes raises ACTF_ABORT.
bool ConfirmExit();

/// Shows up to 30 lines of text until select or cancel.
void DoPopupWindow(std::string_view text);

} // namespace ovn
