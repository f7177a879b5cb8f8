// The small boxes that tell of saving and loading, for adventures and FleetMelee teams alike.

#pragma once

#include "game/shell/panels.h"

namespace ovn {

enum class SaveOrLoad { Save, Load };

/// Shows "Saving..." or "Loading..." in the middle of the current context, and returns what the
/// box covers. The caller holds the graphics lock.
SavedArea ConfirmSaveLoad(SaveOrLoad action);

/// Says that saving failed, until a key is pressed. The caller must not hold the graphics lock.
void SaveProblem();

} // namespace ovn
