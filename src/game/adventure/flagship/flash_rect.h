// The flash rectangle: one area of the screen that blinks, to show which menu, gauge or slot is
// active. A task runs for as long as it does. The area is photographed when it is set, so after
// drawing into it, set it again. The caller may hold the graphics lock, but need not.

#pragma once

#include "libs/graphics/geometry.h"

namespace ovn {

/// Measured from the clip's corner of the current context. A width of 0 stops the flashing.
void SetFlashRect(const RECT& area);

enum MenuFlash {
    FLASH_MENU_PICTURE, ///< The menu box when menus are pictures; otherwise nothing flashes.
    FLASH_MENU_BOX,     ///< The menu box in either style.
};

void SetFlashRect(MenuFlash flash);

/// Measured from the corner of the status panel.
void FlashInStatusPanel(const RECT& area);

/// Puts back what was there, so that it can be drawn over before the next SetFlashRect().
void LiftFlashRect();

/// Puts back what was there, and waits for the task to end.
void StopFlashRect();

/// If it is the menu box that flashes, photographs it again.
void RefreshMenuBoxFlash();

} // namespace ovn
