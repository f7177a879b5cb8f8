// One adventure, from its start to its end. Each turn of the loop runs one long activity, which
// leaves in GameActivity what the next turn must run.

#pragma once

namespace ovn {

/// Returns when the game has been won, lost or left. LastActivity says whether it is a new game.
void PlayAdventure();

} // namespace ovn
