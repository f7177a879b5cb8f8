// The look of the lists that cover the status panel: the cargo and the devices.

#pragma once

#include "game/adventure/flagship/window_frame.h"
#include "game/shell/game_text.h"
#include "game/shell/panels.h"

namespace ovn {

inline constexpr COLOR kBrightInk = {82, 255, 255};
inline constexpr COLOR kPlainInk = {0, 165, 165};
inline constexpr COLOR kFaintInk = {82, 82, 255}; ///< The highlight's bar too.

/// Draws the empty list in the current context.
inline void DrawPanelList(GameText title)
{
    constexpr RECT kBox = {2, 20, 60, 109};
    constexpr POINT kTitleAt = {31, 27};
    DrawVantrelBox(kBox, {1, kPanelLight, kPanelShade}, kPanelBlue);
    const FontGuard font(VantrelFont);
    font_DrawText({kTitleAt, GameString(title), Align::Center}, kBrightInk);
}

} // namespace ovn
