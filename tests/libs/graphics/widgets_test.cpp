/*
 * Sends menu events through a screen of widgets and checks where the focus goes and what each
 * widget remembers, then draws a box and a window. The events depend on one another, since each
 * starts from the focus the last one left.
 */
#include "libs/graphics/widgets.h"

#include "drawing_fixture.h"

namespace ovn {
namespace {

using enum WidgetEvent;

void Send(std::initializer_list<WidgetEvent> events)
{
    for (const WidgetEvent event : events)
        Widget_Event(event);
}

TEST(Widgets, EventsGoToTheFocusAndThenToItsScreen)
{
    WIDGET_LABEL label;
    WIDGET_CHOICE choice;
    WIDGET_SLIDER slider;
    std::array<WIDGET_CONTROLENTRY, 2> controls;
    WIDGET_BUTTON back;
    WIDGET_MENU_SCREEN screen;
    bool left = false;
    back.onSelect = [&] { left = true; };
    choice.options.resize(7);
    slider.step = 60;
    screen.children = {&label, &choice, &slider, &controls[0], &controls[1], &back};

    ASSERT_TRUE(screen.receiveFocus(Down));
    Send({Left, Left});
    // Left only moves the highlight, from 0 round the end to 5 of 7. Select then makes it the
    // choice.
    EXPECT_EQ(choice.selected, 0);
    Send({Select, Right, Down, Up});
    EXPECT_EQ(choice.selected, 5);
    EXPECT_EQ(choice.highlighted, 5) << "a highlight that was not selected is forgotten";
    EXPECT_EQ(choice.height(), 24);

    Send({Down, Right, Right});
    EXPECT_EQ(slider.value, 100);
    Send({Down, Right, Down});
    // The highlighted column carries over between neighbouring entries, but not by way of the
    // button, as the later check for 0 shows.
    EXPECT_EQ(controls[1].highlighted, 1);
    EXPECT_FALSE(Widget_Event(Delete));
    Send({Down, Up});
    EXPECT_EQ(controls[1].highlighted, 0);

    Send({Down, Down});
    EXPECT_TRUE(choice.focused()) << "round the end and past the label";
    Send({Cancel});
    // Cancel moves the focus to the last child and selects it.
    EXPECT_TRUE(left && back.focused());
}

using WidgetDrawing = DrawingTest;

TEST_F(WidgetDrawing, BoxesHaveTheirBevelAndWindowsFitTheirText)
{
    DrawShadowedBox({2, 2, 2, 1}, {.face = kWhite, .dark = kBlue, .medium = kRed});
    // The bevel lies outside the given rectangle, two pixels on each side, so 2 by 1 becomes 6 by
    // 5.
    EXPECT_EQ(flushed({0, 0, 6, 5}), (Rows{"BBBBBB", "BBBBBR", "BBWWRR", "BBRRRR", "BRRRRR"}));
    // The window is centred on 320 by 240: 2 * 111 + 98 = 320 and 2 * 102 + 36 = 240.
    EXPECT_EQ(DrawLabelAsWindow({"a café window", "two"}), (RECT{111, 102, 98, 36}));
}

} // namespace
} // namespace ovn
