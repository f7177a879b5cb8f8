// The menu that can be opened during a flight.

#include "game/adventure/flagship/cargo.h"
#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/roster.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/hyperspace/roaming_fleets.h"
#include "game/adventure/menus/devices.h"
#include "game/adventure/menus/game_menu.h"
#include "game/adventure/star_map/star_map.h"
#include "game/battle/frame_interruption.h"
#include "game/shell/modal_loop.h"
#include "game/shell/options.h"
#include "game/shell/status_menu.h"
#include "game/shell/waiting.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"

namespace ovn {
namespace {

constexpr TimeCount kReleaseWait = kOneSecond / 2;

// Fly closes the menu, Redraw keeps it open and draws it again, and Stay keeps it open as it is.
enum class Afterwards { Fly, Redraw, Stay };

Afterwards Open(MenuItem item)
{
    const auto redrawIf = [](bool shown) { return shown ? Afterwards::Redraw : Afterwards::Stay; };
    switch (item) {
    case MenuItem::StarMap:
        StarMap();
        return Afterwards::Fly;
    case MenuItem::Devices: {
        const bool shown = DevicesMenu();
        // An open pocket door or a coming encounter needs the flight to go on, so either closes
        // the menu whatever DevicesMenu reports.
        const bool leaving = GS_SPAWNED_PORTAL != 0 || GameActivity.has(ACTF_GO_ENCOUNTER);
        return leaving ? Afterwards::Fly : redrawIf(shown);
    }
    case MenuItem::Cargo:
        CargoMenu();
        return Afterwards::Redraw;
    case MenuItem::Roster:
        return redrawIf(RosterMenu());
    case MenuItem::GameMenu:
        return GameOptions() ? Afterwards::Redraw : Afterwards::Fly;
    default:
        return Afterwards::Fly;
    }
}

// One pass of the input loop, where false closes the menu. The first test catches what the choice
// of an earlier pass may have brought about: an abort, a loaded game or the loss of the flagship.
bool DoHyperspaceMenu(MENU_STATE& menu)
{
    if (GameActivity.has(ACTF_ABORT | ACTF_LOAD) || GlobData.sis.crew == kFlagshipLost)
        return false;
    if (DoMenuChooser(menu) || !Pulsed(MenuControl::Select)) {
        SleepThread(kMenuFrame);
        return true;
    }

    StopFlashRect();
    const Afterwards afterwards = Open(menu.item);
    // Tested before any drawing, so an aborted game does not get its menu back.
    if (afterwards == Afterwards::Fly || GameActivity.has(ACTF_ABORT))
        return false;
    if (afterwards == Afterwards::Redraw) {
        // Outside the PC style the choice returns to Navigate, which Open answers with Fly, so
        // that another press of Select resumes the flight.
        if (optWhichMenu != Style::Pc)
            menu.item = MenuItem::Navigate;
        DrawMenuStateStrings(menu);
    }
    SetFlashRect(FLASH_MENU_PICTURE);
    return true;
}

COLOR SetSpaceBackground(COLOR color)
{
    const ContextGuard context(SpaceContext);
    return SetContextBackGroundColor(color);
}

} // namespace

void HyperspaceMenu()
{
    // Made first and so destroyed last: the background and the sounds are put back before the
    // interruption ends.
    const FrameInterruption interruption;
    const SettingGuard<COLOR, SetSpaceBackground> background(kBlack);
    const MenuSoundsGuard sounds(kUsualMenuSounds);

    MENU_STATE menu{StatusMenu::Flight, MenuItem::StarMap};
    DrawMenuStateStrings(menu);
    SetFlashRect(FLASH_MENU_PICTURE);
    DoInput([&] { return DoHyperspaceMenu(menu); }, ResetInput::Yes);
    StopFlashRect();

    if (!GameActivity.has(ACTF_ABORT | ACTF_LOAD)) {
        ClearSISRect(SIS_PANEL_MENU);
        // Lets go of the key that closed the menu, which might otherwise act on the flight.
        WaitForNoInput(kReleaseWait, ResetInput::No);
    }
    // A choice made here can end the flight, and the fleets are then released as EndFlight does on
    // a departure.
    if (!GameActivity.has(ACTF_BATTLE_ON))
        ReleaseFleets();
}

} // namespace ovn
