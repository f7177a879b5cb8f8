/*
 * Works out what the text lines say and draws each of them straight onto the screen. A TextLine
 * makes the off-screen context current, aims it at the screen and clips it to one line, so
 * coordinates start at that line's corner. The status mode and the progress of the warning are
 * kept between calls. DrawAutoPilotMessage() relies on being called again and again: a call moves
 * the pulse on by one step at most, and when the warning lapses it restores the usual message.
 */
#include "game/adventure/flagship/messages.h"

#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/star_lookup.h"
#include "game/shell/game_text.h"
#include "game/shell/options.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "libs/graphics/draw.h"
#include "libs/strings/utf8.h"
#include "libs/time/clock.h"

#include <numeric>
#include <utility>

namespace ovn {
namespace {

constexpr int kBaseline = 6;
constexpr int kEditMargin = 3;
constexpr int kCursorRoom = 2;

constexpr COLOR kStatusPaper = {0, 66, 0};
// The line's own green, light enough to read on it.
constexpr COLOR kStatusInk = {0, 186, 0};
constexpr COLOR kDimInk = {148, 0, 148};

constexpr TimeCount kPulseStep = 63;
constexpr std::array<COLOR, 7> kPulseColors = {{
    {82, 165, 198},
    {49, 132, 181},
    {24, 115, 165},
    {16, 99, 140},
    {8, 90, 123},
    {8, 74, 107},
    {0, 57, 90},
}};

StatusMessageMode curMsgMode = MSG_MODE_DATE;

struct {
    bool showing = false;
    std::size_t shade = 0;
    TimeCount nextPulse = 0;
} warning;

/// While it lives, drawing goes in one batch into one line of the screen, in the tiny font.
class TextLine {
public:
    explicit TextLine(const RECT& area) : clip_(area), area_(area) {}

    void clear(COLOR paper) const { DrawFilledRectangle(MakeRect({}, area_.extent()), paper); }

    void show(std::string_view text, COLOR ink, COLOR paper) const
    {
        clear(paper);
        font_DrawText({{area_.width / 2, kBaseline}, text, Align::Center}, ink);
    }

private:
    // The context comes first so that the guards after it act on OffScreenContext and not on the
    // caller's. Destruction runs in reverse, so the batch ends while the clip is still in force.
    ContextGuard context_{OffScreenContext};
    TargetGuard target_{ScreenFrame};
    ClipGuard clip_;
    FontGuard font_{TinyFont};
    BatchGuard batch_;
    RECT area_;
};

std::string Padded(int number, std::size_t digits)
{
    const std::string text = std::to_string(number);
    // min() keeps the unsigned subtraction from wrapping when the number is longer than `digits`.
    // Padded(7, 2) gives "07", and Padded(123, 2) gives "123".
    return std::string(digits - std::min(digits, text.size()), '0') + text;
}

std::string WithUnit(std::string_view amount, GameText unit)
{
    return std::string(amount) + ' ' + std::string(GameString(unit));
}

std::string DefaultStatus()
{
    switch (curMsgMode) {
    case MSG_MODE_CREDITS:
        return WithUnit(std::to_string(OzevariCredit.get()), GameText::Credits);
    case MSG_MODE_RESOURCES:
        if (BombStage < RefitStage::Begun)
            return WithUnit(std::to_string(GlobData.sis.resource_units), GameText::ResourceUnits);
        return WithUnit(optWhichMenu == Style::Pc ? GameString(GameText::Unlimited) : "∞",
                        GameText::ResourceUnits);
    default:
        return DateToString(GlobData.clock.date);
    }
}

std::string Whereabouts()
{
    if (GameActivity.is(ACT_HYPERSPACE))
        return std::string(
            GameString(InQuasispace() ? GameText::Quasispace : GameText::Hyperspace));
    const bool atStar = GameActivity.is(ACT_SOLAR_SYSTEM) || GameActivity.is(ACT_FINAL_BATTLE);
    return atStar && CurStarDescPtr ? GetClusterName(*CurStarDescPtr) : "";
}

int LeftEdgeOf(std::size_t character, const std::vector<int>& widths)
{
    // `character` may equal the number of widths, which gives the edge after the last one, but
    // must not exceed it. With widths {4, 5, 6}, character 2 starts at 3 + 4 + 5 = 12.
    const auto before = std::span(widths).first(character);
    return std::accumulate(before.begin(), before.end(), kEditMargin);
}

void DrawCursor(std::size_t cursor, bool block, const std::vector<int>& widths)
{
    RECT bar = {LeftEdgeOf(cursor, widths), 0, 1, kMessageLine.height};
    // After the text the cursor is a bar one pixel wide. On a character it starts one pixel early,
    // and a block covers the character too: with widths {4, 5}, a block at 0 has x 2 and width 5,
    // and one at 1 has x 6 and width 7.
    if (cursor < widths.size()) {
        --bar.x;
        if (block)
            bar.width = widths[cursor] + (cursor + 1 == widths.size() ? 2 : 1);
    }
    DrawFilledRectangle(bar, kBlack);
}

bool DrawEditedText(const TextLine& line, std::string_view text, const MessageStyle& style)
{
    const std::vector<int> widths = TextCharacterWidths(text);
    if (LeftEdgeOf(widths.size(), widths) + kCursorRoom >= kMessageLine.width)
        return false;

    line.clear(kPanelBlue);
    // A missing position becomes -1 and then the largest size_t, which is past every character: no
    // cursor is drawn here, and min() below leaves the whole text bright.
    const auto cursor = static_cast<std::size_t>(style.cursor.value_or(-1));
    if (cursor <= widths.size())
        DrawCursor(cursor, style.blockCursor, widths);

    const auto bright =
        std::min(static_cast<std::size_t>(style.dimFrom.value_or(-1)), widths.size());
    // `bright` counts characters but substr() needs bytes, so the split is found from the length
    // of the rest.
    const std::string_view dim = skipUTF8Chars(text, bright);
    font_DrawText({{kEditMargin, kBaseline}, text.substr(0, text.size() - dim.size())},
                  kMessageInk);
    font_DrawText({{LeftEdgeOf(bright, widths), kBaseline}, dim}, kDimInk);
    return true;
}

void PulseWarning()
{
    const TimeCount now = GetTimeCounter();
    if (now < warning.nextPulse)
        return;
    // The colour and the time move on even when nothing may be drawn.
    if (!GameActivity.has(ACTF_ABORT) && GlobData.sis.crew != kFlagshipLost) {
        const GameText text = GlobData.sis.fuel == 0 ? GameText::OutOfFuel : GameText::Autopilot;
        DrawSISMessageEx(GameString(text), {.color = kPulseColors[warning.shade]});
    }
    warning.shade = (warning.shade + 1) % kPulseColors.size();
    warning.nextPulse = now + kPulseStep;
}

} // namespace

StatusMessageMode SetStatusMessageMode(StatusMessageMode mode)
{
    return std::exchange(curMsgMode, mode);
}

void DrawStatusMessage(std::string_view text)
{
    // The panel is not always in its usual place: saved games show a copy of it.
    const ContextGuard context(StatusContext);
    // The corner is read while the panel's context is still current, since TextLine selects
    // another.
    TextLine(kStatusLine.movedBy(GetContextClipRect().corner()))
        .show(text, kStatusInk, kStatusPaper);
}

void DrawStatusMessage()
{
    DrawStatusMessage(DefaultStatus());
}

std::string DateToString(GameDate date)
{
    return std::string(GameString(GameText::January, date.month - 1)) + ' ' + Padded(date.day, 2) +
           "·" + Padded(date.year, 4);
}

std::string CoordinatesToString(POINT universe)
{
    const auto inTenths = [](int units) {
        return Padded(units / 10, 3) + '.' + std::to_string(units % 10);
    };
    return inTenths(universe.x) + " : " + inTenths(universe.y);
}

void DrawSISTitle(std::string_view text)
{
    TextLine(kTitleLine).show(text, kMessageInk, kPanelBlue);
}

void DrawHyperCoords(POINT universe)
{
    DrawSISTitle(CoordinatesToString(universe));
}

void DrawSISMessage(std::string_view text)
{
    DrawSISMessageEx(text, {});
}

void DrawSISMessage()
{
    DrawSISMessage(Whereabouts());
}

bool DrawSISMessageEx(std::string_view text, const MessageStyle& style)
{
    // This puts the photographed pixels back, so after the drawing it would cover the new text.
    if (style.stopFlash)
        StopFlashRect();

    const TextLine line(kMessageLine);
    if (!style.cursor && !style.dimFrom)
        line.show(text, style.color.value_or(kMessageInk), kPanelBlue);
    else if (!DrawEditedText(line, text, style))
        return false;

    // `line` must still be alive: SetFlashRect() measures from the corner of the current clip,
    // which is the message line only until then.
    if (style.flash)
        SetFlashRect(MakeRect({}, kMessageLine.extent()));
    return true;
}

void DrawAutoPilotMessage(bool reset)
{
    const bool hasTarget = GlobData.autopilot.x != kNowhere.x && GlobData.autopilot.y != kNowhere.y;
    const bool due = !reset && (hasTarget || GlobData.sis.fuel == 0);
    if (due) {
        PulseWarning();
    } else if (warning.showing && !reset) {
        // Drawn once, when the warning lapses, because `showing` is cleared below. A reset forgets
        // the warning without drawing.
        DrawSISMessage();
        warning.shade = 0;
    }
    warning.showing = due;
}

} // namespace ovn
