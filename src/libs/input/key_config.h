// Which inputs work which controls: the key files, and the changes that the setup menu makes.

#pragma once

#include "libs/input/controls.h"

#include <string>
#include <string_view>

namespace ovn {

inline constexpr std::size_t kMaxTemplateNameSize = 29;

/// One of the bindings of a flight control. Both indexes count from 0.
struct BindingSlot {
    int templateIndex = 0;
    FlightControl control = FlightControl::Up;
    int binding = 0;
};

/// Binds the menu controls from "menu.key" and the player's "override.cfg", and the flight controls
/// from the player's "flight.cfg" or else "ovn.key".
void LoadKeyConfiguration();

/// Its last step: binds the controls from what the resource index holds.
void BindControls();

/// Writes the templates to "flight.cfg" in the configuration directory.
void SaveKeyConfiguration();

std::string GetInputTemplateName(int templateIndex);
void SetInputTemplateName(int templateIndex, std::string_view name);

/// The binding as the player is shown it; empty when there is none.
std::string InterrogateInputState(BindingSlot slot);

void RemoveInputState(BindingSlot slot);

/// Removes the binding and waits, on the game thread, for the player to press its replacement.
/// Gives up when the window is closed.
void RebindInputState(BindingSlot slot);

} // namespace ovn
