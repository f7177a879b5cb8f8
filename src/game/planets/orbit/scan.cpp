#include "game/planets/orbit/scan.h"

#include "game/adventure/encounter.h"
#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/flagship/status_panel.h"
#include "game/adventure/records/ship_groups.h"
#include "game/battle/allies.h"
#include "game/planets/lander.h"
#include "game/planets/lander/expedition.h"
#include "game/planets/orbit.h"
#include "game/planets/orbit/coarse_scan.h"
#include "game/planets/orbit/orbit_view.h"
#include "game/planets/solar_system.h"
#include "game/shell/game_text.h"
#include "game/shell/menu_keys.h"
#include "game/shell/options.h"
#include "game/shell/sounds.h"
#include "game/shell/status_menu.h"
#include "game/shell/waiting.h"
#include "game/state/story.h"
#include "libs/graphics/draw.h"

namespace ovn {
namespace {

struct ScanColors {
    COLOR title;
    COLOR tint;
    COLOR fadedFlash; ///< A node flashes white as the sweep reaches it, and fades to this.
};

constexpr std::array<ScanColors, kScanTypeCount> kScanColors = {{
    {.title = {156, 0, 0}, .tint = {255, 0, 0}, .fadedFlash = {0, 255, 255}},
    {.title = {99, 99, 99}, .tint = kWhite, .fadedFlash = {255, 0, 0}},
    {.title = {0, 115, 0}, .tint = {0, 255, 0}, .fadedFlash = {255, 0, 255}},
}};

constexpr int kFlashRows = 8;
constexpr int kLastSweepRow = kMapSize.height + kFlashRows;
constexpr TimeCount kSweepStep = 17;
constexpr POINT kTitleBaseline = {kPlanetWindow.width / 2, kPlanetWindow.height - 2};
constexpr RECT kTitleBand = {0, kPlanetWindow.height - 12, kPlanetWindow.width, 12};

DRAWABLE TintedMap(COLOR tint)
{
    DRAWABLE tinted = CloneFrame(CurrentOrbit->surface.planetFrame.first());
    const ContextGuard context(OffScreenContext);
    const TargetGuard target(tinted.first());
    const ClipGuard whole(std::nullopt);
    const DrawModeGuard mode({DrawKind::Additive, DRAW_MODE::kFullFactor / 2});
    DrawFilledRectangle(MakeRect({}, kMapSize), tint);
    return tinted;
}

COLOR FlashColor(COLOR faded, int age)
{
    const auto channel = [&](int last) { return 255 - age * (255 - last) / (kFlashRows - 1); };
    return Rgb(channel(faded.r), channel(faded.g), channel(faded.b));
}

void DrawScannedStuff(int row, ScanType scan)
{
    for (SurfaceNode& node : CurrentOrbit->nodes.list) {
        const int age = row - node.mapLocation().y;
        if (node.scan != scan || age < 0)
            continue;
        node.revealed = true;
        if (age < kFlashRows)
            DrawFilledStamp({node.mapLocation(), ScanDot(node, age)},
                            FlashColor(kScanColors[scan].fadedFlash, age));
        else
            DrawStamp({node.mapLocation(), ScanDot(node)});
    }
}

void DrawSweep(int row, ScanType scan, FRAME tinted)
{
    const ContextGuard context(ScanContext());
    const BatchGuard batch;
    DrawPlanet();
    {
        const ClipGuard swept(
            MakeRect(kMapStrip.corner(), {kMapSize.width, std::min(row + 1, kMapSize.height)}));
        DrawStamp({{}, tinted});
    }
    DrawScannedStuff(row, scan);
}

void DrawScanTitle(std::string_view title, COLOR color = {})
{
    const ContextGuard context(PlanetContext());
    const BatchGuard batch;
    const FontGuard font(MicroFont);
    RepairBackRect(kTitleBand);
    font_DrawText({kTitleBaseline, title, Align::Center}, color);
}

void Sweep(ScanType scan)
{
    DrawScanTitle(GameString(GameText::ScanTitleMinerals, scan), kScanColors[scan].title);
    DrawPlanet();
    const DRAWABLE tinted = TintedMap(kScanColors[scan].tint);
    TimeCount deadline = GetTimeCounter();
    for (int row = 0; row <= kLastSweepRow; ++row) {
        deadline += kSweepStep;
        if (WaitForAnyButtonUntil(Press::New, deadline, ResetInput::No))
            row = kLastSweepRow;
        DrawSweep(row, scan, tinted.first());
    }
    DrawScanTitle("");
}

/// The cursor with which the player picks a place to land. It pulses from black while it rests.
class LandingCursor {
public:
    /// On the surface.
    POINT location = {kMapSize.width / 2 * kSurfaceScale, kMapSize.height / 2 * kSurfaceScale};

    /// False when the player cancels.
    bool pick()
    {
        const MenuSoundsGuard sounds({.select = kSelectKey});
        restingSince_ = GetTimeCounter();
        bool picked = false;
        DoInput(
            [&] {
                if (GameActivity.has(ACTF_ABORT) || Pulsed(MenuControl::Cancel))
                    return false;
                picked = Pulsed(MenuControl::Select);
                if (!picked)
                    step();
                return !picked;
            },
            ResetInput::Yes);
        return picked;
    }

private:
    static int heldAxis(MenuControl less, MenuControl more)
    {
        return Held(more) ? kSurfaceScale : Held(less) ? -kSurfaceScale : 0;
    }

    void step()
    {
        const TimeCount start = GetTimeCounter();
        POINT moved = location + POINT{heldAxis(MenuControl::Left, MenuControl::Right),
                                       heldAxis(MenuControl::Up, MenuControl::Down)};
        moved.x = Wrapped(moved.x, kSurfaceSize.width);
        if (moved.y < 0 || moved.y >= kSurfaceSize.height)
            moved.y = location.y;
        if (std::exchange(location, moved) != moved)
            restingSince_ = start;
        draw(start - restingSince_);
        SleepThreadUntil(start + kOneSecond / 40);
    }

    void draw(TimeCount rested) const
    {
        constexpr int kShades = 13;
        const int phase = static_cast<int>(rested / (kOneSecond / 16) % (2 * kShades));
        const int grey = 2 * (kShades - std::abs(phase - kShades));

        const ContextGuard context(ScanContext());
        const BatchGuard batch;
        RedrawSurfaceScan();
        // Blinking from black to light grey, it stands out from any ground at one end or the other.
        DrawFilledStamp({location / kSurfaceScale, LandingMarker()}, Rgb15(grey, grey, grey));
    }

    TimeCount restingSince_ = 0;
};

/// The castaway whom the lander has found is spoken to in an encounter of his own.
void MeetRadivo()
{
    constexpr std::uint8_t kRadivoCaptain = 21;
    EncounterGroup = 0;
    DismissFlyingGroups();
    if (SHIP_FRAGMENT* ship = CloneShipFragment(Race::Zedere, GlobData.npc_ship_q, 1))
        ship->captain = kRadivoCaptain;
    NextActivity |= ACTF_LOAD;
    GameActivity.raise(ACTF_GO_ENCOUNTER);
    SaveSolarSysLocation();
}

class ScanScreen {
public:
    void run()
    {
        if (onlyExit()) {
            menu_.item = MenuItem::LeaveScan;
        } else {
            RedrawSurfaceScan();
        }
        showMenu();
        PrintCoarseScan();

        const MenuSoundsGuard sounds(kUsualMenuSounds);
        DoInput([&] { return DoScan(); }, ResetInput::No);

        StopFlashRect();
        const GraphicsGuard lock;
        const BatchGuard batch;
        DrawPlanet();
        RedrawPlanetWindow();
    }

private:
    static bool hasGround() { return bool(CurrentOrbit->surface.landerMap); }
    static bool onlyExit() { return optWhichMenu == Style::ThreeDo && !hasGround(); }

    void showMenu() const
    {
        DrawMenuStateStrings(menu_);
        SetFlashRect(FLASH_MENU_PICTURE);
    }

    bool DoScan()
    {
        if (GameActivity.has(ACTF_ABORT) || Pulsed(MenuControl::Cancel))
            return false;
        if (!Pulsed(MenuControl::Select)) {
            if (!onlyExit())
                DoMenuChooser(menu_);
            return true;
        }
        if (menu_.item == MenuItem::LeaveScan)
            return false;
        if (menu_.item == MenuItem::DispatchLander)
            return dispatchLander();
        scan();
        return true;
    }

    void scan()
    {
        if (pSolarSysState->currentWorld->shielded())
            return PlayMenuSound(MenuSound::Error);

        if (menu_.item == MenuItem::AutoScan) {
            for (const ScanType scan : {kMineralScan, kEnergyScan, kLifeScan})
                Sweep(scan);
            RedrawSurfaceScan();
            menu_.item = MenuItem::DispatchLander;
            DrawMenuStateStrings(menu_);
        } else {
            Sweep(static_cast<ScanType>(static_cast<int>(menu_.item) -
                                        static_cast<int>(MenuItem::MineralScan)));
        }
        FlushInput();
    }

    /// False when the scan screen is to close.
    bool dispatchLander()
    {
        const int cost = LandingCost(pSolarSysState->worldInfo.analysis);
        if (!hasGround() || FuelAboard() < cost || GlobData.sis.landers == 0 ||
            GlobData.sis.crew == 0) {
            PlayMenuSound(MenuSound::Error);
            return true;
        }

        StopFlashRect();
        ClearSISRect(SIS_PANEL_MENU);
        DrawStatusMessage(std::string(GameString(GameText::LandingFuel)) +
                          FormatTenths((cost + 5) / 10));
        InitLander();
        const bool picked = cursor_.pick();
        DrawStatusMessage();

        if (picked) {
            land(cost);
            if (GameActivity.has(ACTF_ABORT))
                return false;
            if (Story.radivoStage == RadivoStage::Found) {
                MeetRadivo();
                return false;
            }
            PrintCoarseScan();
        } else {
            RedrawSurfaceScan();
        }
        showMenu();
        return true;
    }

    void land(int cost)
    {
        const InputCallbackGuard stillSphere(nullptr);
        RedrawPlanetWindow();
        DeltaSISGauges(0, -cost, 0);
        RedrawSurfaceScan(cursor_.location);
        cursor_.location = PlanetSide(cursor_.location);
    }

    MENU_STATE menu_{StatusMenu::Scan, MenuItem::AutoScan};
    LandingCursor cursor_;
};

} // namespace

void ScanSystem()
{
    ScanScreen().run();
}

} // namespace ovn
