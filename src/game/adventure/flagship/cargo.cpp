/*
 * Shows the cargo list in the status panel and lets the player throw elements overboard. A row's
 * number is also the index of its element, and the last row is bio mass. CargoMenu() draws the
 * list through SelectKind() and then loops: moving redraws two rows, while discarding changes
 * GlobData.sis and redraws one row and the free room. The drawing functions take the status
 * context themselves, and may be nested.
 */
#include "game/adventure/flagship/cargo.h"

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/panel_list.h"
#include "game/adventure/flagship/pictures.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/shell/game_text.h"
#include "game/shell/menu_keys.h"
#include "game/shell/panels.h"
#include "game/shell/sounds.h"

#include <algorithm>

namespace ovn {
namespace {

constexpr int kHeadingBaseline = 34;
constexpr int kIconLeft = 7;
constexpr int kWorthRight = 32;
constexpr int kAmountRight = 58;
constexpr POINT kRoomCaptionAt = {5, 113};
constexpr RECT kRoomFigure = {40, 107, 20, 7};
constexpr RECT kRule = {4, 117, 56, 1};

// Element rows are 9 apart, so row 2 starts at 35 + 18 = 53. Bio mass stands apart at 119, below
// the rule.
RECT RowBar(int row)
{
    return {19, row == kBioMassRow ? 119 : 35 + 9 * row, 40, 7};
}

void DrawFigure(int figure, POINT right, COLOR ink)
{
    const FontGuard font(TinyFont);
    font_DrawText({right, std::to_string(figure), Align::Right}, ink);
}

void DrawElementAmount(int row, bool highlighted)
{
    const RECT bar = RowBar(row);
    const int baseline = bar.bottom() - 1;
    DrawFilledRectangle(bar, highlighted ? kFaintInk : kPanelBlue);

    // Bio mass shows an amount but no worth, so that column stays empty in its row.
    int amount = GlobData.sis.bio_mass;
    if (row != kBioMassRow) {
        const auto kind = static_cast<std::size_t>(row);
        amount = GlobData.sis.element_amounts[kind];
        DrawFigure(GlobData.element_worth[kind], {kWorthRight, baseline},
                   highlighted ? kPlainInk : kFaintInk);
    }
    DrawFigure(amount, {kAmountRight, baseline}, highlighted ? kBrightInk : kPlainInk);
}

void DrawIcon(int row)
{
    const FRAME icon = row == kBioMassRow ? BioMassIcon() : ElementIcon(row);
    const POINT corner = {kIconLeft, RowBar(row).y};
    DrawFilledRectangle(MakeRect(corner, GetFrameExtent(icon)), kBlack);
    // A stamp is placed by its hot spot, so adding that puts the picture's top left corner on the
    // black box just drawn.
    DrawStamp({corner + GetFrameHot(icon), icon});
}

void SelectKind(std::optional<int> oldKind, int kind)
{
    DrawCargoStrings(oldKind, kind);
    DrawStatusMessage(GameString(GameText::ClassCommon, kind));
}

// Throws one unit away and earns nothing for it. The element's amount and the total mass must fall
// together, since the free room is worked out from the total alone.
void Jettison(int kind)
{
    std::uint16_t& amount = GlobData.sis.element_amounts[static_cast<std::size_t>(kind)];
    // Stops before the subtraction, which would turn an unsigned 0 into 65535.
    if (amount == 0)
        return PlayMenuSound(MenuSound::Error);
    --amount;
    --GlobData.sis.element_mass;
    DrawCargoStrings(kind, kind);
    ShowRemainingCapacity();
}

bool DoDiscardCargo(int& kind)
{
    if (GameActivity.has(ACTF_ABORT) || Pulsed(MenuControl::Cancel))
        return false;
    if (Pulsed(MenuControl::Select)) {
        Jettison(kind);
    } else if (const int step = PulsedStep()) {
        // Wraps within the elements, so a step back from 0 goes to the last one. The old kind is
        // kept because its row must lose its highlight.
        const int oldKind = std::exchange(kind, Wrapped(kind + step, kElementClassCount));
        SelectKind(oldKind, kind);
    }
    SleepThread(kMenuFrame);
    return true;
}

} // namespace

void CargoMenu()
{
    int kind = 0;
    // Having no old row makes DrawCargoStrings() draw the whole list before it highlights the
    // first element.
    SelectKind(std::nullopt, kind);
    SetMenuSounds(kUsualMenuSounds);
    DoInput([&] { return DoDiscardCargo(kind); }, ResetInput::Yes);
    // Puts the usual panel back over the list.
    ClearSISRect(SIS_PANEL_ALL);
}

void DrawCargoDisplay()
{
    const ContextGuard context(StatusContext);
    const BatchGuard batch;
    DrawPanelList(GameText::CargoTitle);

    const FontGuard font(TinyFont);
    font_DrawText({{kWorthRight, kHeadingBaseline}, "$", Align::Right}, kFaintInk);
    font_DrawText({{kAmountRight, kHeadingBaseline}, "#", Align::Right}, kFaintInk);
    for (int row = 0; row <= kBioMassRow; ++row) {
        DrawIcon(row);
        DrawElementAmount(row, false);
    }
    DrawFilledRectangle(kRule, kFaintInk);
    font_DrawText({kRoomCaptionAt, GameString(GameText::CargoRoom)}, kFaintInk);
    ShowRemainingCapacity();
}

// Without an old row the whole list is drawn, otherwise just that row in its plain colours. The
// new row comes last, so when both are the same, as after a discard, it ends up highlighted.
void DrawCargoStrings(std::optional<int> oldRow, std::optional<int> newRow)
{
    const ContextGuard context(StatusContext);
    const BatchGuard batch;
    if (oldRow)
        DrawElementAmount(*oldRow, false);
    else
        DrawCargoDisplay();
    if (newRow)
        DrawElementAmount(*newRow, true);
}

// Only element mass counts against the bays, not bio mass. Two bays hold 1000, so with 300 aboard
// this shows 700.
void ShowRemainingCapacity()
{
    // The final refit can leave more aboard than the remaining bays hold.
    const int room = std::max(GetStorageBayCapacity() - GlobData.sis.element_mass, 0);

    const ContextGuard context(StatusContext);
    const BatchGuard batch;
    // The old figure is wiped first, as a shorter number would leave some of its digits standing.
    DrawFilledRectangle(kRoomFigure, kPanelBlue);
    DrawFigure(room, {kRoomFigure.right() - 1, kRoomCaptionAt.y}, kFaintInk);
}

} // namespace ovn
