// The "key = value" lines of settings, key bindings and resource indexes. "#" begins a comment
// wherever it stands; nothing is escaped.

#pragma once

#include "libs/vfs/repository.h"

#include <functional>

namespace ovn {

using PropertyHandler = std::function<void(std::string_view key, std::string_view value)>;

/// Calls `handler` for each key line in turn, with `prefix` in front of the key; a key so made is
/// cut to 255 characters.
void PropFile_from_string(std::string_view text, const PropertyHandler& handler,
                          std::string_view prefix = "");

/// False when the file cannot be read.
bool PropFile_from_filename(const uio_DirHandle& dir, std::string_view fileName,
                            const PropertyHandler& handler, std::string_view prefix = "");

} // namespace ovn
