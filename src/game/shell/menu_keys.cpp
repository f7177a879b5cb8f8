/*
 * Turns the pulsed menu controls of one pass into widget events, working down a single table whose
 * order is the priority.
 */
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

/// In the order in which they are taken: the four arrows first.
constexpr std::array<std::pair<MenuControl, WidgetEvent>, 7> kWidgetKeys = {{
    {MenuControl::Up, WidgetEvent::Up},
    {MenuControl::Down, WidgetEvent::Down},
    {MenuControl::Left, WidgetEvent::Left},
    {MenuControl::Right, WidgetEvent::Right},
    {MenuControl::Select, WidgetEvent::Select},
    {MenuControl::Cancel, WidgetEvent::Cancel},
    {MenuControl::Delete, WidgetEvent::Delete},
}};
// Has to match the number of arrows at the head of the table, as both loops below split it here.
constexpr std::size_t kArrowCount = 4;

} // namespace

// Sends at most one arrow, so Up wins over Left when both pulse, but select, cancel and delete are
// each sent as well.
void SendWidgetEvents()
{
    for (const auto& [control, event] : std::span(kWidgetKeys).first(kArrowCount)) {
        if (SendIfPulsed(control, event))
            break;
    }
    for (const auto& [control, event] : std::span(kWidgetKeys).subspan(kArrowCount))
        SendIfPulsed(control, event);
}

void SendFirstWidgetEvent()
{
    for (const auto& [control, event] : kWidgetKeys) {
        if (SendIfPulsed(control, event))
            return;
    }
}

} // namespace ovn
