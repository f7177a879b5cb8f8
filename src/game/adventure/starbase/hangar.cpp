/*
 * Draws the shipyard's picture and moves its doors and power lines. Hangar::draw lays down the
 * blueprint and then the hangar; ShowCombatShip repaints the bays of the given ships frame by
 * frame. animatePowerLines keeps its own time and does nothing until a step is due, so it can be
 * called on every pass. The clipping of a bay and its crew strip both start from BayRect, which
 * keeps them in line.
 */
#include "game/adventure/starbase/hangar.h"

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/roster.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/starbase/department.h"
#include "game/adventure/starbase/outfit_rules.h"
#include "game/adventure/starbase/ship_picture.h"
#include "game/adventure/starbase/shipyard_rules.h"
#include "game/battle/allies.h"
#include "game/shell/input_state.h"
#include "game/shell/kernel.h"
#include "game/state/glob_data.h"
#include "libs/graphics/color_map.h"
#include "libs/graphics/draw.h"

namespace ovn {
namespace {

constexpr int kHangarFrame = 0;
constexpr int kLeftDoorFrame = 1;
constexpr int kRightDoorFrame = 2;
// The races' pictures run from here up to the power lines at 24, so a race's number can be 20 at
// most.
constexpr int kFirstRaceFrame = 3;
constexpr int kPowerLinesFrame = 24;

constexpr EXTENT kBaySize = {34, 40};
constexpr int kBayLefts[kBaysPerRow] = {0, 38, 76, 131, 169, 207};
constexpr int kBayTops[] = {88, 172};
constexpr POINT kShipInBay = {18, 17};
constexpr RECT kCrewLine = {0, kBaySize.height - 7, kBaySize.width, 6};

constexpr int kDoorWidth = kBaySize.width / 2;
constexpr TimeCount kDoorFrameTime = kOneSecond / 24;
constexpr TimeCount kPulseTime = 56;

constexpr COLOR kBlueprintInk = {0, 0, 181};
constexpr COLOR kQuartersInk = {82, 82, 255};
constexpr COLOR kCrewInk = {0, 165, 0};
constexpr COLOR kScrapInk = {148, 0, 0};

void DrawBlueprint()
{
    const DRAWABLE blueprints = LoadGraphicInstance("graphics.blueprints");
    const ColorGuard color(kBlueprintInk);
    // The last picture goes down first, then the pieces, and the bunks, minerals and fuel at the
    // end, so that they lie on top of the modules.
    DrawFilledStamp({{}, blueprints[blueprints.count() - 1]});
    for (const OutfitRow row : {OutfitRow::Drives, OutfitRow::Jets, OutfitRow::Modules}) {
        for (int slot = 0; slot < SlotCount(row); ++slot) {
            const Module piece = PieceAt({row, slot});
            SetContextForeGroundColor(piece == MOD_CREW_QUARTERS ? kQuartersInk : kBlueprintInk);
            DrawShipPiece(blueprints, piece, slot, ShipView::Blueprint);
        }
    }

    for (int crew = 0; crew < GetCrewCount(); ++crew)
        DrawBunk(crew, true);
    DrawMineralsAboard();
    DrawFuelAboard();
}

/// While it lives, drawing is measured from the corner of a bay, and kept within it.
struct BayGuard {
    explicit BayGuard(int bay) : clip(BayRect(bay).movedBy(kSpaceWindow.corner())) {}

    // The order of these members matters: the clip applies to the current context, so the context
    // has to be set first.
    ContextGuard context{SpaceContext};
    ClipGuard clip;
    BatchGuard batch;
};

} // namespace

RECT BayRect(int bay)
{
    // Bays count from 0 along the upper row and on into the lower: bay 7 is column 1 of row 1, so
    // its corner is at 38, 172.
    return MakeRect({kBayLefts[bay % kBaysPerRow], kBayTops[bay / kBaysPerRow]}, kBaySize);
}

RECT CrewStrip(int bay)
{
    return RECT{0, kCrewLine.y + 1, kCrewLine.width, kCrewLine.height - 1}.movedBy(
        BayRect(bay).corner());
}

RECT BlueprintRect()
{
    return {0, 0, kSpaceWindow.width, 61};
}

void ShowShipCrew(const SHIP_FRAGMENT& escort)
{
    const BayGuard bay(escort.slot);
    const FontGuard font(TinyFont);
    const bool scrap = escort.crew_level == 0;
    const std::string text = scrap ? "SCRAP" : EscortCrewText(escort);
    DrawFilledRectangle(kCrewLine, kBlack);
    font_DrawText({{kCrewLine.width / 2, kCrewLine.bottom()}, text, Align::Center},
                  scrap ? kScrapInk : kCrewInk);
}

void Hangar::draw()
{
    DrawBlueprint();
    {
        // The hangar's walls take the place of the window's border.
        const auto [x, y, width, height] = kSpaceWindow;
        const ClipGuard clip(RECT{x - 1, y, width + 2, height + 1});
        DrawStamp({{}, pictures_[kHangarFrame]});
    }
    animatePowerLines();
}

void Hangar::ShowCombatShip(std::span<const SHIP_FRAGMENT* const> ships, Doors doors)
{
    if (ships.empty())
        return;
    // Drops earlier key presses, such as the one that led here, which would otherwise cut the
    // doors short.
    FlushInput();
    // Draws 18 frames unless cut short. Closing takes the gap from 17 to 0; opening takes it from
    // 1 to 18, one more than a door's width. A key sets stepsLeft to 0, so the doors still reach
    // their final position.
    for (int stepsLeft = kDoorWidth; stepsLeft >= 0; --stepsLeft) {
        SleepThread(kDoorFrameTime);
        if (AnyButtonPress())
            stepsLeft = 0;

        // Taken after the sleep, so that the lock is not held between frames.
        const GraphicsGuard lock;
        const BatchGuard batch;
        for (const SHIP_FRAGMENT* ship : ships)
            drawBay(*ship, doors == Doors::Close ? stepsLeft : kDoorWidth + 1 - stepsLeft);
        animatePowerLines();
    }
}

void Hangar::animatePowerLines()
{
    const TimeCount now = GetTimeCounter();
    if (now < nextPulse_ || !colorMaps_)
        return;
    nextPulse_ = now + kPulseTime;

    const ContextGuard context(SpaceContext);
    // The new colours show only in what is drawn with them, so the lines are drawn again at each
    // step.
    SetColorMap(colorMaps_->entry(nextColorMap_).bytes());
    nextColorMap_ = (nextColorMap_ + 1) % colorMaps_->count();
    DrawStamp({{}, pictures_[kPowerLinesFrame]});
}

void Hangar::DrawRaceStrings(Race race) const
{
    const GraphicsGuard lock;
    const BatchGuard batch;
    DrawOffer(pictures_[kFirstRaceFrame + static_cast<int>(race)], EscortPrice(race),
              FindFleet(race)->looks.melee_icons);
    SetFlashRect(FLASH_MENU_BOX);
}

void Hangar::drawBay(const SHIP_FRAGMENT& ship, int doorGap) const
{
    // Paints the whole bay from back to front: the ship, its crew, then the doors, which have to
    // come last to cover what is behind them.
    const BayGuard bay(ship.slot);
    DrawFilledRectangle(MakeRect({}, kBaySize), kBlack);
    DrawStamp({kShipInBay, ship.looks.melee_icons});
    ShowShipCrew(ship);
    DrawStamp({{-doorGap, 0}, pictures_[kLeftDoorFrame]});
    DrawStamp({{doorGap, 0}, pictures_[kRightDoorFrame]});
}

} // namespace ovn
