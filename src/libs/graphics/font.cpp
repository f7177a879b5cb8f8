/*
 * Builds glyphs from pictures, keeps them by character, and retires a font through the draw queue.
 */
#include "libs/graphics/font.h"

#include "libs/graphics/context_record.h"
#include "libs/graphics/draw_queue.h"
#include "libs/graphics/font_record.h"

namespace ovn {

namespace {

/// Glyphs of up to 7 rows stand on the baseline; taller ones reach up to 3 rows below it.
int Ascent(int height)
{
    constexpr int kTallestWithoutDescent = 7;
    constexpr int kDeepestDescent = 3;
    // A height of 5 gives 5, 9 gives 7, and 12 gives 9.
    return height - std::clamp(height - kTallestWithoutDescent, 0, kDeepestDescent);
}

} // namespace

FONT_CHAR::FONT_CHAR(ZEB_Canvas picture)
    : extent(ZEB_DrawCanvas_GetExtent(picture)), ascent(Ascent(extent.height)),
      coverage(static_cast<std::size_t>(extent.width) * static_cast<std::size_t>(extent.height))
{
    ZEB_DrawCanvas_GetFontCharData(picture, coverage);
}

bool Font::add(char32_t character, ZEB_Canvas picture)
{
    // For a character that is already present, the entry is the old glyph, so the line size below
    // stays as it was.
    const auto [entry, added] = glyphs.try_emplace(character, picture);
    const EXTENT advance = entry->second.advance();
    leading = {std::max(leading.width, advance.width),
               std::max(leading.height, advance.height + 1)};
    return added;
}

const FONT_CHAR* Font::find(char32_t character) const
{
    const auto entry = glyphs.find(character);
    return entry == glyphs.end() ? nullptr : &entry->second;
}

void DestroyFont(FONT font)
{
    // Contexts must let go of the font first; the queued deletion then waits behind text commands
    // that still point to its glyphs.
    ForgetFontInContexts(font);
    ZEB_DrawScreen_Delete(std::unique_ptr<Font>(font));
}

} // namespace ovn
