// The game's texts by name: GameString(GameText::QuitQuestion). They are in assets/texts.

#pragma once

#include "assets/texts/game.h"
#include "game/shell/kernel.h"

namespace ovn {

/// An entry of a run of texts: GameString(GameText::January, month - 1).
inline std::string_view GameString(GameText first, int offset)
{
    return GameString(static_cast<int>(first) + offset);
}

} // namespace ovn
