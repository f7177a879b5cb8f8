#include "game/shell/menu_keys.h"

#include "libs/graphics/widgets.h"

namespace ovn {
namespace {

bool SendIfPulsed(MenuControl control, WidgetEvent event)
{
    const bool pulsed = Pulsed(control);
    if (pulsed)
        Widget_Event(event);
    return pulsed;
}

} // namespace

void SendWidgetEvents()
{
    constexpr std::array<std::pair<MenuControl, WidgetEvent>, 4> kArrows = {{
        {MenuControl::Up, WidgetEvent::Up},
        {MenuControl::Down, WidgetEvent::Down},
        {MenuControl::Left, WidgetEvent::Left},
        {MenuControl::Right, WidgetEvent::Right},
    }};
    for (const auto& [control, event] : kArrows) {
        if (SendIfPulsed(control, event))
            break;
    }
    SendIfPulsed(MenuControl::Select, WidgetEvent::Select);
    SendIfPulsed(MenuControl::Cancel, WidgetEvent::Cancel);
    SendIfPulsed(MenuControl::Delete, WidgetEvent::Delete);
}

} // namespace ovn
