// Plays slide scripts, which docs/drawing.md describes.

#pragma once

#include "libs/strings/string_table.h"

namespace ovn {

/// Returns when the script ends, the player cancels it or the game is aborted.
void ShowSlidePresentation(const StringTable& script);

} // namespace ovn
