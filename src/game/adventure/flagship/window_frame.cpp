/*
 * Paints the fixed frame of the adventure's screen from tables of rectangles and then makes the
 * space window's context current. DrawSISFrame works from back to front: grey areas, bevelled
 * boxes, then the black, lit and shaded lines, and last the status panel. InitSISContexts serves
 * alone where the frame is still on the screen, and RepairSISBorder restores three edges of the
 * window.
 */
#include "game/adventure/flagship/window_frame.h"

#include "game/adventure/flagship/status_panel.h"
#include "game/shell/kernel.h"
#include "game/shell/panels.h"

namespace ovn {
namespace {

constexpr int kW = kScreenWidth;
constexpr int kH = kScreenHeight;

constexpr RECT kSurround = kSpaceWindow.grownBy(1);
constexpr RECT kMessageBox = {7, 0, kW - 147, 10};
constexpr RECT kTitleBox = {kW - 128, 0, 57, 10};
constexpr Bevel kTextBoxBevel = {1, {0, 0, 115}, {0, 8, 231}};

/// The row that parts the picture of the flagship from the menu.
constexpr int kPanelSeam = 139;

// These meet kSurround without a gap: it begins at column 6 and row 9, and ends before column kW -
// 70 and row kH - 2.
constexpr RECT kGreyAreas[] = {
    {0, 0, kW - 70, 9}, {0, 0, 6, kH - 2}, {0, kH - 2, kW - 70, 2}, {kW - 70, 0, 70, kH}};

constexpr RECT kBlackLines[] = {
    {kSpaceWidth - 1, 0, 1, kH}, {kSpaceWidth, kPanelSeam, 1, 1}, {kW - 1, kPanelSeam, 1, 1}};

constexpr RECT kLitLines[] = {
    {6, 1, 1, 8},
    {kTitleBox.x - 1, 1, 1, 8},
    {0, kH - 1, kSpaceWidth - 1, 1},
    {kSpaceWidth - 2, 0, 1, kH - 1},
    {kW - 1, 0, 1, kPanelSeam},
    {kSpaceWidth, kH - 1, kStatusWidth, 1},
    {kW - 1, kPanelSeam + 1, 1, kH - kPanelSeam - 2},
};

constexpr RECT kShadedLines[] = {
    {kMessageBox.right(), 1, 1, 8},
    {kTitleBox.right(), 1, 1, 9},
    {kTitleBox.right(), 0, 5, 1},
    {0, 0, 7, 1},
    {kMessageBox.right(), 0, 12, 1},
    {0, 1, 1, kH - 2},
    {kSpaceWidth, 0, 1, kPanelSeam},
    {kSpaceWidth + 1, kPanelSeam, kStatusWidth - 2, 1},
    {kSpaceWidth, kPanelSeam + 1, 1, kH - kPanelSeam - 1},
};

void FillAll(std::span<const RECT> areas, COLOR color)
{
    for (const RECT& area : areas)
        DrawFilledRectangle(area, color);
}

} // namespace

void InitSISContexts()
{
    const GraphicsGuard lock;
    SetContext(SpaceContext);
    SetContextFGFrame(ScreenFrame);
    SetContextClipRect(kSpaceWindow);
}

void DrawSISFrame()
{
    // InitSISContexts and the panel's routines take this lock again while it is held here, so it
    // has to nest.
    const GraphicsGuard lock;
    const BatchGuard batch;
    SetContext(ScreenContext);
    FillAll(kGreyAreas, kPanelGrey);
    DrawVantrelBox(kSurround, {1, kPanelLight, kPanelShade}, kBlack);
    DrawVantrelBox(kMessageBox, kTextBoxBevel, kPanelBlue);
    DrawVantrelBox(kTitleBox, kTextBoxBevel, kPanelBlue);
    FillAll(kBlackLines, kBlack);
    FillAll(kLitLines, kPanelLight);
    // The lines go last because they overlap: the lowest pixel of column kSpaceWidth is in both a
    // lit and a shaded line, and shade wins.
    FillAll(kShadedLines, kPanelShade);

    // Set before the panel is drawn, since the panel's routines put back the context they find.
    InitSISContexts();
    ClearSISRect(SIS_PANEL_ALL);
}

void RepairSISBorder()
{
    const ContextGuard context(ScreenContext);
    const BatchGuard batch;
    const auto [x, y, width, height] = kSurround;
    DrawFilledRectangle({x, y, 1, height}, kPanelLight);
    DrawFilledRectangle({kSurround.right() - 1, y, 1, height}, kPanelShade);
    DrawFilledRectangle({x, kSurround.bottom() - 1, width, 1}, kPanelShade);
}

} // namespace ovn
