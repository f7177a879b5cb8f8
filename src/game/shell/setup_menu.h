// The setup menu: display, sound, interface and control settings.

#pragma once

namespace ovn {

/// Runs the menu. When it is left, the settings are applied and saved.
void SetupMenu();

} // namespace ovn
