// Presentations: slide shows that follow a script, and videos.

#pragma once

#include <string_view>

namespace ovn {

/// Plays what a resource key names until it ends or the player skips it. Returns false when there
/// is nothing to play.
bool ShowPresentation(std::string_view key);

} // namespace ovn
