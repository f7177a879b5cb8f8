// The list of the flagship's cargo, drawn over the status panel, and the menu that jettisons it.

#pragma once

#include "game/state/flagship.h"

#include <optional>

namespace ovn {

/// The rows are the element classes, and then this one.
inline constexpr int kBioMassRow = kElementClassCount;

void CargoMenu();

/// Draws the whole list, with no row highlighted. ClearSISRect() takes it away.
void DrawCargoDisplay();

/// Redraws the old row plain and the new one highlighted. Without an old row it draws the whole
/// list first.
void DrawCargoStrings(std::optional<int> oldRow, std::optional<int> newRow);

void ShowRemainingCapacity();

} // namespace ovn
