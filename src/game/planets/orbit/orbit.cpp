/*
 * Carries a stay in orbit from arrival to departure. LoadPlanet builds CurrentOrbit, which the
 * sphere's callback and the drawing routines dereference unchecked, so the menu may run only
 * between it and FreePlanet. While the menu loop runs, RunOrbitItem answers each chosen item with
 * whether to close or to stay and redraw.
 */
#include "game/planets/orbit.h"

#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/star_map/star_map.h"
#include "game/planets/lander/lander_data.h"
#include "game/planets/orbit/orbit_view.h"
#include "game/planets/orbit/scan.h"
#include "game/planets/system_menu.h"
#include "game/shell/kernel.h"
#include "game/shell/modal_loop.h"
#include "game/shell/sounds.h"
#include "game/shell/status_menu.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

AfterItem ShowStarMap()
{
    const InputCallbackGuard stillSphere(nullptr);
    RepairSISBorder();
    if (StarMap() || GameActivity.has(ACTF_ABORT))
        return AfterItem::Close;
    DrawOrbitalDisplay();
    return AfterItem::StayAndRedraw;
}

AfterItem RunOrbitItem(MenuItem item)
{
    if (item == MenuItem::StarMap)
        return ShowStarMap();
    if (item != MenuItem::Scan)
        return RunShipItem(item);
    ScanSystem();
    return AfterItem::StayAndRedraw;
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
    // nextRotation keeps its default of 0, so the menu's first timed check finds a turn due at
    // once.
    CurrentOrbit = Orbit{
        .surface = GeneratePlanetSurface(world, state.worldInfo.analysis,
                                         planetOf(state, world).location, suppliedSurface),
        .nodes = GeneratePlanetSide(state),
        .planetContext = CreateContext(ScreenFrame, kPlanetWindow),
        .scanContext = CreateContext(ScreenFrame, kMapStrip),
    };
    PlayOrbitMusic(world.baseType());

    if (arriving) {
        // The zoom wipes its trail with the sphereless background kept by DrawOrbitApproach, so
        // the screen is kept anew only once the zoom is over and the map has replaced the notice.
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
    // The orbit owns two contexts, so drawing moves to another one before they are destroyed.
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
        // The callback reads CurrentOrbit, so this block ends it before the caller can free the
        // orbit.
        const InputCallbackGuard turningSphere(RotatePlanetSphereWhenDue);
        DoInput([&] { return DoSolarSysMenu(menu, RunOrbitItem); }, ResetInput::Yes);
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
