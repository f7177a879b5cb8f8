/*
 * Turns SDL input events into changes of the counters that are bound to them. Binding checks that
 * the gesture names a real input, opening its joystick if need be, and stores it with a pointer to
 * the counter. Each event is then translated into one or more gestures, and the counters with an
 * equal gesture are raised or lowered. The latest input is also remembered on its own, so that a
 * caller can ask what the player just used. All of this state sits behind one lock, which the
 * public functions take and the helpers expect to be held already.
 */
#include "libs/input/virtual_controls.h"

#include "libs/input/controls.h"
#include "libs/log/log.h"
#include "libs/threads/locks.h"

#include <SDL_events.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ovn {
namespace {

/// How far an axis must move to work a control, and how far to be taken as the choice of one.
constexpr int kAxisThreshold = 10000;
// Higher than the threshold for working a control, so an axis resting at 12000 works its control
// but is not picked up as the player's choice.
constexpr int kDeliberateAxisMove = 15000;

// Each is a single bit. SDL reports a diagonal as two of them together, so right and up (2 and 1)
// arrive as 3.
constexpr int kHatDirections[] = {SDL_HAT_LEFT, SDL_HAT_RIGHT, SDL_HAT_UP, SDL_HAT_DOWN};

// The counter is kept by address, so it must outlive the binding. Equality covers both the gesture
// and that address, which lets one gesture work several counters.
struct Binding {
    VControl_Gesture gesture;
    ControlCounter* counter;

    bool operator==(const Binding&) const = default;
};

// Holds the last known positions, because SDL reports where an axis or hat is now and not what it
// has just left.
struct Joystick {
    int numButtons = 0;
    /// Where each axis and hat points at present; 0 is the middle.
    std::vector<int> axes;
    std::vector<int> hats;
};

// The lock guards every other member. The counters lie outside it and are changed atomically
// instead.
struct VirtualControls {
    Mutex lock{"Virtual controls", SyncClass::Resource};
    JoystickOpener openJoystick = nullptr;
    std::map<int, Joystick> joysticks;
    std::vector<Binding> bindings;
    std::optional<VControl_Gesture> lastGesture;
};

/// Never destroyed, since the game thread may still be rebinding when the program exits.
VirtualControls& controls = *new VirtualControls;

bool IsKnownKey(int symbol)
{
    return symbol >= 0 && symbol < SDLK_LAST;
}

Joystick* FindJoystick(int number)
{
    const auto found = controls.joysticks.find(number);
    return found != controls.joysticks.end() ? &found->second : nullptr;
}

// Asks the opener only while the joystick is not yet known, so a failed opening is tried again at
// the next binding. The opener runs with the lock held. Axes and hats start at 0, the middle.
Joystick* OpenJoystick(int number)
{
    if (!FindJoystick(number) && controls.openJoystick) {
        if (const std::optional<JoystickParts> parts = controls.openJoystick(number)) {
            controls.joysticks[number] = {parts->buttons, std::vector<int>(parts->axes),
                                          std::vector<int>(parts->hats)};
        }
    }
    return FindJoystick(number);
}

/// Why a joystick gesture names no input that there is.
enum class JoystickFault { Port, Axis, Button, Hat, PolarityZero, Polarity, Direction };

struct JoystickFlaw {
    JoystickFault fault;
    int number = 0; ///< Of the port, axis, button or hat that is missing.
};

/// In the words of the log.
std::string Describe(const JoystickFlaw& flaw)
{
    const auto illegal = [&flaw](const char* part) {
        return "illegal " + std::string(part) + " " + std::to_string(flaw.number);
    };
    switch (flaw.fault) {
    case JoystickFault::Port:
        return illegal("port");
    case JoystickFault::Axis:
        return illegal("axis");
    case JoystickFault::Button:
        return illegal("button");
    case JoystickFault::Hat:
        return illegal("hat");
    case JoystickFault::PolarityZero:
        return "polarity zero";
    case JoystickFault::Polarity:
        return "illegal polarity";
    case JoystickFault::Direction:
        return "illegal direction";
    }
    return {};
}

// Checks the port first, then the index, then the direction, and returns the first flaw. With two
// axes, index 2 is an illegal axis, index 1 with direction 0 is polarity zero, and index 1 with
// direction 2 is an illegal polarity.
std::optional<JoystickFlaw> FindJoystickFlaw(const VControl_Gesture& gesture)
{
    const Joystick* joystick = OpenJoystick(gesture.joystick);
    if (!joystick)
        return JoystickFlaw{JoystickFault::Port, gesture.joystick};
    const auto below = [&gesture](std::size_t count) {
        return gesture.index >= 0 && gesture.index < static_cast<int>(count);
    };
    switch (gesture.type) {
    case GestureType::Button:
        if (!below(static_cast<std::size_t>(joystick->numButtons)))
            return JoystickFlaw{JoystickFault::Button, gesture.index};
        return std::nullopt;
    case GestureType::Axis:
        if (!below(joystick->axes.size()))
            return JoystickFlaw{JoystickFault::Axis, gesture.index};
        if (gesture.direction == 0)
            return JoystickFlaw{JoystickFault::PolarityZero};
        if (std::abs(gesture.direction) != 1)
            return JoystickFlaw{JoystickFault::Polarity};
        return std::nullopt;
    case GestureType::Hat:
        if (!below(joystick->hats.size()))
            return JoystickFlaw{JoystickFault::Hat, gesture.index};
        if (std::ranges::count(kHatDirections, gesture.direction) == 0)
            return JoystickFlaw{JoystickFault::Direction};
        return std::nullopt;
    case GestureType::Key:
    case GestureType::None:
        break;
    }
    return std::nullopt;
}

/// Whether the gesture names a key or part of a joystick that there is.
bool Exists(const VControl_Gesture& gesture, bool isUnbinding)
{
    if (gesture.type == GestureType::None)
        return false;
    if (gesture.type == GestureType::Key) {
        if (!IsKnownKey(gesture.index))
            log_add(LogLevel::Warning, "VControl: Illegal key index %d", gesture.index);
        return IsKnownKey(gesture.index);
    }
    const std::optional<JoystickFlaw> flaw = FindJoystickFlaw(gesture);
    // Binding is refused quietly unless the gesture has no direction; unbinding names the fault.
    if (flaw && (isUnbinding || flaw->fault == JoystickFault::PolarityZero)) {
        log_add(LogLevel::Debug, "VControl: Attempted to %s %s",
                isUnbinding ? "unbind from" : "bind to", Describe(*flaw).c_str());
    }
    return !flaw;
}

/// Applies `change` to every counter of the gesture, each in one step: the game thread clears their
/// flags at the same time.
template <typename Change>
void ChangeCounters(const VControl_Gesture& gesture, const Change& change)
{
    for (const Binding& binding : controls.bindings) {
        if (binding.gesture != gesture)
            continue;
        // When another thread changes the counter in between, the failed exchange reloads `value`
        // and the change is worked out afresh from it, so neither update is lost.
        std::int32_t value = *binding.counter;
        while (!binding.counter->compare_exchange_weak(value, change(value))) {
        }
    }
}

// Counts the inputs that hold the control, so two keys bound to one counter bring it to 2 and
// letting go of one leaves it held.
void Press(const VControl_Gesture& gesture)
{
    ChangeCounters(gesture, [](std::int32_t value) { return (value + 1) | kPressedFlag; });
}

// Lowers the count but leaves the pressed flag, so a quick tap stays visible until the flag is
// cleared. A release without a counted press, as when a key was bound while held down, must not
// take the count below 0 and disturb the flag bits.
void Release(const VControl_Gesture& gesture)
{
    ChangeCounters(gesture,
                   [](std::int32_t value) { return value & kHeldCountMask ? value - 1 : value; });
}

void HandleKeyDown(int symbol)
{
    if (!IsKnownKey(symbol))
        log_add(LogLevel::Warning, "VControl: Got unknown key index %d", symbol);
    controls.lastGesture = KeyGesture(symbol);
    Press(KeyGesture(symbol));
}

void HandleButton(const SDL_JoyButtonEvent& event)
{
    const VControl_Gesture button{GestureType::Button, event.which, event.button};
    if (event.type == SDL_JOYBUTTONUP)
        return Release(button);
    controls.lastGesture = button;
    Press(button);
}

// Treats the two directions of an axis as separate inputs. A value of -12000 presses direction -1
// without becoming the last gesture, and -16000 does both.
void HandleAxis(const SDL_JoyAxisEvent& event)
{
    const auto towards = [&](int direction) {
        return VControl_Gesture{GestureType::Axis, event.which, event.axis, direction};
    };
    // The 16-bit value is widened to int first, so -32768 gives 32768 without overflow.
    const int distance = std::abs(event.value);
    const int side = event.value < 0 ? -1 : 1;
    if (distance > kDeliberateAxisMove)
        controls.lastGesture = towards(side);

    Joystick* joystick = FindJoystick(event.which);
    if (!joystick || event.axis >= joystick->axes.size())
        return;
    const int now = distance > kAxisThreshold ? side : 0;
    const int before = std::exchange(joystick->axes[event.axis], now);
    if (now != before) {
        // Direction 0 can't be bound, so the release on leaving the middle and the press on
        // returning to it find no counter. A jump from one side to the other releases the first
        // and presses the second.
        Release(towards(before));
        Press(towards(now));
    }
}

void HandleHat(const SDL_JoyHatEvent& event)
{
    const auto towards = [&](int direction) {
        return VControl_Gesture{GestureType::Hat, event.which, event.hat, direction};
    };
    controls.lastGesture = towards(event.value);

    Joystick* joystick = FindJoystick(event.which);
    if (!joystick || event.hat >= joystick->hats.size())
        return;
    const int before = std::exchange(joystick->hats[event.hat], event.value);
    // Compares bit by bit, so moving from up (1) to right and up (3) presses only right, and going
    // on to right (2) releases only up. Pressing before releasing keeps a counter bound to both
    // directions from dropping to 0 in between.
    for (const int direction : kHatDirections) {
        if (direction & event.value & ~before)
            Press(towards(direction));
    }
    for (const int direction : kHatDirections) {
        if (direction & before & ~event.value)
            Release(towards(direction));
    }
}

} // namespace

void VControl_Init(JoystickOpener openJoystick)
{
    const std::scoped_lock guard(controls.lock);
    controls.openJoystick = openJoystick;
    controls.joysticks.clear();
    controls.bindings.clear();
    controls.lastGesture.reset();
}

// Leaves no opener behind, so joystick gestures are refused until the next VControl_Init().
void VControl_Uninit()
{
    VControl_Init(nullptr);
}

bool VControl_AddGestureBinding(const VControl_Gesture& gesture, ControlCounter& counter)
{
    const std::scoped_lock guard(controls.lock);
    if (!Exists(gesture, false))
        return false;
    const Binding binding{gesture, &counter};
    // A duplicate would make one press count twice.
    if (std::ranges::count(controls.bindings, binding) == 0)
        controls.bindings.push_back(binding);
    return true;
}

// Leaves the counter's value alone. A release that comes later no longer reaches it through this
// binding.
void VControl_RemoveGestureBinding(const VControl_Gesture& gesture, ControlCounter& counter)
{
    const std::scoped_lock guard(controls.lock);
    if (Exists(gesture, true))
        std::erase(controls.bindings, Binding{gesture, &counter});
}

void VControl_HandleEvent(const SDL_Event& event)
{
    const std::scoped_lock guard(controls.lock);
    switch (event.type) {
    case SDL_KEYDOWN:
        return HandleKeyDown(event.key.keysym.sym);
    case SDL_KEYUP:
        return Release(KeyGesture(event.key.keysym.sym));
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        return HandleButton(event.jbutton);
    case SDL_JOYAXISMOTION:
        return HandleAxis(event.jaxis);
    case SDL_JOYHATMOTION:
        return HandleHat(event.jhat);
    default:
        return;
    }
}

// Empties the store as it reads, so each input is handed out once. A caller that wants only fresh
// input can discard one result first.
std::optional<VControl_Gesture> VControl_TakeLastGesture()
{
    const std::scoped_lock guard(controls.lock);
    return std::exchange(controls.lastGesture, std::nullopt);
}

} // namespace ovn
