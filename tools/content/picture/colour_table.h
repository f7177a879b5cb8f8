// Colour maps: the palettes that the game installs in numbered slots.

#pragma once

#include "picture/easel.h"

namespace ovn::content {

/// `palette` after the steps of a `map` line, which see it as one row of 256 pixels.
Palette PaintMap(Job& job, const Statement& map, const Palette& palette);

/// Adds a table with one entry for each map, which installs it in all of `slots`.
void AddColourTable(Job& job, const std::string& key, const std::vector<int>& slots,
                    const std::vector<Palette>& maps);

} // namespace ovn::content
