// Telling a damaged saved game from a good one. Whatever indexes a table or steers a loop must be
// in range; but a good game may well carry more than its modules hold, or be at no star.

#pragma once

#include "game/adventure/saves/save_format.h"

namespace ovn {

bool IsShowable(const SUMMARY_DESC& summary);

/// The body must have been given its summary's flagship.
bool IsPlayable(const SavedBody& body);

} // namespace ovn
