// What a FONT stands for. Only the drawing library looks inside.

#pragma once

#include "libs/graphics/backend/canvas.h"
#include "libs/graphics/font.h"

#include <unordered_map>
#include <vector>

namespace ovn {

struct FONT_CHAR {
    explicit FONT_CHAR(ZEB_Canvas picture);

    /// The glyph with the gap of one pixel that follows it.
    [[nodiscard]] EXTENT advance() const { return {extent.width + 1, extent.height + 1}; }

    EXTENT extent;
    /// How far below the glyph's top the baseline is.
    int ascent;
    /// One byte a pixel.
    std::vector<std::uint8_t> coverage;
};

struct Font {
    /// Returns false, and keeps the old glyph, when the character already has one.
    bool add(char32_t character, ZEB_Canvas picture);

    [[nodiscard]] const FONT_CHAR* find(char32_t character) const;

    /// The room that any one character needs: the widest advance, by the height of a line.
    EXTENT leading{0, 1};
    std::unordered_map<char32_t, FONT_CHAR> glyphs;
};

} // namespace ovn
