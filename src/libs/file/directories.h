// The directories that the game reads and writes. Start-up sets them before the game thread runs.

#pragma once

#include "libs/vfs/repository.h"

namespace ovn {

// Never destroyed, since the program may exit while other threads are still using them.

/// The root of the merged tree, under the two names that say what a caller wants from it. Their
/// `repository` is the program's only one.
inline uio_DirHandle& configDir = *new uio_DirHandle;
inline uio_DirHandle& contentDir = *new uio_DirHandle;

inline uio_DirHandle& saveDir = *new uio_DirHandle;
inline uio_DirHandle& meleeDir = *new uio_DirHandle; ///< FleetMelee's teams.

/// Whether the file can be opened for reading.
bool fileExists2(const uio_DirHandle& dir, std::string_view name);

} // namespace ovn
