#include "game/battle/captain_window.h"

#include "game/battle/ship.h"
#include "game/battle/ship_death.h"
#include "game/battle/status_panel.h"
#include "game/shell/options.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

// Measured from the corner of a side's half of the panel.
constexpr RECT kPicture{4, 69, 55, 30};
constexpr POINT kCommanderNameAt{kStatusWidth / 2, 75};
constexpr POINT kRetreatClockAt{28, 108};

// Where each control's frames begin among the captain's pictures.
constexpr int kTurnFrames = 1;
constexpr int kThrustFrames = 6;
constexpr int kWeaponFrames = 9;
constexpr int kSpecialFrames = 12;

/// The turning frames run from leaning right to leaning left, two each way from this one.
constexpr int kUprightFrame = 2;

enum class Phase { HalfWay, Settled };

// When the ship dies the picture flares up, shrinks to a line and then to a dot, as a screen does
// that loses its power.
constexpr std::array kFlareColors = {Rgb(123, 0, 0), Rgb(255, 206, 206), Rgb(255, 140, 0),
                                     Rgb(255, 231, 0), kWhite};
constexpr std::array kShrinkColors = {
    Rgb(247, 255, 148), Rgb(255, 255, 82), Rgb(255, 255, 0), Rgb(255, 231, 0), Rgb(255, 198, 0),
    Rgb(255, 173, 0),   Rgb(255, 140, 0),  Rgb(255, 115, 0), Rgb(255, 82, 0),  Rgb(255, 57, 0),
    Rgb(255, 24, 0),    Rgb(222, 0, 0),    Rgb(189, 0, 0),   Rgb(156, 0, 0),   Rgb(123, 0, 0),
};

struct Afterglow {
    int reach = 0; ///< Pixels to each side of the middle.
    COLOR color;
};

constexpr std::array<Afterglow, 9> kAfterglow = {{
    {11, Rgb(156, 0, 0)},
    {9, Rgb(57, 0, 0)},
    {6, Rgb(222, 0, 0)},
    {2, Rgb(255, 0, 0)},
    {0, Rgb(255, 148, 41)},
    {0, Rgb(189, 0, 0)},
    {0, Rgb(123, 0, 0)},
    {0, Rgb(90, 0, 0)},
    {0, kBlack},
}};

/// The dot that a dead screen leaves, and that it shows before the flash.
void DrawDeadScreen(int top)
{
    const POINT middle = kPicture.center();
    FillPanel(top, kBlack, {{middle.x, middle.y, 1, 1}});
}

/// `step` counts the frames since the ship's death.
void DrawDeathFlash(int step, int top)
{
    if (step < 0)
        return DrawDeadScreen(top);
    if (step < std::ssize(kFlareColors))
        return FillPanel(top, kFlareColors[step], {kPicture});

    step -= static_cast<int>(kFlareColors.size());
    if (step < std::ssize(kShrinkColors)) {
        RECT edge = kPicture.grownBy(-step);
        edge.height = std::max(edge.height, 3);
        FillPanel(top, kBlack, {edge});
        return FillPanel(top, kShrinkColors[step], {edge.grownBy(-1)});
    }

    step -= static_cast<int>(kShrinkColors.size());
    if (step < std::ssize(kAfterglow)) {
        const auto [reach, color] = kAfterglow[step];
        const POINT middle = kPicture.center();
        FillPanel(top, kBlack, {{kPicture.x, middle.y, kPicture.width, 1}});
        return FillPanel(top, color, {{middle.x - reach, middle.y, 2 * reach + 1, 1}});
    }
    DrawDeadScreen(top);
}

void ShowCaptainFrame(FRAME base, int offset, int top)
{
    DrawStamp({InPanel(kPicture.corner(), top), SetRelFrameIndex(base, offset)});
}

/// Each picture only covers what differs from its neighbours, so none may be skipped.
void ShowLean(FRAME turn, ShipStatus changed, ShipStatus status, Phase phase, int top)
{
    const auto lean = [&](int amount) { ShowCaptainFrame(turn, kUprightFrame + amount, top); };
    if (changed == kTurning) {
        const int side = status.has(kTurnRight) ? -1 : 1;
        lean(phase == Phase::HalfWay ? -side : side);
        lean(phase == Phase::HalfWay ? 0 : 2 * side);
    } else {
        const int side = changed == kTurnRight ? -1 : 1;
        lean(phase == Phase::HalfWay ? side : status.has(changed) ? 2 * side : 0);
    }
}

void CaptainsWindow(const STARSHIP& ship, ShipStatus status, Phase phase)
{
    const CaptainFrames& frames = ship.race_desc->captain;
    const ShipStatus changed = status ^ ship.old_status;
    const int top = PanelTop(ship.side);
    if (changed.has(kTurning))
        ShowLean(frames.turn, changed & kTurning, status, phase, top);

    const auto showControl = [&](ShipStatus control, FRAME resting) {
        if (changed.has(control))
            ShowCaptainFrame(resting,
                             phase == Phase::HalfWay ? 1
                             : status.has(control)   ? 2
                                                     : 0,
                             top);
    };
    showControl(kThrust | kReverse, frames.thrust);
    showControl(kWeapon, frames.weapon);
    showControl(kUseSpecial, frames.special);
}

/// The player's flagship has no captain's name, but the player in its window.
bool ShowsCaptain(const STARSHIP& ship)
{
    return ship.captain != 0 || ship.side == 0;
}

void draw_retreat_clock(const STARSHIP& ship)
{
    const bool hasUsedItUp = opt_retreat == kRetreatOnce && ship.retreat_count != 0;
    if (opt_retreat == kRetreatNever || opt_retreat_wait == 0 || ship.retreating || hasUsedItUp)
        return;
    const auto seconds = static_cast<int>(FramesUntilRetreat(ship) / kBattleFramesPerSecond + 1);
    DrawPanelNumber(ship.may_retreat ? 0 : seconds, kRetreatClockAt, PanelTop(ship.side));
}

} // namespace

void DrawCaptainsWindow(STARSHIP& ship)
{
    RACE_DESC& desc = *ship.race_desc;
    const DRAWABLE& pictures = desc.captain_image;
    desc.captain = {pictures[kTurnFrames], pictures[kThrustFrames], pictures[kWeaponFrames],
                    pictures[kSpecialFrames]};

    const ContextGuard context(StatusContext);
    const BatchGuard batch;
    const int top = PanelTop(ship.side);
    FillPanel(top, kPanelGrey, {{2, 65, 60, 53}});
    FillPanel(top, kPanelShade, {{1, 65, 1, 53}, {0, 65, 1, 54}, {59, 69, 1, 30}, {3, 99, 57, 1}});
    FillPanel(top, kPanelLight,
              {{62, 65, 2, 55}, {1, 118, 62, 1}, {0, 119, 63, 1}, {3, 68, 57, 1}, {3, 69, 1, 30}});
    ShowCaptainFrame(pictures.first(), 0, top);

    if (ship.captain == 0 && ship.side == 0) {
        const FontGuard font(TinyFont);
        font_DrawText({InPanel(kCommanderNameAt, top), GlobData.sis.captain_name, Align::Center},
                      kCrewGreen);
    }
    DrawBattleCrewAmount(desc.info, top);
}

void PreProcessStatus(ELEMENT& element)
{
    const STARSHIP& ship = *element.parent;
    if (ShowsCaptain(ship))
        CaptainsWindow(ship, ship.status, Phase::HalfWay);
    draw_retreat_clock(ship);
}

void PostProcessStatus(ELEMENT& element)
{
    STARSHIP& ship = *element.parent;
    if (!ShowsCaptain(ship))
        return;
    const ShipStatus status = ship.status;
    const int top = PanelTop(ship.side);
    if (element.hit_points == 0) {
        ship.status.clear(kAllControls);
        if (!ship.hasCrew())
            DrawDeathFlash(kExplosionFrames - 1 - ToByte(element.life_span), top);
    }
    if (status.has(kLowOnEnergy) != ship.old_status.has(kLowOnEnergy))
        DrawEnergyLabel(top, status.has(kLowOnEnergy));

    // The captain lets go of the controls as the picture dies, over the flash.
    CaptainsWindow(ship, status, Phase::Settled);
    ship.old_status = status;
}

} // namespace ovn
