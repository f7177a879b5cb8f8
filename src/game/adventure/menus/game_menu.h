// The menu that saves, loads and quits a game, and changes its settings.

#pragma once

#include <functional>

namespace ovn {

/// False when the game has been aborted or replaced by a saved one. While LastActivity is just
/// ACTF_LOAD, the main menu's choice, it goes straight to the slots.
bool GameOptions();

/// Called after the captain or the flagship has been renamed.
void SetNamingCallback(std::function<void()> callback);

} // namespace ovn
