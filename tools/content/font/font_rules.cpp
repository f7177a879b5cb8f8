// The rules by which one face is derived from another.

#include "font/font.h"

namespace ovn::content {

namespace {

bool Inked(const Image& glyph, int x, int y)
{
    return glyph.at(x, y).a != 0;
}

/// Replaces each glyph by what `redraw` makes of it, moved so that it begins at x 0 again.
void Redraw(Font& font, const auto& redraw)
{
    for (auto& [character, glyph] : font.glyphs) {
        const Image drawn = redraw(character, glyph);
        if (const Image ink = Trimmed(drawn); !ink.box().empty())
            glyph = ink;
        glyph.move({-glyph.box().x, 0});
    }
}

/// Redraws each pixel, and those next to the glyph, as `pixelAt(glyph, x, y)` says.
void RedrawPixels(Font& font, int margin, const auto& pixelAt)
{
    Redraw(font, [&](char32_t, const Image& glyph) {
        Image result(glyph.box().grownBy(margin));
        result.forEach([&](int x, int y, COLOR& pixel) {
            pixel = pixelAt(glyph, x, y) ? kWhite : kTransparent;
        });
        return result;
    });
}

/// `bold`: thickens strokes to the right, but closes no gap.
void Embolden(Font& font, Job&, const Statement&)
{
    RedrawPixels(font, 1, [](const Image& glyph, int x, int y) {
        return Inked(glyph, x, y) || (Inked(glyph, x - 1, y) && !Inked(glyph, x + 1, y));
    });
}

/// `slant ROWS`: leans by one pixel in so many rows; backward for a negative number.
void Slant(Font& font, Job&, const Statement& rule)
{
    const int rows = rule.integer(0);
    if (rows == 0)
        rule.fail("a slant needs a number of rows");
    RedrawPixels(font, 4,
                 [&](const Image& glyph, int x, int y) { return Inked(glyph, x + y / rows, y); });
}

/// `serifs`: gives upright stems feet, and tall ones a flag.
void AddSerifs(Font& font, Job&, const Statement&)
{
    RedrawPixels(font, 1, [](const Image& glyph, int x, int y) {
        const auto stemEnds = [&](int stem, int inward) {
            const auto alone = [&](int row) {
                return Inked(glyph, stem, row) && !Inked(glyph, stem - 1, row) &&
                       !Inked(glyph, stem + 1, row);
            };
            return alone(y) && alone(y + inward) && Inked(glyph, stem, y + 2 * inward) &&
                   !Inked(glyph, stem, y - inward) && !Inked(glyph, stem - 1, y - inward) &&
                   !Inked(glyph, stem + 1, y - inward);
        };
        const bool foot = y == -1 && ((stemEnds(x + 1, -1) && !Inked(glyph, x - 1, y)) ||
                                      (stemEnds(x - 1, -1) && x >= glyph.box().right()));
        const bool flag = y < -1 && stemEnds(x + 1, 1) && !Inked(glyph, x - 1, y);
        return Inked(glyph, x, y) || foot || flag;
    });
}

/// `wide`: repeats a column right of the middle, in all but the narrowest glyphs.
void Widen(Font& font, Job&, const Statement&)
{
    RedrawPixels(font, 1, [](const Image& glyph, int x, int y) {
        const int width = glyph.box().width;
        const int repeated = width % 2 == 0 ? width / 2 : width - 2;
        return Inked(glyph, width > 3 && x > repeated ? x - 1 : x, y);
    });
}

/// `tall ROW`: repeats the row that is so many above the baseline.
void Heighten(Font& font, Job&, const Statement& rule)
{
    const int repeated = -rule.integer(0);
    RedrawPixels(font, 1, [&](const Image& glyph, int x, int y) {
        return Inked(glyph, x, y < repeated ? y + 1 : y);
    });
}

/// `square`: fills in the rounded corners, except those that tell one character from another.
void Square(Font& font, Job&, const Statement&)
{
    const Font round = font;
    RedrawPixels(font, 0, [](const Image& glyph, int x, int y) {
        const auto corner = [&](int dx, int dy) {
            return Inked(glyph, x + dx, y) && Inked(glyph, x + 2 * dx, y) &&
                   Inked(glyph, x, y + dy) && !Inked(glyph, x + dx, y + dy) &&
                   !Inked(glyph, x - dx, y) && !Inked(glyph, x, y - dy);
        };
        return Inked(glyph, x, y) || corner(1, 1) || corner(-1, 1) || corner(1, -1) ||
               corner(-1, -1);
    });
    for (const char32_t character : std::u32string_view(U"BDSZz025&"))
        font.glyphs[character] = round.glyphs.at(character);
}

/// `bounce N`: lifts about one letter in N off the baseline.
void Bounce(Font& font, Job&, const Statement& rule)
{
    const auto period = static_cast<char32_t>(std::max(1, rule.integer(0)));
    for (char32_t letter = 'a'; letter <= 'z'; letter += period)
        if (const auto found = font.glyphs.find(letter); found != font.glyphs.end())
            found->second.move({0, -1});
}

/// `capitals [FONT]`: small letters become this font's capitals, or those of a smaller one.
void UseCapitals(Font& font, Job& job, const Statement& rule)
{
    const Font source = rule.words.empty() ? font : UseFont(job, rule.word(0), rule);
    for (char32_t letter = 'A'; letter <= 'Z'; ++letter)
        font.glyphs[letter - 'A' + 'a'] = source.glyphs.at(letter);
}

/// `spacing PIXELS`: more room after every glyph. Comes after the rules that redraw.
void Space(Font& font, Job&, const Statement& rule)
{
    for (auto& [character, glyph] : font.glyphs) {
        RECT box = glyph.box();
        box.width += rule.integer(0);
        glyph = Reframed(glyph, box);
    }
}

const FontRule kBold("bold", Embolden);
const FontRule kSlant("slant", Slant);
const FontRule kSerifs("serifs", AddSerifs);
const FontRule kWide("wide", Widen);
const FontRule kTall("tall", Heighten);
const FontRule kSquare("square", Square);
const FontRule kBounce("bounce", Bounce);
const FontRule kCapitals("capitals", UseCapitals);
const FontRule kSpacing("spacing", Space);

} // namespace

} // namespace ovn::content
