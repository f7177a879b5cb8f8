/*
 * Shows a discovery report over the map strip, typed out letter by letter with sound. The text is
 * first broken into rows and pages, with the last row of an unfinished page given to a notice that
 * more follows. One Typewriter then types the pages in turn, with a wait for a button after each.
 * The picture under the report is saved beforehand and put back at the end.
 */
#include "game/planets/orbit/report.h"

#include "game/planets/orbit.h"
#include "game/planets/orbit/orbit_view.h"
#include "game/planets/system_art.h"
#include "game/shell/game_text.h"
#include "game/shell/options.h"
#include "game/shell/sounds.h"
#include "game/shell/waiting.h"
#include "libs/graphics/draw.h"
#include "libs/strings/utf8.h"

namespace ovn {
namespace {

constexpr COLOR kCellColor = {0, 57, 0};
constexpr COLOR kLetterColor = {0, 255, 0};
constexpr TimeCount kLetterTime = kOneSecond / 20;

/// Takes one row's words off `text`. A word that is longer than a whole row is broken.
std::u32string TakeRow(std::u32string_view& text)
{
    std::u32string row;
    while (!text.empty() && row.size() < kReportColumns) {
        const auto length = static_cast<std::size_t>(
            std::ranges::find_if_not(text, UniChar_isGraph) - text.begin());
        // A word that does not fit is left in the text for the next row. On an empty row it goes
        // on to be cut to the row's width, or the loop would never get past it.
        if (row.size() + length > kReportColumns && !row.empty())
            break;
        const std::size_t taken = std::min(length, kReportColumns);
        row += text.substr(0, taken);
        text.remove_prefix(taken);
        if (taken < length || text.empty())
            break;
        // The separator is used up here: a line break ends the row and anything else becomes one
        // space. A second line break in a row therefore yields an empty row.
        const UniChar separator = text.front();
        text.remove_prefix(1);
        if (separator == '\n')
            break;
        row += U' ';
    }
    // Drops trailing spaces, including one added beyond the full width. For a blank row the search
    // gives npos, and adding 1 wraps to 0, so the result is empty.
    return row.substr(0, row.find_last_not_of(U' ') + 1);
}

TimeCount PauseAfter(UniChar letter)
{
    // At twenty letters a second, a full stop holds for half a second and a comma for 0.3 seconds.
    if (letter == '.' || letter == '!' || letter == '?')
        return 10 * kLetterTime;
    return letter == ',' ? 6 * kLetterTime : kLetterTime;
}

/// Shows pages letter by letter, until a key asks for the rest at once.
class Typewriter {
public:
    Typewriter(CONTEXT context, SOUND sound) : context_(context), sound_(sound) {}

    void type(const ReportPage& page)
    {
        drawGrid();
        // Deadlines add up from the start of the page, so time spent on drawing does not slow the
        // typing. "No." takes 1 + 1 + 10 letter times, and one more for the end of the word.
        TimeCount deadline = GetTimeCounter();
        for (std::size_t row = 0; row < page.size(); ++row) {
            const std::u32string& letters = page[row];
            for (std::size_t column = 0; column < letters.size(); ++column) {
                if (letters[column] == ' ')
                    continue;
                drawLetter(letters[column], {static_cast<int>(column), static_cast<int>(row)});
                const bool endsWord = column + 1 == letters.size() || letters[column + 1] == ' ';
                deadline += PauseAfter(letters[column]) + (endsWord ? kLetterTime : 0);
                strike(deadline);
            }
        }
    }

private:
    [[nodiscard]] POINT corner(POINT cell) const
    {
        // Cells lie one pixel apart, and x is set half a cell in: with cells 5 wide, column 2 is
        // at 2 * 6 + 2 = 14.
        return {cell.x * (cell_.width + 1) + cell_.width / 2, cell.y * (cell_.height + 1) + 1};
    }

    void drawGrid() const
    {
        const ContextGuard context(context_);
        const BatchGuard batch;
        ClearDrawable();
        for (int row = 0; row < int{kReportRows}; ++row) {
            for (int column = 0; column < int{kReportColumns}; ++column) {
                const POINT at = corner({column, row});
                if (optWhichFonts == Style::Pc)
                    DrawStamp({at, SpaceJunkFrame[SystemPicture::ColoredReportCell]});
                else
                    DrawFilledStamp({at, SpaceJunkFrame[SystemPicture::ReportCell]}, kCellColor);
            }
        }
    }

    void drawLetter(UniChar letter, POINT cell) const
    {
        const WORLD_INFO& info = pSolarSysState->worldInfo;
        const ContextGuard context(context_);
        const FontGuard font(info.landerFont);
        const FontEffectGuard effect(optWhichFonts == Style::Pc ? info.landerFontEffect.first()
                                                                : nullptr);
        font_DrawText({corner(cell) + POINT{0, cell_.height}, getStringFromChar(letter)},
                      kLetterColor);
    }

    void strike(TimeCount deadline)
    {
        // Once hurried, letters follow without sound or wait. The flag is never cleared, so later
        // pages also appear at once.
        if (hurried_ || GameActivity.has(ACTF_ABORT))
            return;
        PlaySound(sound_);
        hurried_ = WaitForAnyButtonUntil(Press::New, deadline, ResetInput::No);
    }

    CONTEXT context_;
    SOUND sound_;
    EXTENT cell_ = GetFrameExtent(SpaceJunkFrame[SystemPicture::ReportCell]);
    bool hurried_ = false;
};

} // namespace

std::vector<ReportPage> PaginateReport(std::u32string_view text, std::u32string_view moreLine)
{
    // Centres the notice. The min keeps the unsigned subtraction from wrapping when the notice is
    // wider than a row.
    const std::size_t indent = kReportColumns / 2 - std::min(moreLine.size(), kReportColumns) / 2;
    std::vector<ReportPage> pages;
    while (!text.empty()) {
        ReportPage& page = pages.emplace_back();
        while (!text.empty() && page.size() < kReportRows - 1)
            page.push_back(TakeRow(text));
        if (text.empty())
            break;
        // Tries the last row on a copy of the view. If that finishes the text, the row stays; if
        // not, the notice replaces it, and since `text` has not moved, the same words open the
        // next page.
        std::u32string_view rest = text;
        page.push_back(TakeRow(rest));
        if (rest.empty())
            break;
        page.back() = std::u32string(indent, ' ').append(moreLine);
    }
    return pages;
}

void DoDiscoveryReport(SOUND typingSound)
{
    const WORLD_INFO& info = pSolarSysState->worldInfo;
    // Gives up the graphics lock for the whole report, which spends most of its time waiting.
    const GraphicsUnlock unlocked;
    const OwnedContext strip = CreateContext(ScreenFrame, kMapStrip);
    const auto inStrip = [&](auto action) {
        const ContextGuard context(strip);
        return action();
    };
    // Must be taken before the first grid is drawn, as it is what the strip gets back at the end.
    const DRAWABLE covered = inStrip([] { return CopyContextRect(); });

    FlushInput();
    Typewriter typewriter(strip, typingSound);
    // Pages own their rows, so the converted strings need not outlive the call. An empty text
    // gives no pages.
    for (const ReportPage& page :
         PaginateReport(getUniCharFromString(info.reportTable->text(info.reportIndex)),
                        getUniCharFromString(GameString(GameText::ReportMore)))) {
        typewriter.type(page);
        // A failed wait skips the remaining pages but still restores the strip below.
        if (!WaitForAnyButton(Press::New, kForever, ResetInput::No))
            break;
    }

    inStrip([&] { DrawStamp({{}, covered.first()}); });
    // Waits for the keys to be released, so the press that closed the report is not taken for a
    // new command.
    WaitForNoInput(kForever, ResetInput::Yes);
}

} // namespace ovn
