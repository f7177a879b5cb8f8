// The game's controls, and the counters that say which of them are held.

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ovn {

enum class FlightControl { Up, Down, Left, Right, Weapon, Special, Escape };

enum class MenuControl {
    Pause,
    Exit,
    Abort,
    Debug,
    FullScreen,
    Up,
    Down,
    Left,
    Right,
    Select,
    Cancel,
    Special,
    PageUp,
    PageDown,
    Home,
    End,
    ZoomIn,
    ZoomOut,
    Delete,
    Backspace,
    EditCancel,
    Search,
    Next,
    /// Nothing is bound to this one: it counts the characters typed by keys that are still held.
    Character,
};

inline constexpr int kNumFlightControls = static_cast<int>(FlightControl::Escape) + 1;
inline constexpr int kNumMenuControls = static_cast<int>(MenuControl::Character) + 1;

/// A template is one player's set of flight controls.
inline constexpr int kNumTemplates = 6;
inline constexpr int kBindingsPerFlightControl = 2;

/// A counter's low half says how many of the control's inputs are held.
inline constexpr std::int32_t kHeldCountMask = 0xFFFF;
/// Set by a press until the next input frame begins, so that a short tap is still seen.
inline constexpr std::int32_t kPressedFlag = 0x10000;

/// An array indexed by one kind of control.
template <typename Control, typename Value, std::size_t count>
struct ControlArray : std::array<Value, count> {
    using Base = std::array<Value, count>;
    using Base::operator[];

    Value& operator[](Control control) { return (*this)[static_cast<std::size_t>(control)]; }
    const Value& operator[](Control control) const
    {
        return (*this)[static_cast<std::size_t>(control)];
    }
};

/// One value for every control.
template <typename Value>
struct PerControl {
    std::array<ControlArray<FlightControl, Value, kNumFlightControls>, kNumTemplates> flight{};
    ControlArray<MenuControl, Value, kNumMenuControls> menu{};
};

using INPUT_STATE = PerControl<std::int32_t>;

} // namespace ovn
