/*
 * Lays out a line of text glyph by glyph in the context's font, either to measure it or to draw
 * it. Measuring and drawing share one walk over the characters, so they agree on where the line
 * ends and which characters the font lacks. Drawing measures first, because the alignment needs
 * the width, then moves a pen along the baseline and gives the context one command per glyph.
 */
#include "libs/graphics/text.h"

#include "libs/graphics/context_record.h"
#include "libs/graphics/font_record.h"
#include "libs/strings/utf8.h"

#include <limits>

namespace ovn {

namespace {

/// Visits the glyph of each of the first `count` characters: null where the font has none.
template <class Visitor>
void ForEachGlyph(std::string_view string, int count, Visitor visit)
{
    const FONT font = GetContextFont();
    for (int i = 0; font && i < count; ++i) {
        const UniChar character = getCharFromString(string);
        if (character == 0)
            break;
        visit(font->find(character));
    }
}

template <class Visitor>
void ForEachGlyph(const TEXT& text, Visitor visit)
{
    // The cap applies only here. TextCharacterWidths uses the other overload and so sees the whole
    // string.
    ForEachGlyph(text.string, std::min(text.count, TEXT::kMaxCharacters), visit);
}

int AlignmentOffset(Align align, int width)
{
    if (align == Align::Left)
        return 0;
    return align == Align::Center ? width / 2 : width;
}

} // namespace

int GetContextFontLeading()
{
    const FONT font = GetContextFont();
    return font ? font->leading.height : 0;
}

int GetContextFontLeadingWidth()
{
    const FONT font = GetContextFont();
    return font ? font->leading.width : 0;
}

RECT TextRect(const TEXT& text)
{
    int width = 0;
    int above = 0;
    int below = 0;
    bool endsInGap = false;
    ForEachGlyph(text, [&](const FONT_CHAR* glyph) {
        endsInGap = glyph != nullptr;
        if (!glyph)
            return;
        width += glyph->advance().width;
        above = std::max(above, glyph->ascent);
        below = std::max(below, glyph->advance().height - glyph->ascent);
    });
    // An advance includes a pixel of gap, which the end of the line does not need: advances of 6,
    // 5 and 7 make a width of 17. If the last character has no glyph, nothing is taken off.
    if (endsInGap)
        --width;
    return {text.baseline.x - AlignmentOffset(text.align, width), text.baseline.y - above, width,
            above + below};
}

std::vector<int> TextCharacterWidths(std::string_view string)
{
    std::vector<int> widths;
    ForEachGlyph(string, std::numeric_limits<int>::max(), [&](const FONT_CHAR* glyph) {
        widths.push_back(glyph ? glyph->advance().width : 0);
    });
    // Drops the same gap as TextRect, so that the sums match.
    if (!widths.empty() && widths.back() > 0)
        --widths.back();
    return widths;
}

void font_DrawText(const TEXT& text)
{
    font_DrawText(text, GetContextForeGroundColor());
}

void font_DrawText(const TEXT& text, COLOR color)
{
    Context* context = GetDrawingContext();
    const RECT bounds = TextRect(text);
    if (!context || bounds.empty())
        return;

    const ZEB_Image& backing = context->fontBacking(color);
    // The alignment is already in bounds.x, while y stays on the baseline rather than at the top
    // of the bounds.
    POINT pen = context->origin() + POINT{bounds.x, text.baseline.y};
    ForEachGlyph(text, [&](const FONT_CHAR* glyph) {
        if (!glyph)
            return;
        context->draw(command::FontChar{glyph, &backing, pen, context->mode});
        pen.x += glyph->advance().width;
    });
}

void font_DrawTracedText(const TEXT& text, COLOR color, COLOR outline)
{
    // Four copies, each a pixel off in one direction, make the outline. The text itself must come
    // last, or they would cover it.
    for (const POINT offset : {POINT{-1, 0}, POINT{1, 0}, POINT{0, -1}, POINT{0, 1}}) {
        TEXT moved = text;
        moved.baseline += offset;
        font_DrawText(moved, outline);
    }
    font_DrawText(text, color);
}

} // namespace ovn
