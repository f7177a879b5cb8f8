// The menu that interrupts flight in a star system, and what it shares with the one in orbit.

#pragma once

#include "game/shell/status_menu.h"

namespace ovn {

enum class AfterItem { Close, Stay, StayAndRedraw };

/// Runs the items that are the same in flight and in orbit. Any other closes the menu.
AfterItem RunShipItem(MenuItem item);

/// One pass of either menu. False closes it.
bool DoSolarSysMenu(MENU_STATE& menu, AfterItem (*runItem)(MenuItem));

/// Returns when flight is to go on, or the visit to end.
void SolarSysMenu();

/// Whether the system is only the backdrop for the main menu's "load", and is never flown in.
bool IsChoosingFirstGame();

} // namespace ovn
