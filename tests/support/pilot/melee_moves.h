// What scenarios in FleetMelee share.

#pragma once

#include "game/state/activity.h"
#include "support/pilot/pilot.h"

namespace ovn {

/// A team as files hold it.
std::string TeamBytes(std::initializer_list<int> ships, std::string_view name);

/// From the FleetMelee menu. Fails the test unless the settings are then written anew.
void LeaveMelee(Pilot& pilot);

} // namespace ovn
