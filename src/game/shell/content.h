// Reading the resource indexes of the mounted content and of its add-on packs. A later index
// replaces the keys of an earlier one.

#pragma once

#include "libs/vfs/repository.h"

#include <vector>

namespace ovn {

/// Where on the host the content was found.
inline std::string baseContentPath;

/// Warns when the content has no such directory.
std::optional<uio_DirHandle> OpenAddonsDir();

/// Reads every index of a directory, and returns how many there were.
int loadIndices(const uio_DirHandle& dir);

/// Returns whether the pack is there and has an index.
bool loadAddon(const std::string& name);

/// Loads the packs in turn, up to the first that fails.
void prepareAddons(const std::vector<std::string>& names);

} // namespace ovn
