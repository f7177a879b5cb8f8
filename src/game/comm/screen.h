// The conversation screen: the alien's portrait speaks, and the player picks answers.

#pragma once

#include <optional>

namespace ovn {

/// Loads what CommData names, and runs its script from the greeting to the closing hooks.
void HailAlien();

/// Which of the dialogue's answers is highlighted, while the screen waits for the player's choice.
std::optional<int> HighlightedAnswer();

} // namespace ovn
