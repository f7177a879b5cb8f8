/*
 * Plays out the report of a victory above the window of the player's ships, and pays for the
 * wrecks as it counts them. ReportSalvage() leads: it makes a Report, fades the headline in, then
 * pays for and shows one wreck at a time, and CloseReport() swaps the count for the final sum.
 * Report takes the graphics context for each drawing and gives it up before sleeping. Any button
 * hurries the animation and Escape cuts the ending short, but neither changes what is paid.
 */
#include "game/adventure/encounter/salvage_report.h"

#include "game/adventure/encounter.h"
#include "game/adventure/escort_pick.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/battle/race_desc.h"
#include "game/shell/game_text.h"
#include "game/shell/input_state.h"
#include "game/shell/waiting.h"
#include "game/state/activity.h"
#include "libs/graphics/draw.h"
#include "libs/strings/utf8.h"

namespace ovn {
namespace {

/// What a new ship is worth, by race. Its wreck fetches an eighth.
constexpr std::array<int, kRaceCount> kShipWorth = {1600, 3000, 1100, 2300, 2000, 500,  1800, 1600,
                                                    1000, 2200, 1200, 2300, 3600, 1700, 1000, 2100,
                                                    4400, 700,  3000, 600,  1300, 3000, 2300, 0};
constexpr int kSalvageDivisor = 8;

// From the corner of the report.
constexpr RECT kWreckRow = {10, 9, 98, 22};
// Shares its corner with kWreckRow and is wider, so filling it for the final sum also wipes the
// wrecks.
constexpr RECT kSumBox = {10, 9, 132, 22};
constexpr POINT kFirstWreck = {12, 12};
constexpr POINT kPortrait = {32, 56};
constexpr POINT kHeadline = {100, 45};
constexpr POINT kCaption = {100, 68};
constexpr int kHeadlineSpacing = 11;
constexpr int kCaptionSpacing = 6;
constexpr int kFigureBaseline = 23;
constexpr int kTotalWidth = 34;
// Five wrecks start at 12, 29, 46, 63 and 80, inside a row that runs from 10 to 108.
constexpr int kWreckSpacing = 17;
constexpr int kWrecksPerRow = 5;

constexpr COLOR kFigureColor = kBlueOnBlack;
constexpr COLOR kCaptionColor = {66, 66, 66};

/// From the grey of the panel, in which a headline is invisible, to its full strength.
constexpr std::array<COLOR, 7> fade_cycle = {{{82, 82, 82},
                                              {74, 74, 74},
                                              {66, 66, 66},
                                              {49, 49, 49},
                                              {41, 41, 41},
                                              {33, 33, 33},
                                              {24, 24, 24}}};
constexpr std::array<COLOR, 10> fade_ship_cycle = {{{57, 0, 0},
                                                    {123, 0, 0},
                                                    {189, 0, 0},
                                                    {255, 82, 82},
                                                    {255, 165, 165},
                                                    {255, 255, 255},
                                                    {255, 165, 165},
                                                    {255, 82, 82},
                                                    {222, 0, 0},
                                                    {189, 0, 0}}};
constexpr TimeCount kFadeStep = kOneSecond / 20;
constexpr TimeCount kFlashStep = kOneSecond / 15;
constexpr TimeCount kVictoryPause = 3 * kOneSecond;
constexpr TimeCount kSalvagePause = 2 * kOneSecond;

enum class Fading { In, Out };

// Quitting the game counts as a key press, so that the animations don't hold it up.
bool IsHurried()
{
    return AnyButtonPress() || GameActivity.has(ACTF_ABORT);
}

// Looks at whether the key is down at this moment, so a press that was let go before the call goes
// unnoticed.
bool IsDismissed()
{
    return Held(kPlayerSide, FlightControl::Escape);
}

// Works on whole characters rather than bytes, since a letter outside ASCII takes several bytes in
// UTF-8.
std::string UpperCased(std::string_view text)
{
    std::u32string characters = getUniCharFromString(text);
    std::transform(characters.begin(), characters.end(), characters.begin(), UniChar_toUpper);
    return getStringFromWide(characters);
}

// Holds the area of the header picture, from whose corner the places in the constants above are
// measured. Creating it draws the ship window, the header, the portrait and the caption; the
// headline and the figures come later from the other methods.
class Report {
public:
    explicit Report(const ShipLooks& looks) : icon_(looks.icons)
    {
        const ContextGuard context(SpaceContext);
        const BatchGuard batch;
        area_ = DrawArmadaPickShip(WithHeader::Yes);
        // The portrait is the frame that follows the icon in the race's pictures.
        DrawStamp({at(kPortrait), IncFrameIndex(icon_)});
        const FontGuard font(TinyFont);
        const std::string name = UpperCased(looks.race_strings->text(kSalvageReportString));
        font_DrawText({at(kCaption), name, Align::Center}, kCaptionColor);
        font_DrawText({at(kCaption + POINT{0, kCaptionSpacing}),
                       GameString(GameText::SalvageWrecks), Align::Center},
                      kCaptionColor);
    }

    /// The headline is the text `first` and the one after it. A key skips to the end.
    void fade(GameText first, Fading fading) const
    {
        constexpr int kLastStep = fade_cycle.size() - 1;
        // Drops presses made before the fade, which would otherwise skip it at once.
        FlushInput();
        for (int step = 0; step <= kLastStep; ++step) {
            // Jumps to the last step instead of leaving the loop, so the final colour is still
            // drawn. A key at step 2 goes to step 6: fading in ends on the darkest grey, fading
            // out on fade_cycle[0], the grey of the panel.
            if (IsHurried())
                step = kLastStep;
            drawHeadline(first, fade_cycle[fading == Fading::In ? step : kLastStep - step]);
            SleepThread(kFadeStep);
        }
    }

    // Keeps the running total in a box at the right end of the header, as far from its edge as the
    // wrecks are from the left one.
    void showTotal(int total) const
    {
        const RECT box = {area_.width - kWreckRow.x - kTotalWidth, kWreckRow.y, kTotalWidth,
                          kWreckRow.height};
        drawFigure(box, {{box.right() - 1, kFigureBaseline}, std::to_string(total), Align::Right});
    }

    void showSum(int total) const
    {
        std::string sum = std::to_string(total) + ' ';
        sum += GameString(GameText::ResourceUnits);
        drawFigure(kSumBox, {{kSumBox.center().x, kFigureBaseline}, sum, Align::Center});
    }

    void showWreck(int index)
    {
        const int column = index % kWrecksPerRow;
        // Starting a row blacks out the one before: wreck 5 is the sixth and takes the place of
        // the first. The empty figure adds no text.
        if (column == 0)
            drawFigure(kWreckRow, {});
        const STAMP wreck{at(kFirstWreck + POINT{column * kWreckSpacing, 0}), icon_};
        for (const COLOR color : fade_ship_cycle) {
            // Once set, this stays set for the life of the report, so one key press lets the
            // remaining wrecks appear without flashing or waiting.
            hurried_ = hurried_ || IsHurried();
            if (hurried_)
                break;
            {
                const ContextGuard context(SpaceContext);
                DrawFilledStamp(wreck, color);
            }
            SleepThread(kFlashStep);
        }
        const ContextGuard context(SpaceContext);
        // Replaces the last flash colour with the icon itself, and is the only drawing of the
        // wreck when the flashing is skipped.
        DrawStamp(wreck);
    }

private:
    [[nodiscard]] POINT at(POINT offset) const { return area_.corner() + offset; }

    void drawHeadline(GameText first, COLOR color) const
    {
        const ContextGuard context(SpaceContext);
        const FontGuard font(MicroFont);
        for (const int line : {0, 1}) {
            const POINT baseline = at(kHeadline + POINT{0, line * kHeadlineSpacing});
            font_DrawText({baseline, GameString(first, line), Align::Center}, color);
        }
    }

    // Takes the box and the baseline from the header's corner and moves both to the screen. The
    // box is filled first, which removes the figure shown before.
    void drawFigure(const RECT& box, TEXT figure) const
    {
        const ContextGuard context(SpaceContext);
        const FontGuard font(MicroFont);
        const BatchGuard batch;
        DrawFilledRectangle(box.movedBy(area_.corner()), kBlack);
        figure.baseline = at(figure.baseline);
        font_DrawText(figure, kFigureColor);
    }

    FRAME icon_;
    RECT area_;
    bool hurried_ = false;
};

// Escape is looked for after each wait and fade, and leaves the report as it stands. The order
// matters: both headlines use the same place, so the victory text must fade into the panel before
// the salvage text appears there.
void CloseReport(const Report& report, int total)
{
    WaitForAnyButton(Press::New, kVictoryPause, ResetInput::No);
    if (IsDismissed())
        return;
    report.fade(GameText::Victory1, Fading::Out);
    if (IsDismissed())
        return;
    report.showSum(total);
    report.fade(GameText::Salvaged1, Fading::In);
    WaitForAnyButton(Press::New, kSalvagePause, ResetInput::No);
    if (!IsDismissed())
        report.fade(GameText::Salvaged1, Fading::Out);
}

} // namespace

int SalvageWorth(Race race)
{
    // The division drops the remainder, so a ship worth 500 fetches 62. A race outside the table
    // makes at() throw.
    return kShipWorth.at(static_cast<std::size_t>(race)) / kSalvageDivisor;
}

void ReportSalvage(const SHIP_FRAGMENT& firstShip, int wrecks)
{
    const int worth = SalvageWorth(firstShip.race);
    DrawStatusMessage();
    Report report(firstShip.looks);
    report.fade(GameText::Victory1, Fading::In);
    for (int i = 0; i < wrecks; ++i) {
        // Pays wreck by wreck, before each is shown. Three wrecks at 200 bring the total to 200,
        // 400 and 600, and the sum in CloseReport() is the same 600; that one is for display and
        // pays nothing more.
        DeltaSISGauges(0, 0, worth);
        report.showTotal((i + 1) * worth);
        report.showWreck(i);
    }
    CloseReport(report, wrecks * worth);
}

} // namespace ovn
