// Widgets for option screens. A screen holds a column of children, of which one has the focus;
// an event goes to that one and, if it is not handled there, to its screen.

#pragma once

#include "libs/graphics/draw.h"

#include <functional>
#include <string>

namespace ovn {

enum class WidgetEvent { Up, Down, Left, Right, Select, Cancel, Delete };

/// The pitch of lines of text.
inline constexpr int kWidgetLineHeight = 8;

using TextLines = std::vector<std::string>;

class WIDGET {
public:
    WIDGET() = default;
    WIDGET(const WIDGET&) = delete;
    WIDGET& operator=(const WIDGET&) = delete;
    virtual ~WIDGET();

    /// Returns whether the event was handled.
    virtual bool handleEvent(WidgetEvent) { return false; }

    /// Offers the focus, which `cause` is moving. Returns whether it was taken.
    virtual bool receiveFocus(WidgetEvent cause);

    /// `at` is on the baseline of the first line. The screen has set the font.
    virtual void draw(POINT at) const = 0;

    [[nodiscard]] virtual int height() const { return kWidgetLineHeight; }
    [[nodiscard]] bool focused() const;

    WIDGET* parent = nullptr;
};

struct WIDGET_MENU_SCREEN : WIDGET {
    /// Up and down move the focus; cancel selects the last child.
    bool handleEvent(WidgetEvent event) override;

    /// Down gives the focus to the first child that takes it, and up to the last.
    bool receiveFocus(WidgetEvent cause) override;

    void draw(POINT at) const override;
    [[nodiscard]] int height() const override { return kScreenHeight; }

    std::string title;
    std::string subtitle;
    STAMP background;
    std::vector<WIDGET*> children;
    int highlighted = 0;

private:
    bool focusChild(int index, WidgetEvent cause);
};

struct CHOICE_OPTION {
    std::string text;
    TextLines toolTip;
};

struct WIDGET_CHOICE : WIDGET {
    bool handleEvent(WidgetEvent event) override;
    bool receiveFocus(WidgetEvent cause) override;
    void draw(POINT at) const override;
    [[nodiscard]] int height() const override;

    std::string category;
    std::vector<CHOICE_OPTION> options;
    /// Sets only the spacing: options always go three to a row.
    int columns = 2;
    int selected = 0;
    int highlighted = 0;
    std::function<void(int previous)> onChange;
};

struct WIDGET_BUTTON : WIDGET {
    bool handleEvent(WidgetEvent event) override;
    void draw(POINT at) const override;

    std::string text;
    TextLines toolTip;
    std::function<void()> onSelect;
};

struct WIDGET_LABEL : WIDGET {
    bool receiveFocus(WidgetEvent) override { return false; }
    void draw(POINT at) const override;
    [[nodiscard]] int height() const override;

    TextLines lines;
};

struct WIDGET_SLIDER : WIDGET {
    bool handleEvent(WidgetEvent event) override;
    void draw(POINT at) const override;

    std::string category;
    TextLines toolTip;
    int minimum = 0;
    int maximum = 100;
    int step = 1;
    int value = 0;
};

struct WIDGET_TEXTENTRY : WIDGET {
    bool handleEvent(WidgetEvent event) override;
    void draw(POINT at) const override;

    std::string category;
    std::string value;
    std::size_t maxBytes = 49;
    /// Called on select, to run an editor.
    std::function<void()> onEdit;

    bool editing = false;
    bool blockCursor = false;
    /// In characters.
    int cursor = 0;

protected:
    /// Draws the value and the cursor in a field that starts at `at` and is `width` wide.
    void drawEditField(POINT at, int width) const;
};

/// The two inputs that are bound to one control.
struct WIDGET_CONTROLENTRY : WIDGET {
    bool handleEvent(WidgetEvent event) override;
    bool receiveFocus(WidgetEvent cause) override;
    void draw(POINT at) const override;

    std::string category;
    std::array<std::string, 2> bindings;
    int highlighted = 0;
    std::function<void()> onChange;
    std::function<void()> onDelete;
};

/// Hands an event to the focused widget and then to its parents. Returns whether one handled it.
bool Widget_Event(WidgetEvent event);

/// Sets the font of screens and windows, or null for the context's. Returns the previous one.
FONT Widget_SetFont(FONT font);

struct BoxColors {
    COLOR face;
    COLOR dark;   ///< The top and left of the bevel.
    COLOR medium; ///< Its bottom and right.
};

void Widget_SetWindowColors(const BoxColors& colors);

/// Fills the rectangle and surrounds it with a bevel two pixels wide.
void DrawShadowedBox(const RECT& rect, const BoxColors& colors);

/// Draws lines of text in a box in the middle of the screen. Returns the area that it covered.
RECT DrawLabelAsWindow(const TextLines& lines);

} // namespace ovn
