// The thread on which all game logic runs, and the two ways in which the main thread steers it.

#pragma once

namespace ovn {

/// The thread's body: the title, then the main menu and games until the player quits. Returns the
/// program's exit status.
int Vantrel2Main();

/// Main thread: acts on the abort and full-screen keys.
void ProcessUtilityKeys();

/// Main thread: asks every screen to end. The main menu forgets such a request, so it is repeated
/// until the game thread has finished.
void SignalStopMainThread();

} // namespace ovn
