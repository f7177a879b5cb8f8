// Changing the teams: ship by ship, by name, or whole from the list of saved ones.

#pragma once

#include "game/fleetmelee/melee_screen.h"
#include "game/fleetmelee/team_files.h"

namespace ovn {

/// Each returns when the player goes back to the menu.
void DoEdit(MeleeScreenState& screen, TeamPlace start);
void DoLoadTeam(MeleeScreenState& screen, TeamList& list, int team);

void DoSaveTeam(const MeleeTeam& team, TeamList& list);

} // namespace ovn
