/*
 * Runs the starbase screen where the player trades fuel and changes what is fitted to the
 * flagship. DoOutfit opens the department and hands each menu choice to LoadFuel or to the module
 * cursor of OutfitScreen. Both are loops that poll the menu controls until told to stop, and both
 * leave the deals themselves to the functions of outfit_rules. A deal changes the flagship's state
 * first and the picture is then redrawn from that state, so this order must be kept.
 */
#include "game/adventure/starbase/outfit.h"

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/menus/game_menu.h"
#include "game/adventure/starbase/department.h"
#include "game/adventure/starbase/flagship_stats.h"
#include "game/adventure/starbase/outfit_rules.h"
#include "game/adventure/starbase/ship_picture.h"
#include "game/adventure/starbase/stowage.h"
#include "game/shell/kernel.h"
#include "game/shell/menu_keys.h"
#include "game/shell/options.h"
#include "game/state/story.h"
#include "libs/graphics/draw.h"

namespace ovn {
namespace {

constexpr int kLanderPitch = 15;

/// The last frames of the pieces show these shields, and then the bomb.
constexpr std::array kShieldOverlays = {kLanderShieldQuakes, kLanderShieldBites,
                                        kLanderShieldLightning, kLanderShieldLava};

// The box of the flashing cursor. For drives, jets and modules it starts one pixel above and to
// the left of the side view that OriginsOf in ship_picture.cpp places. Module slot 2 gives x = 16
// + 24 = 40, and its side view is stamped at 41. If one set of numbers moves, the other must move
// with it.
RECT SlotRect(OutfitPlace place)
{
    const int x = kSlotPitch * place.slot;
    switch (place.row) {
    case OutfitRow::Drives:
        return {32 + x, 85, 8, 6};
    case OutfitRow::Jets:
        return {69 + x, 93, 9, 10};
    case OutfitRow::Modules:
        return {16 + x, 116, 14, 34};
    default:
        return {23 + kLanderPitch * place.slot, 66, 13, 15};
    }
}

/// With no more than the reserve aboard, the tanks show empty as they are drawn.
void RedistributeFuel()
{
    const int fuel = FuelAboard();
    if (fuel <= kFuelReserve)
        return;
    DrawFuelAboard();
    // Rounds up to a whole row, since a row that is partly full is drawn as full. One unit above
    // the reserve gives (1 + kFuelPerRow - 1) / kFuelPerRow = 1, so the empty rows start one row
    // above the reserve.
    const int firstEmpty =
        kFuelReserve + (fuel - kFuelReserve + kFuelPerRow - 1) / kFuelPerRow * kFuelPerRow;
    for (int level = firstEmpty; level < GetFuelTankCapacity(); level += kFuelPerRow)
        DrawEmptyFuelRow(level);
}

void DrawStatsIfShown()
{
    if (optWhichFonts == Style::Pc)
        DrawFlagshipStats();
}

void onNamingDone()
{
    DrawFlagshipName(NamePlace::SpaceWindow);
}

void TradeFuel(bool buy)
{
    const ContextGuard context(SpaceContext);
    const BatchGuard batch;
    LiftFlashRect();
    // DrawFuelRow takes the level from which the unit is added, so it has to be read before the
    // deal.
    const int before = FuelAboard();
    // A sale blanks a row when it takes the last unit out of it. With rows of 10, going from 21 to
    // 20 blanks the row that starts at 20, and going from 25 to 24 blanks none.
    if (ComplainUnless(buy ? BuyFuelUnit() : SellFuelUnit())) {
        // Only the row that the unit fills or empties changes.
        if (buy)
            DrawFuelRow(before);
        else if (const int after = FuelAboard(); after % kFuelPerRow == 0 && after >= kFuelReserve)
            DrawEmptyFuelRow(after);
    }
    FlashInStatusPanel(kFuelGauge);
}

void LoadFuel()
{
    SetMenuSounds(kAdjustingSounds);
    FlashInStatusPanel(kFuelGauge);
    RunUntilDone([] {
        // Up has a negative y, so the sign is turned: up buys a unit and down sells one.
        if (const int change = -PulsedDirection().y)
            TradeFuel(change > 0);
        return !Pulsed(MenuControl::Select) && !Pulsed(MenuControl::Cancel);
    });
}

// Draws the outfit and moves a cursor over its slots. Selecting a fitted slot sells the piece, and
// selecting an empty one opens a second loop, in chooseKind, that picks what to buy.
class OutfitScreen {
public:
    void draw() const
    {
        DrawStamp({{}, LoadGraphicInstance("graphics.outfit").first()});
        // Landers are left out because DisplayLanders draws them by count.
        for (const OutfitRow row : {OutfitRow::Drives, OutfitRow::Jets, OutfitRow::Modules}) {
            for (int slot = 0; slot < SlotCount(row); ++slot) {
                if (const Module piece = PieceAt({row, slot}); IsFitted(piece))
                    DrawShipPiece(pieces_, piece, slot, ShipView::Outfit);
            }
        }
        // Has to follow the modules, as the fuel rows are painted over the pictures of the tanks.
        RedistributeFuel();
        DisplayLanders();
        if (!BombIsFitted())
            drawLanderShields();
        DrawFlagshipName(NamePlace::SpaceWindow);
        DrawStatsIfShown();
    }

    void fitModules()
    {
        // Each entry starts over at the modules, wherever the cursor was left before.
        cursor_ = FirstPlace(OutfitRow::Modules);
        showCursor();
        RunUntilDone([this] { return DoInstallModule(); });
        ClearSISRect(SIS_PANEL_ALL);
    }

private:
    void DisplayLanders() const
    {
        if (BombIsFitted())
            return DrawStamp({{}, pieces_[pieces_.count() - 1]});
        // Landers are a number, not slots, so the berths fill from the first one on. Free berths
        // are painted black, which also wipes out a lander just sold.
        for (int berth = 0; berth < kMaxLanders; ++berth) {
            const POINT corner = SlotRect({OutfitRow::Landers, berth}).grownBy(-1).corner();
            if (berth < GlobData.sis.landers)
                DrawStamp({corner, pieces_[MOD_LANDER]});
            else
                DrawFilledStamp({corner, pieces_[MOD_LANDER]}, kBlack);
        }
    }

    void drawLanderShields() const
    {
        // With 60 frames the bomb is frame 59, and the four shields start at 60 - 1 - 4 = 55.
        int frame = pieces_.count() - 1 - static_cast<int>(kShieldOverlays.size());
        for (const int shield : kShieldOverlays) {
            if (Story.landerShields.has(shield))
                DrawStamp({{}, pieces_[frame]});
            // Counts on for a missing shield too, so that each one keeps its own frame.
            ++frame;
        }
    }

    void DrawModuleStrings(Module code) const
    {
        if (IsFitted(code))
            DrawOffer(catalogue_[code], ModulePrice(code));
        else
            DrawOffer();
    }

    void showCursor() const
    {
        const ContextGuard context(SpaceContext);
        const BatchGuard batch;
        LiftFlashRect();
        DrawModuleStrings(PieceAt(cursor_));
        SetFlashRect(SlotRect(cursor_));
    }

    void showOffer(Module kind) const
    {
        const GraphicsGuard lock;
        const BatchGuard batch;
        DrawModuleStrings(kind);
        SetFlashRect(FLASH_MENU_BOX);
    }

    void showChange() const
    {
        const ContextGuard context(SpaceContext);
        const BatchGuard batch;
        LiftFlashRect();
        // The berth that changes need not be the one under the cursor: with two landers aboard,
        // buying at the fifth berth fills the third. Hence the whole row is redrawn.
        if (cursor_.row == OutfitRow::Landers) {
            DisplayLanders();
        } else {
            // The new picture covers fuel rows drawn there before, and a tank changes the
            // capacity, so the fuel is drawn again after the piece.
            DrawShipPiece(pieces_, PieceAt(cursor_), cursor_.slot, ShipView::Outfit);
            RedistributeFuel();
            DrawStatsIfShown();
        }
    }

    bool DoInstallModule()
    {
        if (Pulsed(MenuControl::Select)) {
            const bool changed =
                IsFitted(PieceAt(cursor_)) ? ComplainUnless(RemovePiece(cursor_)) : chooseKind();
            if (changed)
                showChange();
            // Needed even when nothing changed, since chooseKind leaves the offered kind in the
            // text and the flash on the menu box.
            showCursor();
        } else if (Pulsed(MenuControl::Cancel)) {
            return false;
        } else if (const OutfitPlace to = MoveOutfitCursor(cursor_, PulsedDirection());
                   to != cursor_) {
            cursor_ = to;
            showCursor();
        }
        return true;
    }

    /// Returns whether something was fitted.
    [[nodiscard]] bool chooseKind() const
    {
        Module kind = FirstKindOnOffer(cursor_.row);
        bool fitted = false;
        showOffer(kind);
        RunUntilDone([&] {
            if (Pulsed(MenuControl::Select)) {
                // A refusal leaves this false and the loop running, so the player can pick
                // something cheaper.
                fitted = ComplainUnless(FitPiece(cursor_, kind));
            } else if (const int step = PulsedStep()) {
                kind = NextKindOnOffer(cursor_, kind, step);
                showOffer(kind);
            }
            return !fitted && !Pulsed(MenuControl::Cancel);
        });
        return fitted;
    }

    DRAWABLE catalogue_ = LoadGraphicInstance("graphics.modulesmenu");
    DRAWABLE pieces_ = LoadGraphicInstance("graphics.outfitmodules");
    OutfitPlace cursor_;
};

} // namespace

void DoOutfit()
{
    constexpr MENU_STATE kMenu = {StatusMenu::Outfit, MenuItem::Fuel};
    const ScreenMusic music("music.outfit");
    OutfitScreen screen;

    // Comes before the screen is drawn, so that the picture and the trading both start from a
    // whole number of units.
    RoundFuel();
    OpenDepartment(GameText::StarbaseOutfit, kMenu, [&] { screen.draw(); });
    music.play();

    // Set just for the time of the menu. The reset below keeps a later naming from drawing on a
    // screen that has gone.
    SetNamingCallback(onNamingDone);
    RunDepartmentMenu(kMenu, [&](MenuItem item) {
        if (item == MenuItem::Fuel)
            LoadFuel();
        else
            screen.fitModules();
    });
    SetNamingCallback(nullptr);
}

} // namespace ovn
