// The arrow keys of one pass of a menu, as numbers to move a cursor by.

#pragma once

#include "game/shell/modal_loop.h"

namespace ovn {

/// Each part is -1, 0 or 1, with y growing downward.
inline POINT PulsedDirection()
{
    const auto axis = [](MenuControl less, MenuControl more) {
        return Pulsed(less) ? -1 : Pulsed(more) ? 1 : 0;
    };
    return {axis(MenuControl::Left, MenuControl::Right), axis(MenuControl::Up, MenuControl::Down)};
}

/// For a list: -1 for up or left, 1 for down or right.
inline int PulsedStep()
{
    const POINT direction = PulsedDirection();
    return direction.y != 0 ? direction.y : direction.x;
}

/// -1 for page up, 1 for page down.
inline int PulsedPage()
{
    return Pulsed(MenuControl::PageUp) ? -1 : Pulsed(MenuControl::PageDown) ? 1 : 0;
}

/// An index that has gone off one end of a list of `count`, brought in at the other.
constexpr int Wrapped(int index, int count)
{
    return (index % count + count) % count;
}

/// Hands the keys of this pass to the widget that has the focus.
void SendWidgetEvents();

/// Hands it only the first key of this pass, of the arrows, select, cancel and delete in turn.
void SendFirstWidgetEvent();

/// For a figure that is raised and lowered until select or cancel.
inline constexpr MenuSoundKeys kAdjustingSounds = {kUpKey | kDownKey, kSelectKey | kCancelKey};

} // namespace ovn
