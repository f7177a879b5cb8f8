// The game thread's view of the controls: what is held, and what was pressed in this pass of a
// screen's loop, with key repeat.

#pragma once

#include "libs/input/controls.h"
#include "libs/time/clock.h"

#include <atomic>

namespace ovn {

/// What is held now.
inline INPUT_STATE CurrentInputState;

/// What was pressed, or has repeated, since the refresh before.
inline INPUT_STATE PulsedInputState;

/// Requests for the pause screen and the quit question, which the next refresh serves.
inline std::atomic<bool> GamePaused = false;
inline std::atomic<bool> ExitRequested = false;

inline bool Held(MenuControl control)
{
    return CurrentInputState.menu[control] != 0;
}

inline bool Pulsed(MenuControl control)
{
    return PulsedInputState.menu[control] != 0;
}

/// The same for the key template that a side flies with.
bool Held(int side, FlightControl control);
bool Pulsed(int side, FlightControl control);

/// Refreshes both states. It first shows the pause screen or asks the quit question when one of
/// them has been requested, so it may take any time.
void UpdateInputState();

/// Refreshes, and says whether any control is held.
bool AnyButtonPress();

/// Forgets all pending input. A key that is down counts as up until it is pressed again.
void FlushInput();

/// FlushInput() for the main thread: the game thread's part follows at its next refresh.
void RequestInputFlush();

/// While one of these lives, requests for the pause screen and the quit question wait.
class ScopedUninterrupted {
public:
    ScopedUninterrupted();
    ~ScopedUninterrupted();
    ScopedUninterrupted(const ScopedUninterrupted&) = delete;
    ScopedUninterrupted& operator=(const ScopedUninterrupted&) = delete;
};

/// A held key pulses at once, again after `firstDelay`, and then ever faster.
struct KeyRepeat {
    TimeCount shortestDelay = 0;
    TimeCount firstDelay = 0;
    TimeCount step = 0;
    /// All keys repeat on one rhythm, so that diagonals do not stutter.
    bool gestalt = false;
};

inline constexpr KeyRepeat kMenuKeyRepeat = {70, 420, 70, false};
inline constexpr KeyRepeat kCursorKeyRepeat = {14, 105, 7, true};

/// Restarts the repeat timers, and returns the previous setting.
KeyRepeat SetMenuRepeatDelay(KeyRepeat repeat);
void SetDefaultMenuRepeatDelay();

} // namespace ovn
