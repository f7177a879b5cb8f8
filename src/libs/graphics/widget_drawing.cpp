// How the widgets look. widgets.cpp has their behaviour.

#include "libs/graphics/widgets.h"
#include "libs/strings/utf8.h"

#include <numeric>
#include <utility>

namespace ovn {

namespace {

constexpr COLOR kFocusColor{255, 255, 0};
constexpr COLOR kQuietColor{198, 198, 255};
/// Text that is being edited must read on both the yellow field and the black cursor.
constexpr COLOR kEditColor{96, 96, 224};

constexpr int kCenterX = kScreenWidth / 2;
constexpr int kOptionsPerRow = 3;
constexpr int kBevel = 2;

struct WidgetLook {
    // Null leaves the widgets with whatever font the context has.
    FONT font = nullptr;
    BoxColors window{.face = kQuietColor, .dark = {66, 66, 132}, .medium = {132, 132, 198}};
};

// Shared by all widgets and changed only through the two setters below.
constinit WidgetLook look;

/// Plain text in the widgets' font, for one scope.
class WidgetTextGuard {
    FontGuard font_{look.font ? look.font : GetContextFont()};
    FontEffectGuard effect_{nullptr};
};

void DrawCentered(POINT at, std::string_view text, COLOR color)
{
    font_DrawText({at, text, Align::Center}, color);
}

void DrawLines(int y, const TextLines& lines, COLOR color)
{
    // Here y is the baseline of the first line, not its top.
    for (const std::string& line : lines) {
        DrawCentered({kCenterX, y}, line, color);
        y += kWidgetLineHeight;
    }
}

int HeightOf(const TextLines& lines)
{
    // Uses the same step as DrawLines, so that the menu's layout leaves room for what is drawn.
    return kWidgetLineHeight * static_cast<int>(lines.size());
}

void DrawToolTip(const TextLines& lines)
{
    constexpr int kToolTipY = kScreenHeight - 34;
    DrawLines(kToolTipY, lines, kWhite);
}

COLOR ColorOf(const WIDGET& widget, COLOR unfocused)
{
    return widget.focused() ? kFocusColor : unfocused;
}

void DrawCategory(const WIDGET& widget, POINT at, std::string_view category)
{
    font_DrawText({at, category}, ColorOf(widget, kWhite));
}

} // namespace

FONT Widget_SetFont(FONT font)
{
    // Returns the previous font, so that a caller can put it back.
    return std::exchange(look.font, font);
}

void Widget_SetWindowColors(const BoxColors& colors)
{
    look.window = colors;
}

void WIDGET_MENU_SCREEN::draw(POINT) const
{
    constexpr int kTitleY = 10;
    constexpr int kGap = 8;

    // Stays in force while the children draw, since they set no font of their own.
    const WidgetTextGuard text;
    if (background.frame)
        DrawStamp(background);
    DrawLines(kTitleY, {title, subtitle}, kWhite);

    // The loop adds a gap for every child, one more than lie between them, and the negative start
    // cancels it. Three children 8 high give -8 + 3 * 16 = 40.
    int columnHeight = -kGap;
    for (const WIDGET* child : children)
        columnHeight += child->height() + kGap;
    int y = (kScreenHeight - columnHeight) / 2;
    for (const WIDGET* child : children) {
        child->draw({0, y});
        y += child->height() + kGap;
    }
}

int WIDGET_CHOICE::height() const
{
    // Rounds up: 3 options fill one row, 4 need two, and none take no height.
    const int rows = (static_cast<int>(options.size()) + kOptionsPerRow - 1) / kOptionsPerRow;
    return kWidgetLineHeight * rows;
}

void WIDGET_CHOICE::draw(POINT at) const
{
    DrawCategory(*this, at, category);

    // The category takes the first column.
    const int pitch = kScreenWidth / (columns + 1);
    // The middle of the second column. With three columns the pitch is a quarter of the screen,
    // and the first option is centred three eighths of the screen beyond the category.
    const POINT first = at + POINT{3 * (pitch / 2), 0};
    for (int i = 0; const CHOICE_OPTION& option : options) {
        // White marks the selected option. The highlight overrides it, but only while the widget
        // has the focus.
        COLOR color = i == selected ? kWhite : kQuietColor;
        if (focused() && i == highlighted) {
            color = kFocusColor;
            DrawToolTip(option.toolTip);
        }
        // Option 4, counting from 0, lands in column 1 of row 1.
        const POINT offset{pitch * (i % kOptionsPerRow), kWidgetLineHeight * (i / kOptionsPerRow)};
        DrawCentered(first + offset, option.text, color);
        ++i;
    }
}

void WIDGET_BUTTON::draw(POINT at) const
{
    // Centred on the screen, so at.x plays no part.
    DrawCentered({kCenterX, at.y}, text, ColorOf(*this, kQuietColor));
    if (focused())
        DrawToolTip(toolTip);
}

int WIDGET_LABEL::height() const
{
    return HeightOf(lines);
}

void WIDGET_LABEL::draw(POINT at) const
{
    DrawLines(at.y, lines, kWhite);
}

void WIDGET_SLIDER::draw(POINT at) const
{
    DrawCategory(*this, at, category);
    if (focused())
        DrawToolTip(toolTip);

    const COLOR color = ColorOf(*this, kWhite);
    // The space right of at.x is split into eighths: the category has the first three, the bar the
    // next three, and the number is centred on the seventh mark.
    const int eighth = (kScreenWidth - at.x) / 8;
    const RECT bar{at.x + 3 * eighth, at.y - 4, 3 * eighth, 2};
    // Multiplying before dividing keeps the precision: 5 in a range of 0 to 10 puts the knob
    // halfway along the bar. The lower limit of 1 avoids a division by zero when minimum and
    // maximum are equal.
    const int knobX = bar.x + bar.width * (value - minimum) / std::max(maximum - minimum, 1);
    DrawFilledRectangle(bar, color);
    DrawFilledRectangle({knobX - 1, at.y - 7, 3, kWidgetLineHeight}, color);
    DrawCentered({at.x + 7 * eighth, at.y}, std::to_string(value), color);
}

void WIDGET_TEXTENTRY::draw(POINT at) const
{
    constexpr int kValueX = 90;
    constexpr int kRightMargin = 9;

    const BatchGuard batch;
    DrawCategory(*this, at, category);
    if (editing)
        drawEditField({kValueX, at.y}, kScreenWidth - kValueX - kRightMargin);
    else
        DrawCentered({kCenterX, at.y}, value, ColorOf(*this, kQuietColor));
}

void WIDGET_TEXTENTRY::drawEditField(POINT at, int width) const
{
    const int leading = GetContextFontLeading();
    const RECT field{at.x - 1, at.y - leading + 2, width, leading + 2};
    DrawFilledRectangle(field, kFocusColor);

    const std::vector<int> widths = TextCharacterWidths(value);
    // The cursor counts characters, not bytes. Clamping keeps the iterator valid, and the end
    // means that the cursor stands after the last character.
    const auto under = widths.begin() + std::clamp(cursor, 0, static_cast<int>(widths.size()));
    // Starts in the pixel before the character under the cursor, because the field begins one
    // pixel left of the text.
    RECT mark{std::accumulate(widths.begin(), under, field.x), field.y + 1, 1, field.height - 2};
    // The last width lacks its gap, so the mark moves on a pixel to clear the last glyph. For the
    // same reason a block on the last character is 2 wider than it, not 1: widths of 6, 5 and 6
    // give the last block 8 pixels, one to spare on each side.
    if (under == widths.end())
        ++mark.x;
    else if (blockCursor)
        mark.width = *under + (under + 1 == widths.end() ? 2 : 1);
    DrawFilledRectangle(mark, kBlack);

    // Drawn after the mark, so that the character under a block cursor stays visible.
    font_DrawText({at, value}, kEditColor);
}

void WIDGET_CONTROLENTRY::draw(POINT at) const
{
    DrawCategory(*this, at, category);
    for (int column = 0; const std::string& binding : bindings) {
        // The first binding is centred on the screen, and each further one lies a third of the
        // screen to the right.
        DrawCentered(at + POINT{kCenterX + column * (kScreenWidth / 3), 0},
                     binding.empty() ? "---" : binding,
                     column == highlighted ? ColorOf(*this, kWhite) : kWhite);
        ++column;
    }
}

void DrawShadowedBox(const RECT& rect, const BoxColors& colors)
{
    const BatchGuard batch;
    // Painted from the outside in, so the order matters. The dark box shows on all four sides
    // until the medium one covers the right and bottom, and the face then hides the middle of
    // both.
    DrawFilledRectangle(rect.grownBy(kBevel), colors.dark);
    DrawFilledRectangle({rect.x, rect.y, rect.width + kBevel, rect.height + kBevel}, colors.medium);
    // The two shades meet diagonally at the corners.
    DrawPoint({rect.x - 1, rect.bottom() + 1}, colors.medium);
    DrawPoint({rect.right() + 1, rect.y - 1}, colors.medium);
    DrawFilledRectangle(rect, colors.face);
}

RECT DrawLabelAsWindow(const TextLines& lines)
{
    constexpr int kCharacterWidth = 6;
    constexpr int kPadding = 16;

    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, utf8StringCount(line));
    // An estimate from the character count, not a measurement: 20 characters make a box 136 wide.
    const int width = kCharacterWidth * static_cast<int>(longest) + kPadding;
    const int height = HeightOf(lines) + kPadding;
    const RECT box{(kScreenWidth - width) / 2, (kScreenHeight - height) / 2, width, height};

    const WidgetTextGuard text;
    const BatchGuard batch;
    DrawShadowedBox(box, look.window);
    DrawLines(box.y + kPadding, lines, kBlack);
    // Includes the bevel, which DrawShadowedBox paints outside the box.
    return box.grownBy(kBevel);
}

} // namespace ovn
