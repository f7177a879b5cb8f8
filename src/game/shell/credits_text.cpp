/*
 * Turns one entry of the credits into a picture: a font size, a list of columns, then lines whose
 * pieces are split by tabs. Parsing keeps views into the entry instead of copies, so the entry
 * must live until the block has been rendered. Rendering puts each piece at its column's place, in
 * white on a transparent ground.
 */
#include "game/shell/credits_text.h"

#include "libs/graphics/draw.h"
#include "libs/strings/text_scanner.h"

namespace ovn {

namespace {

constexpr std::size_t kMaxColumns = 5;
constexpr std::size_t kMaxPieces = 50;

/// For a column that the entry says nothing about.
constexpr CreditsBlock::Column kPlainColumn{Align::Left, kScreenWidth / 64};

CreditsBlock::Column ParseColumn(std::string_view item)
{
    // The item must not be empty. C/160 gives x 160, while a bare C gives none, and DefaultX fills
    // it in later.
    const std::optional<int> x = item.substr(1).starts_with('/')
                                     ? TextScanner(item.substr(2)).number<std::int16_t>()
                                     : std::nullopt;
    switch (item.front()) {
    case 'L':
        return {Align::Left, x};
    case 'C':
        return {Align::Center, x};
    case 'R':
        return {Align::Right, x};
    default:
        return {};
    }
}

std::vector<CreditsBlock::Column> ParseColumns(std::string_view list)
{
    std::vector<CreditsBlock::Column> columns;
    for (TextScanner items(list); !items.atEnd();) {
        if (const std::string_view item = items.upTo(','); !item.empty())
            columns.push_back(ParseColumn(item));
    }
    // Pads a short list and cuts a long one, so that the renderer finds a column for each of a
    // line's pieces, which are five at most.
    columns.resize(kMaxColumns, kPlainColumn);
    return columns;
}

/// Every line gets its first piece before any gets a second.
std::vector<std::vector<std::string_view>> SplitIntoPieces(std::string_view text)
{
    std::vector<std::vector<std::string_view>> lines;
    for (TextScanner scanner(text); !scanner.atEnd() && lines.size() < kMaxPieces;)
        lines.push_back({scanner.upTo('\n')});

    // First pieces are already counted, so 48 lines leave room for only 2 more pieces, and 50
    // lines for none.
    std::size_t pieces = lines.size();
    for (std::vector<std::string_view>& line : lines) {
        TextScanner scanner(line.front());
        line.front() = scanner.upTo('\t');
        for (; !scanner.atEnd() && line.size() < kMaxColumns && pieces < kMaxPieces; ++pieces)
            line.push_back(scanner.upTo('\t'));
    }
    return lines;
}

int DefaultX(Align align)
{
    if (align == Align::Center)
        return kScreenWidth / 2;
    // Measured in the current context's font, which must be set before this is called.
    const int space = TextWidth(" ");
    return align == Align::Left ? space : kScreenWidth - space;
}

} // namespace

std::optional<CreditsBlock> ParseCreditsBlock(std::string_view entry)
{
    TextScanner scanner(entry);
    const int fontSize = scanner.number().value_or(0);
    const std::string_view columns = scanner.word();
    if (fontSize <= 0 || scanner.rest().empty())
        return std::nullopt;
    return CreditsBlock{fontSize, ParseColumns(columns), SplitIntoPieces(scanner.rest())};
}

DRAWABLE RenderCreditsBlock(const CreditsBlock& block, FONT font)
{
    const OwnedContext canvas = CreateContext();
    const ContextGuard context(canvas);
    SetContextFont(font);
    const int leading = GetContextFontLeading();
    // The extra half leading is room below the last baseline: 3 lines at leading 20 make 10 + 60 =
    // 70.
    const int height = leading / 2 + leading * static_cast<int>(block.lines.size());

    DRAWABLE picture = CreateKeyedPicture({kScreenWidth, height}, kBlack);
    SetContextFGFrame(picture.first());
    int baseline = 0;
    for (const std::vector<std::string_view>& line : block.lines) {
        baseline += leading;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const auto [align, x] = block.columns[i];
            font_DrawText({{x.value_or(DefaultX(align)), baseline}, line[i], align}, kWhite);
        }
    }
    return picture;
}

DRAWABLE CreateKeyedPicture(EXTENT extent, COLOR key)
{
    DRAWABLE picture = CreateDrawable(extent);
    SetFrameTransparentColor(picture.first(), key);
    const OwnedContext canvas = CreateContext(picture.first());
    const ContextGuard context(canvas);
    // A picture filled with its key colour starts out wholly transparent.
    DrawFilledRectangle(MakeRect({}, extent), key);
    return picture;
}

} // namespace ovn
