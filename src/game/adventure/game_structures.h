// Setting an adventure's records up, and freeing what it has loaded.

#pragma once

namespace ovn {

void InitGameStructures();
void UninitGameStructures();

/// Frees the adventure's pictures, sounds and music.
void FreeGameData();

} // namespace ovn
