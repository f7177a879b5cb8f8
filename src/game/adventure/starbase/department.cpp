/*
 * Opens a department's screen, runs its menu and paints its offers. RunDepartmentMenu loops
 * through RunUntilDone; each pass either moves within the menu or, on Select, sends the item
 * through Choose, which deals with leaving and the game menu and passes on the rest.
 * OpenDepartment only draws and returns, so the menu has to be run separately.
 */
#include "game/adventure/starbase/department.h"

#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/adventure/menus/game_menu.h"
#include "game/shell/game_text.h"
#include "game/shell/modal_loop.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/fade.h"

namespace ovn {
namespace {

// Relative to the corner of the status area, since DrawOffer draws in that context.
constexpr RECT kOfferBox = kMenuBox.movedBy(-kStatusRect.corner());
constexpr POINT kPriceAt = {58, kScreenHeight - 5};
constexpr COLOR kPriceInk = {0, 255, 0};

/// False when the screen is to close.
bool Choose(MenuItem item, const std::function<void(MenuItem)>& choose)
{
    switch (item) {
    case MenuItem::LeaveOutfit:
    case MenuItem::LeaveShipyard:
        return false;
    case MenuItem::OutfitGameMenu:
    case MenuItem::ShipyardGameMenu:
        return GameOptions();
    default:
        choose(item);
        return true;
    }
}

} // namespace

void OpenDepartment(GameText name, MENU_STATE menu, const std::function<void()>& drawWindow)
{
    const ContextGuard context(SpaceContext);
    // The old screen is the start of the cross-fade, so this has to come before the new one is
    // drawn.
    SetTransitionSource();
    const BatchGuard batch;
    DrawSISFrame();
    DrawSISMessage(GameString(name));
    DrawSISTitle(GameString(GameText::Starbase));
    drawWindow();
    DrawMenuStateStrings(menu);
    ScreenTransition();
}

void RunDepartmentMenu(MENU_STATE menu, const std::function<void(MenuItem)>& choose)
{
    SetFlashRect(FLASH_MENU_PICTURE);
    RunUntilDone([&] {
        if (Pulsed(MenuControl::Cancel))
            return false;
        if (!Pulsed(MenuControl::Select)) {
            DoMenuChooser(menu);
            return true;
        }
        if (!Choose(menu.item, choose))
            return false;
        // The chosen item may have changed the sounds, the menu box and the flashing rectangle, so
        // all three are set again before the menu goes on.
        SetMenuSounds(kUsualMenuSounds);
        DrawMenuStateStrings(menu);
        SetFlashRect(FLASH_MENU_PICTURE);
        return true;
    });
    StopFlashRect();
}

void RunUntilDone(const std::function<bool()>& pass)
{
    DoInput(
        [&] {
            // The abort is tested first, so that pass is not run again once the game is being
            // aborted.
            if (GameActivity.has(ACTF_ABORT) || !pass())
                return false;
            SleepThread(kMenuFrame);
            return true;
        },
        ResetInput::No);
}

bool ComplainUnless(bool accepted)
{
    if (!accepted)
        PlayMenuSound(MenuSound::Error);
    return accepted;
}

void DrawOffer(FRAME picture, int price, FRAME ship)
{
    const ContextGuard context(StatusContext);
    const BatchGuard batch;
    ClearMenuBox();
    // The box is emptied even when there is no picture, which takes away the previous offer.
    DrawFilledRectangle(kOfferBox, kBlack);
    if (!picture)
        return;
    DrawStamp({kOfferBox.corner(), picture});
    if (ship)
        DrawStamp({kOfferBox.center(), ship});
    const FontGuard font(TinyFont);
    font_DrawText({kPriceAt, std::to_string(price), Align::Right}, kPriceInk);
}

} // namespace ovn
