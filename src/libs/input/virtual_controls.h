// Binds gestures to counters, and moves the counters as SDL's events come in. One gesture may work
// several counters, and one counter may have several gestures. Any thread may call any of this.

#pragma once

#include "libs/input/gesture.h"

#include <atomic>
#include <cstdint>
#include <optional>

union SDL_Event;

namespace ovn {

using ControlCounter = std::atomic<std::int32_t>;

struct JoystickParts {
    int axes = 0;
    int buttons = 0;
    int hats = 0;
};

/// Makes a joystick send events and says what it has: nothing, if there is no such joystick.
using JoystickOpener = std::optional<JoystickParts> (*)(int joystick);

/// Starts without bindings. A joystick is opened when something of it is first bound.
void VControl_Init(JoystickOpener openJoystick);
void VControl_Uninit();

/// False when there is no such input. Binding the same pair again changes nothing.
bool VControl_AddGestureBinding(const VControl_Gesture& gesture, ControlCounter& counter);
void VControl_RemoveGestureBinding(const VControl_Gesture& gesture, ControlCounter& counter);

void VControl_HandleEvent(const SDL_Event& event);

/// Takes the latest deliberate input that has come since the last call, bound or not.
std::optional<VControl_Gesture> VControl_TakeLastGesture();

} // namespace ovn
