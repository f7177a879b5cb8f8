/*
 * Works out the flagship's speed, turning, energy recharge and fuel capacity from its modules, and
 * draws them beside its weapons in four lines. RateFlagship returns plain numbers, which
 * DrawFlagshipStats turns into text; the weapons it reads from the module slots itself.
 */
#include "game/adventure/starbase/flagship_stats.h"

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/pictures.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/shell/game_text.h"
#include "game/state/glob_data.h"
#include "libs/graphics/draw.h"

namespace ovn {
namespace {

constexpr int kLines = 4;
// From the top line down, in the order of the strings that start at MountBow.
constexpr std::size_t kMountSlots[kLines] = {15, 14, 13, 0};
constexpr int kWeaponNameLength = 7;

constexpr int kMountLabelRight = kSpaceWindow.width / 6;
constexpr int kWeaponLeft = kMountLabelRight + 5;
constexpr int kStatLabelRight = kSpaceWindow.width - 25;
constexpr int kFigureRight = kSpaceWindow.width - 2;

int RechargeRate()
{
    constexpr int kFramesPerSecond = 24;
    // Each charger takes two frames off the wait, down to a floor of 4, so a fourth adds nothing
    // to three.
    const int wait = std::max(10 - 2 * CountSISPieces(MOD_CHARGER), 4);
    const int regeneration = 1 + CountSISPieces(MOD_REGENERATOR);
    // Multiplying first keeps the precision for rounding. With neither module, 2400 / 11 is 218,
    // so 22 tenths; with two chargers and one regenerator, 4800 / 7 is 685, so 69 tenths.
    const int hundredths = 100 * regeneration * kFramesPerSecond / (wait + 1);
    return (hundredths + 5) / 10;
}

} // namespace

FlagshipStats RateFlagship()
{
    const int thrust = 10 + 2 * CountSISPieces(MOD_THRUSTER);
    return {.speed = 4 * thrust,
            .turning = 1 + 2 * CountSISPieces(MOD_JETS),
            .recharge = RechargeRate(),
            .fuel = GetFuelTankCapacity() / kFuelScale};
}

GameText describeWeapon(Module kind)
{
    switch (kind) {
    case MOD_WEAPON_1:
        return GameText::WeaponLight;
    case MOD_WEAPON_2:
        return GameText::WeaponMedium;
    case MOD_WEAPON_3:
        return GameText::WeaponHeavy;
    default:
        // The comparison takes in every value from MOD_BOMB_PART_1 up, so IsFitted has to rule out
        // those that are no fitted piece.
        return kind >= MOD_BOMB_PART_1 && IsFitted(kind) ? GameText::WeaponBombPart
                                                         : GameText::WeaponNone;
    }
}

void DrawFlagshipStats()
{
    const FlagshipStats stats = RateFlagship();
    const std::string figures[kLines] = {std::to_string(stats.speed), std::to_string(stats.turning),
                                         std::to_string(stats.recharge / 10) + '.' +
                                             std::to_string(stats.recharge % 10),
                                         std::to_string(stats.fuel)};

    const ContextGuard context(SpaceContext);
    const BatchGuard batch;
    const FontGuard font(VantrelFont);
    const int leading = GetContextFontLeading();
    const int top = kSpaceWindow.height - kLines * leading;
    DrawFilledRectangle({0, top, kSpaceWindow.width, kLines * leading}, kBlack);

    for (int line = 0; line < kLines; ++line) {
        // The lines are 3 closer than the font's leading. With a leading of 10, y is 10, 17, 24
        // and 31 below top, in a box 40 high.
        const int y = top + leading + line * (leading - 3);
        const Module weapon = GlobData.sis.module_slots[kMountSlots[line]];
        const FontEffectGuard gradient(FontGradFrame[FontGradient::MountLabel]);
        font_DrawText({{kMountLabelRight, y}, GameString(GameText::MountBow, line), Align::Right});
        font_DrawText(
            {{kWeaponLeft, y}, GameString(describeWeapon(weapon)), Align::Left, kWeaponNameLength});

        SetContextFontEffect(FontGradFrame[FontGradient::StatLabel]);
        font_DrawText({{kStatLabelRight, y}, GameString(GameText::StatSpeed, line), Align::Right});
        font_DrawText({{kFigureRight, y}, figures[line], Align::Right});
    }
}

} // namespace ovn
