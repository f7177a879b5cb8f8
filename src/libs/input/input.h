// Turns the main thread's SDL events into control counters and typed characters, which the game
// thread reads.

#pragma once

#include "libs/input/controls.h"

#include <atomic>

union SDL_Event;

namespace ovn {

/// The live counters.
inline PerControl<std::atomic<std::int32_t>> ImmediateInputState;

inline std::atomic<bool> MouseButtonDown = false;

/// Set for good once the player has closed the window.
inline std::atomic<bool> QuitPosted = false;

/// Starts the joysticks and binds the controls as the key files say. Needs SDL's video started, the
/// resource system, and the content and configuration directories.
void ZEB_InitInput();
void ZEB_UninitInput();

void ProcessInputEvent(const SDL_Event& event);

/// Clears every counter's pressed flag and returns the counters as they were just before, in one
/// step, so that no tap falls between the two.
INPUT_STATE BeginInputFrame();

/// Forgets all held inputs and typed characters.
void ZEB_ResetControls();

/// In character mode the keypad's digits type without working their controls. Entering and leaving
/// it both release all controls and drop unread characters.
void EnterCharacterMode();
void ExitCharacterMode();

/// Takes the oldest typed character; 0 when there is none.
char32_t GetNextCharacter();
char32_t GetLastCharacter();

} // namespace ovn
