// The stars' names as the star map spells them, read from the text sources without loading the
// game.

#pragma once

#include "game/planets/star_table.h"

#include <map>
#include <string>

namespace ovn {

/// The words of game.texts, by entry number.
std::map<int, std::string> GameWords();

/// "Old Oven", or "Encore" for a star alone in its constellation.
std::string FullName(const STAR_DESC& star, const std::map<int, std::string>& words);

} // namespace ovn
