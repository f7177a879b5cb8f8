// The menu that saves, loads and quits a game, and changes its settings.

#pragma once

#include <functional>

namespace ovn {

/// False when the game has been aborted or replaced by a saved one.
bool GameMenu();

/// Called after the flagship has been renamed.
void SetNamingCallback(std::function<void()> callback);

} // namespace ovn
