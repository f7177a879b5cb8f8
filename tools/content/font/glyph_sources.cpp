// The font rules that bring glyphs in: from another font, from pixels or from pen strokes.

#include "font/font.h"
#include "picture/svg.h"

#include <cmath>
#include <sstream>

namespace ovn::content {

namespace {

/// The words of each line that is not blank or a comment.
std::vector<Statement> ReadLines(Job& job, const std::string& path)
{
    std::vector<Statement> lines;
    int number = 0;
    for (const std::string_view text : Split(job.read(path), '\n')) {
        Statement line{.file = path, .line = ++number};
        for (const std::string_view word : Split(text, ' '))
            if (!word.empty())
                line.words.emplace_back(word);
        if (!line.words.empty() && !text.starts_with("//"))
            lines.push_back(line);
    }
    return lines;
}

char32_t CharacterNamed(const Statement& line, std::size_t index)
{
    return line.word(index) == "space" ? U' ' : Characters(line.word(index), line).front();
}

/// `from FONT`
void TakeFont(Font& font, Job& job, const Statement& rule)
{
    font = UseFont(job, rule.word(0), rule);
}

/// `glyphs FILE ascent=ROWS`. The file holds strips: a line "glyphs A B C", then the rows of those
/// glyphs side by side, in "#" and ".".
void TakePixels(Font& font, Job& job, const Statement& rule)
{
    const std::vector<Statement> lines = ReadLines(job, rule.path(0));
    const int ascent = rule.integer("ascent", 7);
    const Statement* strip = nullptr;
    int y = 0;
    for (const Statement& line : lines) {
        if (line.word(0) == "glyphs") {
            strip = &line;
            y = -ascent;
            continue;
        }
        if (!strip || line.words.size() + 1 != strip->words.size())
            line.fail("the row does not match its 'glyphs' line");
        for (std::size_t i = 0; i < line.words.size(); ++i) {
            const std::string& cells = line.words[i];
            Image& glyph = font.glyphs[CharacterNamed(*strip, i + 1)];
            Image row({0, y, static_cast<int>(cells.size()), 1});
            if (y == -ascent)
                glyph = row;
            if (row.box().width != glyph.box().width)
                line.fail("the rows of '" + strip->words[i + 1] + "' differ in width");
            row.forEach([&](int x, int, COLOR& ink) { ink = cells[x] == '#' ? kWhite : ink; });
            Compose(glyph, row);
        }
        ++y;
    }
}

/// `strokes FILE height=PIXELS weight=PIXELS`. Each line of the file is a character, its width and
/// an SVG path, on a grid on which capitals reach from 0 down to 10.
void TakeStrokes(Font& font, Job& job, const Statement& rule)
{
    constexpr double kGridHeight = 10;
    const int height = rule.integer("height", 10);
    const double weight = rule.number("weight", 1);
    const double scale = (height - weight) / kGridHeight;
    for (const Statement& line : ReadLines(job, rule.path(0))) {
        // Stretched a little, so that both outer stems stand on whole pixels.
        const int width = static_cast<int>(std::lround(line.number(1) * scale + weight));
        const double stretch = line.number(1) > 0 ? (width - weight) / line.number(1) : scale;
        std::ostringstream svg;
        svg << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 " << -height << ' ' << width
            << ' ' << 2 * height << "'><path fill='none' stroke='#fff' stroke-linecap='round' "
            << "stroke-linejoin='round' stroke-width='" << weight / scale << "' transform='matrix("
            << stretch << " 0 0 " << scale << ' ' << weight / 2 << ' ' << weight / 2 - height
            << ")' d='";
        for (std::size_t i = 2; i < line.words.size(); ++i)
            svg << line.words[i] << ' ';
        svg << "'/></svg>";
        const Image ink = Svg(line.file, svg.str()).render("");
        font.glyphs[CharacterNamed(line, 0)] =
            Reframed(ink, {0, -height, width, height + std::max(0, ink.box().bottom())});
    }
}

const FontRule kFrom("from", TakeFont);
const FontRule kGlyphs("glyphs", TakePixels);
const FontRule kStrokes("strokes", TakeStrokes);

} // namespace

} // namespace ovn::content
