// Setting an adventure's records up, and freeing what it has loaded.

#pragma once

namespace ovn {

/// Sets the records up for a new game, which a loaded one then overwrites, and loads the pictures.
void InitGameStructures();
void UninitGameStructures();

/// The part of InitGameStructures that needs no screen.
void InitGameRecords();

/// Makes the pictures of flagship/pictures.h and the radar's context, unless they exist. False
/// when the content lacks them.
bool LoadVT2Data();
void FreeVT2Data();

/// Frees the adventure's pictures, sounds and music.
void FreeGameData();

} // namespace ovn
