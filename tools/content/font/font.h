// Fonts as the builder makes them, measured and drawn as the game will.

#pragma once

#include "core/job.h"
#include "picture/image.h"

namespace ovn::content {

struct Font {
    /// White, with the left edge at x 0. The row above y 0 is the last one above the baseline.
    std::map<char32_t, Image> glyphs;

    /// The rows that every glyph is given; the game finds the baseline from their number.
    RECT rows() const;
    int leading() const { return rows().height + 2; }

    /// These fail, against `where`, on a character that the font lacks.
    int width(std::string_view text, const Statement& where) const;
    Image render(std::string_view text, const Statement& where) const;
};

/// A line in the body of a font, which adds glyphs or alters those that it has.
using FontRule = Registered<void(Font&, Job&, const Statement&)>;

/// The font asset `name`.
const Font& UseFont(Job& job, const std::string& name, const Statement& user);

std::u32string Characters(std::string_view text, const Statement& where);

} // namespace ovn::content
