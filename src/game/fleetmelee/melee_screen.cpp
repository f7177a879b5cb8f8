/*
 * Runs and draws the FleetMelee screen. RunMeleeLoop() is the frame loop shared by the screen's
 * modes: it takes in network packets, lets the mode's pass act, sends what that queued, and
 * redraws if needsRedraw is set. DrawMeleeScreen() paints everything from MeleeScreenState, back
 * to front, so whoever changes the state must set the flag or the picture stays old. Loops can
 * nest, each putting its own overlay in place and restoring the former one.
 */
#include "game/fleetmelee/melee_screen.h"

#include "game/battle/master_list.h"
#include "game/battle/status_panel.h"
#include "game/fleetmelee/netplay/netplay.h"
#include "game/fleetmelee/team_files.h"
#include "game/shell/game_text.h"
#include "game/shell/panels.h"
#include "libs/graphics/line_breaking.h"

#include <algorithm>

namespace ovn {
namespace {

// Time between two switches of the highlight; a full blink, on and off, takes two ninths of a
// second.
constexpr TimeCount kFlashTime = kOneSecond / 9;
constexpr RECT kStatusLine{1, 201, 245, 38};
constexpr RECT kShipStatusBox{kSpaceWidth - 3, 76, kStatusWidth, 65};
constexpr int kTeamStringWidth = 244;

constexpr COLOR kTeamColor = Rgb(0x7B, 0x84, 0xDE);
constexpr COLOR kTeamHighlightColor = Rgb(0xBD, 0xC6, 0xEF);

struct BoxLook {
    Bevel bevel;
    COLOR fill;
};
constexpr BoxLook kShipBox{{1, Rgb(0x00, 0x00, 0x4A), Rgb(0x00, 0x00, 0x73)},
                           Rgb(0x00, 0x00, 0x63)};
constexpr BoxLook kLitShipBox{{1, Rgb(0x39, 0x00, 0x63), Rgb(0x63, 0x00, 0xA5)},
                              Rgb(0x52, 0x00, 0x8C)};

struct ItemFrames {
    int normal = 0;
    int highlighted = 0;
};

// Gives the frames for a side's control item. Player 1 is the top one. With the second entry of
// kLocalControls, kind is 1, which gives frames 2 and 6 for player 1 and 10 and 14 for player 0.
ItemFrames ControlFrames(int player)
{
    // Network control is handled first because the frames below are counted from a position in
    // kLocalControls, where the setting must be found.
    if (PlayerControl[player].has(kNetworkControl))
        return player == 1 ? ItemFrames{31, 32} : ItemFrames{33, 34};
    const auto kind = static_cast<int>(std::ranges::find(kLocalControls, PlayerControl[player]) -
                                       kLocalControls.begin());
    return player == 1 ? ItemFrames{1 + kind, 5 + kind} : ItemFrames{9 + kind, 13 + kind};
}

void DrawMenu(const MeleeScreenState& screen, bool isLit)
{
    // In the order of MeleeItem.
    const ItemFrames items[] = {{35, 36}, ControlFrames(1), {18, 20},         {17, 19}, {25, 26},
                                {22, 24}, {21, 23},         ControlFrames(0), {37, 38}, {29, 30}};
    // Null while the cursor is in the fleet editor; then no menu item is highlighted.
    const MeleeItem* focus = std::get_if<MeleeItem>(&screen.focus);
    for (int item = 0; item < std::ssize(items); ++item) {
        const bool highlighted = isLit && focus && static_cast<int>(*focus) == item;
        DrawStamp({{}, screen.picture[highlighted ? items[item].highlighted : items[item].normal]});
    }
}

void DrawShipBox(const RECT& box, MeleeShip ship, bool highlighted)
{
    const BoxLook& look = highlighted ? kLitShipBox : kShipBox;
    FRAME icon = GetShipMeleeIconsFromIndex(ship);
    // A slot without an icon is given no fill colour.
    DrawVantrelBox(box, look.bevel, icon ? std::optional(look.fill) : std::nullopt);
    if (icon)
        DrawStamp({{box.x + box.width / 2, box.y + box.height / 2}, icon});
}

void DrawTeam(const MeleeScreenState& screen, int number, bool isLit)
{
    const MeleeTeam& team = screen.setup.team(number);
    const TeamPlace* cursor = std::get_if<TeamPlace>(&screen.focus);
    const bool hasCursor = isLit && cursor && cursor->team == number;
    // With the cursor on the name, no ship lights up: row 2 gives slot() 2 * 7 + column, at least
    // 14, and the last slot is 13.
    for (int slot = 0; slot < TEAM_SLOTS; ++slot)
        DrawShipBox(GetShipBox(number, slot), team.ships[slot],
                    hasCursor && cursor->slot() == slot);
    const RECT box = GetNameBox(number);
    DrawTeamString(team, {box.x + 1, box.y + 10}, hasCursor && cursor->isOnName());
}

/// It covers the key hints that the background has there.
void DrawMeleeStatusMessage(std::string_view text)
{
    // Leaves the background's key hints in view.
    if (text.empty())
        return;
    // The clip must be set before the clearing, which would otherwise reach beyond the status
    // line.
    const ClipGuard clip(kStatusLine);
    ClearDrawable();
    const int leading = GetContextFontLeading();
    // getLineWithinWidth() takes each line off the front of text, and that ends the loop. The
    // width is one less than the box because the text starts at x = 1.
    for (int y = leading; !text.empty(); y += leading)
        font_DrawText({{1, y}, getLineWithinWidth(text, kStatusLine.width - 1)}, kCrewGreen);
}

bool AnyMenuKeyPulsed()
{
    using enum MenuControl;
    return std::ranges::any_of(
        std::array{Up, Down, Left, Right, PageUp, PageDown, Select, Cancel, Special, Delete},
        [](MenuControl control) { return Pulsed(control); });
}

/// A key restarts the blinking, so that the cursor is never dark just as it arrives.
void Melee_flashSelection(MeleeScreenState& screen, bool restart)
{
    const TimeCount now = GetTimeCounter();
    if (!restart && now < screen.nextFlash)
        return;
    // A restart lights the cursor whatever its phase; otherwise the phase flips once nextFlash has
    // been reached.
    screen.isFlashOn = restart || !screen.isFlashOn;
    screen.nextFlash = now + kFlashTime;
    screen.needsRedraw = true;
}

} // namespace

void RunMeleeLoop(MeleeScreenState& screen, MenuSoundKeys sounds, const std::function<bool()>& pass,
                  std::function<void()> overlay)
{
    const MenuSoundsGuard soundsGuard(sounds);
    // The swap leaves the former overlay in the parameter, and the second swap after the loop puts
    // it back. So a box opened over another one gives way to it again.
    std::swap(screen.overlay, overlay);
    screen.needsRedraw = true;
    DoInput(
        [&] {
            const TimeCount start = GetTimeCounter();
            // Sampled before pass runs, since pass may run a loop of its own and the keys may have
            // changed by then.
            const bool wasKeyPressed = AnyMenuKeyPulsed();
            GamePaused = false;
            // Packets are taken in before pass, so that it decides on the newest state, such as a
            // connection that has just been made.
            netInput();
            // The flag is tested on both sides of pass: the network may have raised it before, and
            // pass may raise it and still return true.
            if (GameActivity.has(ACTF_ABORT) || !pass() || GameActivity.has(ACTF_ABORT))
                return false;
            // Sends what this pass has queued in the same frame. The pass that ends the loop does
            // not get here.
            flushPacketQueues();
            Melee_flashSelection(screen, wasKeyPressed);
            // The flag is cleared before drawing, so a request made while drawing holds for the
            // next pass.
            if (std::exchange(screen.needsRedraw, false))
                DrawMeleeScreen(screen);
            // Counted from the start of the pass, so the time spent working is part of the frame
            // and not added to it.
            SleepThreadUntil(start + kMenuFrame);
            return true;
        },
        ResetInput::No);
    std::swap(screen.overlay, overlay);
    screen.needsRedraw = true;
}

void DrawMeleeScreen(const MeleeScreenState& screen)
{
    const ContextGuard context(ScreenContext);
    const FontGuard font(MicroFont);
    const BatchGuard batch;
    const bool isLit = screen.isFlashOn && !screen.overlay;

    // The background has to come first and the overlay last, as each covers what was drawn before
    // it.
    DrawMeleeIcon(screen, MeleePicture::Background);
    DrawMenu(screen, isLit);
    for (int team = 0; team < kTeamCount; ++team)
        DrawTeam(screen, team, isLit);
    DrawMeleeStatusMessage(screen.status);

    if (const TeamPlace* cursor = std::get_if<TeamPlace>(&screen.focus)) {
        const bool onName = cursor->isOnName();
        // On the name row slot() lies outside the fleet, so the array must not be read there; the
        // empty slot stands in.
        DrawMeleeShipStrings(onName ? TEAM_SLOT_EMPTY
                                    : screen.setup.team(cursor->team).ships[cursor->slot()],
                             onName);
    }
    if (screen.overlay)
        screen.overlay();
}

void DrawMeleeIcon(const MeleeScreenState& screen, MeleePicture picture, POINT at)
{
    DrawStamp({at, screen.picture[picture]});
}

void DrawTeamString(const MeleeTeam& team, POINT baseline, bool highlighted)
{
    const ColorGuard color(highlighted ? kTeamHighlightColor : kTeamColor);
    font_DrawText({baseline, team.name});
    // The fleet's value ends 244 to the right of where the name begins: for a name box at x = 1
    // the name starts at 2 and the value ends at 246.
    font_DrawText({baseline + POINT{kTeamStringWidth, 0}, std::to_string(MeleeTeam_getValue(team)),
                   Align::Right});
}

void DrawMeleeShipStrings(MeleeShip ship, bool onName)
{
    const ContextGuard context(StatusContext);
    const ClipGuard clip(kShipStatusBox);
    // An empty slot has no master entry and goes on to the text below, as does the name row, for
    // which the caller passes an empty slot.
    if (const MASTER_SHIP_INFO* master = GetMasterShipFromIndex(ship))
        return InitShipStatus(master->ship_info);

    const FontGuard font(VantrelFont);
    ClearShipStatus(0);
    OutlineShipStatus(0);
    DrawRectangle({3, 4, 57, 60}, kBlack);
    // The second text follows the first in the game's strings, and the baselines are 32 and 41.
    for (const int line : {0, 1}) {
        const std::string_view text =
            GameString(onName ? GameText::TeamName1 : GameText::EmptySlot1, line);
        font_DrawText({{32, 32 + 9 * line}, text, Align::Center}, kBlack);
    }
}

} // namespace ovn
