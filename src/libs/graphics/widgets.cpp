// How the widgets answer events. widget_drawing.cpp has their looks.

#include "libs/graphics/widgets.h"

namespace ovn {

namespace {

// Null while nothing has the focus. It does not own the widget, so the destructor clears it when
// the focused widget goes.
WIDGET* widget_focus = nullptr;

/// -1 for the first of the two events, 1 for the second and 0 for any other.
int Direction(WidgetEvent event, WidgetEvent backward, WidgetEvent forward)
{
    return (event == forward ? 1 : 0) - (event == backward ? 1 : 0);
}

int Horizontal(WidgetEvent event)
{
    return Direction(event, WidgetEvent::Left, WidgetEvent::Right);
}

int Vertical(WidgetEvent event)
{
    return Direction(event, WidgetEvent::Up, WidgetEvent::Down);
}

// The count is added first because C++ gives a negative remainder for a negative number:
// Wrapped(-1, 4) is 3 % 4 = 3. The index must not be below -count.
int Wrapped(int index, int count)
{
    return count == 0 ? 0 : (index + count) % count;
}

/// Returns whether there was anything to call.
bool Call(const std::function<void()>& callback)
{
    if (callback)
        callback();
    return callback != nullptr;
}

} // namespace

WIDGET::~WIDGET()
{
    if (focused())
        widget_focus = nullptr;
}

bool WIDGET::receiveFocus(WidgetEvent)
{
    widget_focus = this;
    return true;
}

bool WIDGET::focused() const
{
    return widget_focus == this;
}

bool Widget_Event(WidgetEvent event)
{
    for (WIDGET* widget = widget_focus; widget; widget = widget->parent) {
        if (widget->handleEvent(event))
            return true;
    }
    return false;
}

bool WIDGET_MENU_SCREEN::focusChild(int index, WidgetEvent cause)
{
    if (!children[static_cast<std::size_t>(index)]->receiveFocus(cause))
        return false;
    // Set only after the child has taken the focus, so a refusal, as by a label, leaves the
    // highlight where it was.
    highlighted = index;
    return true;
}

bool WIDGET_MENU_SCREEN::receiveFocus(WidgetEvent cause)
{
    // Widget_Event climbs by these pointers; without them an event that a child leaves unhandled
    // would not reach the screen.
    for (WIDGET* child : children)
        child->parent = this;

    const int count = static_cast<int>(children.size());
    if (Vertical(cause) == 0 && highlighted < count) {
        focusChild(highlighted, cause);
        return true;
    }
    for (int i = 0; i < count; ++i) {
        if (focusChild(cause == WidgetEvent::Up ? count - 1 - i : i, cause))
            return true;
    }
    return false;
}

bool WIDGET_MENU_SCREEN::handleEvent(WidgetEvent event)
{
    const int count = static_cast<int>(children.size());
    if (event == WidgetEvent::Cancel && count > 0) {
        focusChild(count - 1, event);
        return children.back()->handleEvent(WidgetEvent::Select);
    }
    const int direction = Vertical(event);
    // Starts beside the highlighted child and wraps round, stopping short of that child itself: of
    // four with 3 highlighted, down tries 0, 1 and 2.
    for (int distance = 1; direction != 0 && distance < count; ++distance) {
        if (focusChild(Wrapped(highlighted + direction * distance, count), event))
            return true;
    }
    return false;
}

bool WIDGET_CHOICE::receiveFocus(WidgetEvent cause)
{
    highlighted = selected;
    return WIDGET::receiveFocus(cause);
}

bool WIDGET_CHOICE::handleEvent(WidgetEvent event)
{
    if (event == WidgetEvent::Select) {
        // Kept for onChange, which runs after the new choice is stored, even when the same option
        // is selected again.
        const int previous = selected;
        selected = highlighted;
        if (onChange)
            onChange(previous);
        return true;
    }
    // Events other than left and right add 0 and are reported as unhandled, so up and down pass on
    // to the screen.
    highlighted = Wrapped(highlighted + Horizontal(event), static_cast<int>(options.size()));
    return Horizontal(event) != 0;
}

bool WIDGET_BUTTON::handleEvent(WidgetEvent event)
{
    return event == WidgetEvent::Select && Call(onSelect);
}

bool WIDGET_SLIDER::handleEvent(WidgetEvent event)
{
    if (Horizontal(event) == 0)
        return false;
    // From 95 with a step of 10 and a maximum of 100, right gives 100. At the limit the event
    // still counts as handled.
    value = std::clamp(value + Horizontal(event) * step, minimum, maximum);
    return true;
}

bool WIDGET_TEXTENTRY::handleEvent(WidgetEvent event)
{
    return event == WidgetEvent::Select && Call(onEdit);
}

bool WIDGET_CONTROLENTRY::receiveFocus(WidgetEvent cause)
{
    // Read before WIDGET::receiveFocus replaces widget_focus. Moving between two of these entries
    // keeps the column; coming from another kind of widget starts at 0.
    const auto* previous = dynamic_cast<const WIDGET_CONTROLENTRY*>(widget_focus);
    highlighted = previous ? previous->highlighted : 0;
    return WIDGET::receiveFocus(cause);
}

bool WIDGET_CONTROLENTRY::handleEvent(WidgetEvent event)
{
    if (Horizontal(event) != 0) {
        highlighted = 1 - highlighted;
        return true;
    }
    return (event == WidgetEvent::Select && Call(onChange)) ||
           (event == WidgetEvent::Delete && Call(onDelete));
}

} // namespace ovn
