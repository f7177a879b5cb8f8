// Measuring and drawing a line of UTF-8 text in the current font.

#pragma once

#include "libs/graphics/context.h"

#include <string_view>
#include <vector>

namespace ovn {

/// Which part of the line lies at the baseline point.
enum class Align { Left, Center, Right };

struct TEXT {
    /// No line shows more characters than this.
    static constexpr int kMaxCharacters = 100;

    POINT baseline;
    std::string_view string;
    Align align = Align::Left;
    /// In characters, not bytes.
    int count = kMaxCharacters;
};

/// The height of a line, or 0 without a font.
int GetContextFontLeading();

/// The widest advance, or 0 without a font.
int GetContextFontLeadingWidth();

/// What the text would cover; empty, at the baseline point, when it shows nothing.
RECT TextRect(const TEXT& text);

inline int TextWidth(std::string_view string)
{
    return TextRect({{}, string}).width;
}

/// The width of each character, however many there are. They add up to the width of the line.
std::vector<int> TextCharacterWidths(std::string_view string);

void font_DrawText(const TEXT& text);
void font_DrawText(const TEXT& text, COLOR color);

/// Draws the text inside an outline one pixel wide.
void font_DrawTracedText(const TEXT& text, COLOR color, COLOR outline);

} // namespace ovn
