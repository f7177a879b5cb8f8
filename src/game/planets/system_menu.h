// The menu that interrupts flight in a star system.

#pragma once

namespace ovn {

/// Returns when flight is to go on, or the visit to end.
void SolarSysMenu();

/// Whether the system is only the backdrop for the main menu's "load", and is never flown in.
bool IsChoosingFirstGame();

} // namespace ovn
