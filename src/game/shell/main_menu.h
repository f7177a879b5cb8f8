// The main menu, where the game thread is between adventures.

#pragma once

namespace ovn {

/// In the order of their highlights, which follow the background among the menu's frames.
enum class MainMenuItem { NewGame, LoadGame, FleetMelee, Setup, Quit };

/// Shows what the end of the last game calls for, and then the menu; FleetMelee and setup run from
/// inside it. Returns true when an adventure is to start, with ACTF_LOAD in LastActivity, and
/// ACTF_RESTART too for a new one. Returns false when the player quits.
bool StartGame();

} // namespace ovn
