/*
 * Builds fonts from manifest rules, writes their glyphs as pictures, and measures and draws text
 * with them. UseFont runs the rules of a font's body in order over one Font, so each rule works on
 * the glyphs that earlier ones left. BuildFont then gives all glyphs the same rows and adds a PNG
 * for each. `width` and `render` advance by the same glyph width and gap, so that measured and
 * drawn text agree.
 */
#include "font/font.h"

#include "picture/png_file.h"

#include <glib.h>

#include <cstdio>

namespace ovn::content {

namespace {

/// The game leaves this much after every glyph.
constexpr int kGap = 1;

std::string Hex(char32_t character)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%x", static_cast<unsigned>(character));
    return digits;
}

const Image& GlyphOf(const Font& font, char32_t character, const Statement& where)
{
    const auto glyph = font.glyphs.find(character);
    if (glyph == font.glyphs.end())
        where.fail("the font has no glyph for U+" + Hex(character));
    return glyph->second;
}

void BuildFont(Job& job)
{
    const Font& font = UseFont(job, job.name(), job.asset());
    const std::string folder = job.pathOf(job.name()) + ".fon";
    // Called only for its check: a font without a space fails here.
    GlyphOf(font, ' ', job.asset());
    RECT box = font.rows();
    for (const auto& [character, glyph] : font.glyphs) {
        // Opaque, white on black: the game then takes brightness as coverage.
        box.width = glyph.box().width;
        Image cell(box, kBlack);
        Compose(cell, glyph, Blend::Onto);
        job.addFile(folder + "/" + Hex(character) + ".png", EncodePng(cell));
    }
    job.addKey(job.name(), "FONTRES", folder);
}

const AssetKind kFont("font", BuildFont);

} // namespace

RECT Font::rows() const
{
    int ascent = 1;
    int descent = 0;
    for (const auto& [character, glyph] : glyphs) {
        ascent = std::max(ascent, -glyph.box().y);
        descent = std::max(descent, glyph.box().bottom());
    }
    // The game knows these shapes: up to 7 rows with none below the baseline, 7 with one or two
    // below, and 7 or more with three below.
    constexpr int kAscentOfSmallFonts = 7;
    constexpr int kDescentOfLargeFonts = 3;
    // Makes the height alone tell the baseline. Ascent 9 with descent 0 becomes 9 + 3 = 12 rows;
    // ascent 5 with descent 1 becomes 7 + 1 = 8; ascent 5 with descent 0 stays at 5.
    if (ascent > kAscentOfSmallFonts || descent > kDescentOfLargeFonts)
        descent = kDescentOfLargeFonts;
    if (descent > 0)
        ascent = std::max(ascent, kAscentOfSmallFonts);
    return {0, -ascent, 0, ascent + descent};
}

int Font::width(std::string_view text, const Statement& where) const
{
    int total = 0;
    for (const char32_t character : Characters(text, where))
        total += GlyphOf(*this, character, where).box().width + kGap;
    // No gap follows the last glyph: widths 5 and 4 give 5 + 1 + 4 = 10. Empty text would come to
    // -1 and is held at 0.
    return std::max(0, total - kGap);
}

Image Font::render(std::string_view text, const Statement& where) const
{
    Image line;
    int x = 0;
    for (const char32_t character : Characters(text, where)) {
        // A copy, because moving it into place must not shift the font's own glyph.
        Image glyph = GlyphOf(*this, character, where);
        glyph.move({x, 0});
        Compose(line, glyph);
        x += glyph.box().width + kGap;
    }
    return line;
}

const Font& UseFont(Job& job, const std::string& name, const Statement& user)
{
    return job.once(name, [&] {
        Font font;
        for (const Statement& line : job.use(name, user).body) {
            // The lookup goes by function type as well as name, so a rule must be registered with
            // exactly this signature.
            const auto rule = job.lookUp<void(Font&, Job&, const Statement&)>(line.keyword);
            if (!rule)
                line.fail("there is no font rule called '" + line.keyword + "'");
            rule(font, job, line);
        }
        return font;
    });
}

std::u32string Characters(std::string_view text, const Statement& where)
{
    // Must come before the loop, which steps by the length that each lead byte announces; a
    // sequence cut short would carry it past the end that it compares with.
    if (!g_utf8_validate_len(text.data(), text.size(), nullptr))
        where.fail("the text is not UTF-8");
    std::u32string characters;
    for (const char* next = text.data(); next != text.data() + text.size();
         next = g_utf8_next_char(next))
        characters += g_utf8_get_char(next);
    return characters;
}

} // namespace ovn::content
