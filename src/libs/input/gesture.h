// A gesture is one physical input: a key, a joystick's button, or one direction of an axis or a
// hat. Key files spell them "key Escape", "joystick 0 button 2", "joystick 0 axis 1 negative" and
// "joystick 0 hat 0 up".

#pragma once

#include <string>
#include <string_view>

namespace ovn {

enum class GestureType { None, Key, Axis, Button, Hat };

struct VControl_Gesture {
    GestureType type = GestureType::None;
    int joystick = 0;
    /// The SDL key symbol, or the number of the axis, button or hat.
    int index = 0;
    /// -1 or +1 for an axis; SDL's direction bits for a hat.
    int direction = 0;

    constexpr bool operator==(const VControl_Gesture&) const = default;
};

constexpr VControl_Gesture KeyGesture(int symbol)
{
    return {.type = GestureType::Key, .index = symbol};
}

/// A text that does not parse is reported and gives GestureType::None.
VControl_Gesture VControl_ParseGesture(std::string_view text);

/// The gesture as a key file spells it.
std::string VControl_DumpGesture(const VControl_Gesture& gesture);

/// The gesture as the player is shown it: "Escape", "[J0 B3]".
std::string DescribeGesture(const VControl_Gesture& gesture);

} // namespace ovn
