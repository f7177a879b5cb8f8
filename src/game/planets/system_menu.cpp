/*
 * Runs the menu that interrupts flight, and the pass that a menu in orbit can share.
 * SolarSysMenu() opens it and has DoInput() repeat DoSolarSysMenu() until that returns false. A
 * pass moves the cursor or hands the chosen item to the callback, whose AfterItem says whether the
 * menu closes, stays or is drawn again. In flight the callback is RunFlightItem(), which handles
 * the star map itself and leaves the rest to RunShipItem().
 */
#include "game/planets/system_menu.h"

#include "game/adventure/flagship/cargo.h"
#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/roster.h"
#include "game/adventure/menus/devices.h"
#include "game/adventure/menus/game_menu.h"
#include "game/adventure/star_map/star_map.h"
#include "game/planets/system_view.h"
#include "game/shell/input_state.h"
#include "game/shell/modal_loop.h"
#include "game/shell/options.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

AfterItem RunFlightItem(MenuItem item)
{
    if (item != MenuItem::StarMap)
        return RunShipItem(item);
    StarMap();
    if (!GameActivity.has(ACTF_ABORT))
        TransitionSystemIn();
    return AfterItem::Close;
}

} // namespace

AfterItem RunShipItem(MenuItem item)
{
    const auto stay = [](bool used) { return used ? AfterItem::StayAndRedraw : AfterItem::Stay; };
    switch (item) {
    case MenuItem::Devices:
        return stay(DevicesMenu());
    case MenuItem::Cargo:
        CargoMenu();
        return AfterItem::StayAndRedraw;
    case MenuItem::Roster:
        return stay(RosterMenu());
    case MenuItem::GameMenu:
        return GameOptions() ? AfterItem::StayAndRedraw : AfterItem::Close;
    default:
        return AfterItem::Close;
    }
}

bool DoSolarSysMenu(MENU_STATE& menu, AfterItem (*runItem)(MenuItem))
{
    if (GameActivity.has(ACTF_ABORT | ACTF_LOAD) || GlobData.sis.crew == kFlagshipLost)
        return false;
    // After a load no key press is awaited: the item, which SolarSysMenu() has then set to the
    // game menu, runs at once.
    if (DoMenuChooser(menu) || (LastActivity != ACTF_LOAD && !Pulsed(MenuControl::Select)))
        return true;

    StopFlashRect();
    const AfterItem after = runItem(menu.item);
    if (after == AfterItem::Close || GameActivity.has(ACTF_ABORT | ACTF_GO_ENCOUNTER))
        return false;
    if (after == AfterItem::StayAndRedraw) {
        // Outside the PC style the cursor returns to Navigate, which closes the menu through the
        // default case of RunShipItem() when it is chosen.
        if (optWhichMenu != Style::Pc)
            menu.item = MenuItem::Navigate;
        DrawMenuStateStrings(menu);
    }
    SetFlashRect(FLASH_MENU_PICTURE);
    return true;
}

void SolarSysMenu()
{
    MENU_STATE menu = {StatusMenu::Flight, MenuItem::StarMap};
    if (LastActivity == ACTF_LOAD)
        menu.item = MenuItem::GameMenu;
    else
        DrawMenuStateStrings(menu);
    DrawStatusMessage();
    SetFlashRect(FLASH_MENU_PICTURE);

    const MenuSoundsGuard sounds(kUsualMenuSounds);
    const auto pass = [&] {
        const bool staysOpen = DoSolarSysMenu(menu, RunFlightItem);
        SleepThread(kMenuFrame);
        return staysOpen;
    };
    DoInput(pass, ResetInput::Yes);
    StopFlashRect();
    DrawMenuStateStrings({StatusMenu::Flight, MenuItem::Navigate}, Highlight::No);
}

bool IsChoosingFirstGame()
{
    return LastActivity == ACTF_LOAD && NextActivity == 0;
}

} // namespace ovn
