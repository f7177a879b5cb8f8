// Editing one line of text, with a keyboard or with a joystick. The caller does the drawing.

#pragma once

#include <functional>
#include <string>

namespace ovn {

struct WIDGET_TEXTENTRY;

struct TEXTENTRY_STATE {
    /// UTF-8.
    std::string text;
    /// The text never grows beyond this.
    std::size_t maxBytes = 0;
    /// In characters. One that is beyond the text starts at its end.
    int cursor = 0;
    /// Whether the last change came from cycling through the alphabet, which is usually shown by a
    /// block cursor.
    bool joystickMode = false;

    /// Called when the text or the cursor has changed. Returning false undoes the change.
    std::function<bool(const TEXTENTRY_STATE&)> onChange{};
    /// Called on every pass, which it must pace. Returning false cancels the editing.
    std::function<bool(const TEXTENTRY_STATE&)> onFrame{};
};

/// Runs the editor, and returns whether the player accepted the text. It stays edited either way.
bool DoTextEntry(TEXTENTRY_STATE& entry);

/// Runs the editor on a widget, calling `redraw` to show it. Returns whether the player accepted
/// the text; if not, the widget has its old one back.
bool EditTextWidget(WIDGET_TEXTENTRY& widget, const std::function<void()>& redraw);

} // namespace ovn
