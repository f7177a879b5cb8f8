// The entries of a ".texts" file under assets, read by the content builder's own parser, for tests
// that check what the game will say without loading it.

#pragma once

#include "text/text_file.h"

#include <string>
#include <vector>

namespace ovn {

/// `path` is under assets, as "texts/game.texts". Pages of an entry are joined by newlines.
std::vector<content::TextEntry> ReadTextSource(const std::string& path);

} // namespace ovn
