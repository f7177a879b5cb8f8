#include "game/planets/orbit.h"

#include "game/adventure/flagship/cargo.h"
#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/roster.h"
#include "game/adventure/menus/devices.h"
#include "game/adventure/menus/game_menu.h"
#include "game/adventure/star_map/star_map.h"
#include "game/planets/lander/lander_data.h"
#include "game/planets/orbit/orbit_view.h"
#include "game/planets/orbit/scan.h"
#include "game/shell/kernel.h"
#include "game/shell/modal_loop.h"
#include "game/shell/options.h"
#include "game/shell/sounds.h"
#include "game/shell/status_menu.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

enum class Outcome { Done, NothingToShow, LeaveOrbit };

Outcome ShowStarMap()
{
    const InputCallbackGuard stillSphere(nullptr);
    RepairSISBorder();
    if (StarMap() || GameActivity.has(ACTF_ABORT))
        return Outcome::LeaveOrbit;
    DrawOrbitalDisplay();
    return Outcome::Done;
}

Outcome Choose(MenuItem item)
{
    switch (item) {
    case MenuItem::Scan:
        ScanSystem();
        return Outcome::Done;
    case MenuItem::StarMap:
        return ShowStarMap();
    case MenuItem::Devices:
        return DevicesMenu() ? Outcome::Done : Outcome::NothingToShow;
    case MenuItem::Cargo:
        CargoMenu();
        return Outcome::Done;
    case MenuItem::Roster:
        return RosterMenu() ? Outcome::Done : Outcome::NothingToShow;
    case MenuItem::GameMenu:
        return GameOptions() ? Outcome::Done : Outcome::LeaveOrbit;
    default:
        return Outcome::LeaveOrbit;
    }
}

bool DoPlanetOrbit(MENU_STATE& menu)
{
    if (GameActivity.has(ACTF_ABORT | ACTF_LOAD) || GlobData.sis.crew == kFlagshipLost)
        return false;
    if (DoMenuChooser(menu) || !Pulsed(MenuControl::Select))
        return true;

    StopFlashRect();
    const Outcome outcome = Choose(menu.item);
    if (outcome == Outcome::LeaveOrbit || GameActivity.has(ACTF_ABORT | ACTF_GO_ENCOUNTER))
        return false;
    if (outcome == Outcome::Done) {
        if (optWhichMenu != Style::Pc)
            menu.item = MenuItem::Navigate;
        DrawMenuStateStrings(menu);
    }
    SetFlashRect(FLASH_MENU_PICTURE);
    return true;
}

} // namespace

void LoadPlanet(DRAWABLE suppliedSurface)
{
    SOLARSYS_STATE& state = *pSolarSysState;
    const PLANET_DESC& world = *state.currentWorld;
    const bool arriving = (LastActivity & ACTF_LOAD) == 0;
    if (arriving)
        DrawOrbitApproach();

    StopMusic();
    CurrentOrbit = Orbit{
        .surface = GeneratePlanetSurface(world, state.worldInfo.analysis,
                                         planetOf(state, world).location, suppliedSurface),
        .nodes = GeneratePlanetSide(state),
        .planetContext = CreateContext(ScreenFrame, kPlanetWindow),
        .scanContext = CreateContext(ScreenFrame, kMapStrip),
    };
    PlayOrbitMusic(world.baseType());

    if (arriving) {
        ZoomInPlanetSphere();
        DrawPlanet();
        KeepOrbitBackground();
    } else {
        DrawOrbitalDisplay();
    }
}

bool PlanetIsLoaded()
{
    return CurrentOrbit.has_value();
}

void FreePlanet()
{
    StopMusic();
    const GraphicsGuard lock;
    SetContext(SpaceContext);
    CurrentOrbit.reset();

    WORLD_INFO& info = pSolarSysState->worldInfo;
    info.energyNodeFrames.reset();
    info.reportTable.reset();
    info.reportIndex = 0;
    FreeLanderFont(info);
}

void PlanetOrbitMenu()
{
    MENU_STATE menu{StatusMenu::Orbit, MenuItem::Scan};
    DrawMenuStateStrings(menu);
    SetFlashRect(FLASH_MENU_PICTURE);
    {
        const MenuSoundsGuard sounds(kUsualMenuSounds);
        const InputCallbackGuard turningSphere(RotatePlanetSphereWhenDue);
        DoInput([&] { return DoPlanetOrbit(menu); }, ResetInput::Yes);
    }
    StopFlashRect();
    DrawMenuStateStrings({StatusMenu::Flight, MenuItem::Navigate}, Highlight::No);
}

void LoadStdLanderFont(WORLD_INFO& info)
{
    info.landerFont = LoadFontInstance("font.lander");
    info.landerFontEffect = LoadGraphicInstance("graphics.landerfonteffect");
}

void FreeLanderFont(WORLD_INFO& info)
{
    info.landerFont.reset();
    info.landerFontEffect.reset();
}

} // namespace ovn
