/*
 * Edits the teams in nested loops over the shared MeleeScreenState. DoEdit moves a TeamPlace over
 * the slots and names, opening BuildPickShip for a slot and EditName for a name; DoLoadTeam
 * replaces a whole team from a TeamList, and DoSaveTeam writes one to it. Changes to the teams go
 * through screen.setup, and screen.focus tells which place is being edited until DoEdit hands it
 * back to the menu.
 */
#include "game/fleetmelee/fleet_editor.h"

#include "game/adventure/saves/save_boxes.h"
#include "game/battle/master_list.h"
#include "game/fleetmelee/netplay/netplay.h"
#include "game/shell/kernel.h"
#include "game/shell/menu_keys.h"
#include "game/shell/sequences.h"
#include "game/shell/text_entry.h"

#include <numeric>

namespace ovn {
namespace {

constexpr int kChooserColumns = 5;
constexpr int kIconPitch = 18;
constexpr COLOR kNameFieldColor = Rgb(0xA5, 0x00, 0xA5);

/// Over the other team's ships, so that the one being edited stays in view.
POINT ChooserCorner(const MeleeScreenState& screen, int team)
{
    constexpr RECT kFirst = GetShipBox(0, 0);
    constexpr RECT kLast = GetShipBox(1, TEAM_SLOTS - 1);
    const EXTENT size = GetFrameExtent(screen.picture[MeleePicture::Chooser]);
    return {(kFirst.x + kLast.x + kLast.width - size.width) / 2,
            team == 1 ? kFirst.y : kLast.y + kLast.height - size.height};
}

void DrawPickFrame(const MeleeScreenState& screen, int team, MeleeShip highlighted)
{
    const POINT corner = ChooserCorner(screen, team);
    DrawMeleeIcon(screen, MeleePicture::Chooser, corner);
    for (int ship = 0; ship < std::ssize(MasterShipList()); ++ship) {
        // Ship 7 gives column 2, row 1, so its icon is drawn at the corner plus (20 + 36, 5 + 18),
        // that is (56, 23).
        const POINT cell{ship % kChooserColumns, ship / kChooserColumns};
        const STAMP icon{corner + POINT{20, 5} + cell * kIconPitch, GetShipIconsFromIndex(ship)};
        if (ship == highlighted && screen.isFlashOn)
            DrawFilledStamp(icon, kBlack);
        else
            DrawStamp(icon);
    }
    DrawMeleeShipStrings(highlighted);
}

std::optional<MeleeShip> BuildPickShip(MeleeScreenState& screen, int team, MeleeShip current)
{
    MeleeShip ship = current == TEAM_SLOT_EMPTY ? 0 : current;
    bool chosen = false;
    const auto pass = [&] {
        if (Pulsed(MenuControl::Select) || Pulsed(MenuControl::Cancel)) {
            // Cancel wins when both keys come in one pass.
            chosen = !Pulsed(MenuControl::Cancel);
            return false;
        }
        if (Pulsed(MenuControl::Special))
            DoShipSpin(ship, screen.music.get());
        const POINT step = PulsedDirection();
        // Both directions wrap by kChooserColumns, so the chooser is a square of 5 by 5 and counts
        // on 25 ships: right from 4 gives 0, and down from 22 gives 2.
        const int column = Wrapped(ship % kChooserColumns + step.x, kChooserColumns);
        const int row = Wrapped(ship / kChooserColumns + step.y, kChooserColumns);
        ship = static_cast<MeleeShip>(row * kChooserColumns + column);
        return true;
    };
    // Keeps the press that opened the chooser from choosing at once.
    FlushInput();
    RunMeleeLoop(screen, kUsualMenuSounds, pass, [&] { DrawPickFrame(screen, team, ship); });
    return chosen ? std::optional(ship) : std::nullopt;
}

void DrawNameField(const RECT& box, const TEXTENTRY_STATE& entry)
{
    const std::vector<int> widths = TextCharacterWidths(entry.text);
    // The cursor stands at the character it precedes, or at the end. With widths 5, 4 and 6 and
    // cursor 1 it begins at box.x + 5; in joystick mode it covers that character, 4 + 1 wide.
    const auto under = widths.begin() + std::min(entry.cursor, static_cast<int>(widths.size()));
    RECT cursor{std::accumulate(widths.begin(), under, box.x), box.y + 1, 1, box.height - 2};
    if (under == widths.end())
        ++cursor.x;
    else if (entry.joystickMode)
        cursor.width = *under + (under + 1 == widths.end() ? 2 : 1);

    DrawFilledRectangle(box, kNameFieldColor);
    DrawFilledRectangle(cursor, kWhite);
    font_DrawText({{box.x + 1, box.y + 10}, entry.text}, kBlack);
}

void EditName(MeleeScreenState& screen, int team)
{
    const RECT box = GetNameBox(team);
    TEXTENTRY_STATE entry{.text = screen.setup.team(team).name, .maxBytes = TEAM_NAME_MAX_CHARS};
    entry.onChange = [&](const TEXTENTRY_STATE& changed) {
        const ContextGuard context(ScreenContext);
        const FontGuard font(MicroFont);
        return TextWidth(changed.text) + 2 < box.width;
    };
    // DoTextEntry takes over from the menu loop, so the network and the screen must be served from
    // here.
    entry.onFrame = [&](const TEXTENTRY_STATE&) {
        netInput();
        DrawMeleeScreen(screen);
        SleepThread(kMenuFrame);
        return true;
    };
    screen.overlay = [&] { DrawNameField(box, entry); };
    if (DoTextEntry(entry))
        screen.setup.setTeamName(team, entry.text);
    // The overlay refers to box and entry, which are gone after the return.
    screen.overlay = nullptr;
}

/// The two teams' rows, names included, are one column to move through.
TeamPlace Moved(TeamPlace place, POINT step)
{
    constexpr int kLinesPerTeam = kTeamRows + 1;
    // The name is the row after the last ship row, so going down from the name of the first team
    // lands on row 0 of the second. The ends clamp rather than wrap.
    const int line = std::clamp(place.team * kLinesPerTeam + place.row + step.y, 0,
                                kTeamCount * kLinesPerTeam - 1);
    return {line / kLinesPerTeam, line % kLinesPerTeam,
            std::clamp(place.column + step.x, 0, kTeamColumns - 1)};
}

void FillSlotAndAdvance(MeleeSetup& setup, TeamPlace& place, MeleeShip ship)
{
    setup.setShip(place.team, place.slot(), ship);
    // From the last slot the place stays put.
    const int next = std::min(place.slot() + 1, TEAM_SLOTS - 1);
    place = {place.team, next / kTeamColumns, next % kTeamColumns};
}

void DrawFileStrings(const MeleeScreenState& screen, const TeamList& list)
{
    DrawMeleeIcon(screen, MeleePicture::List);
    int row = 0;
    for (const MeleeTeam& team : list.page()) {
        const POINT baseline{5, 34 + 32 * row};
        DrawTeamString(team, baseline, row++ == list.cursorRow() && screen.isFlashOn);
        POINT at = baseline + POINT{1, 4};
        for (const MeleeShip ship : team.ships) {
            // A ship without an icon takes no room, since at moves on by 17 only when an icon is
            // drawn.
            if (FRAME icon = GetShipIconsFromIndex(ship))
                DrawStamp({std::exchange(at, at + POINT{17, 0}), icon});
        }
    }
}

} // namespace

void DoEdit(MeleeScreenState& screen, TeamPlace start)
{
    // place refers to the value inside screen.focus, so nothing in the loop may give focus another
    // kind of item; the last line does so once the loop is done.
    TeamPlace& place = screen.focus.emplace<TeamPlace>(start);
    RunMeleeLoop(screen, {kArrowKeys, kSelectKey | kDeleteKey}, [&] {
        // Right leaves for the menu from the last column, and from a name at once, since a name
        // has no columns to cross.
        const bool isAtRightEdge = place.isOnName() || place.column == kTeamColumns - 1;
        if (Pulsed(MenuControl::Cancel) || (Pulsed(MenuControl::Right) && isAtRightEdge))
            return false;

        if (Pulsed(MenuControl::Select) && place.isOnName()) {
            EditName(screen, place.team);
        } else if (Pulsed(MenuControl::Select)) {
            const MeleeShip current = screen.setup.team(place.team).ships[place.slot()];
            if (const std::optional<MeleeShip> ship = BuildPickShip(screen, place.team, current))
                FillSlotAndAdvance(screen.setup, place, *ship);
        } else if (Pulsed(MenuControl::Delete) && !place.isOnName()) {
            // Moves on as a choice does, so repeated Delete clears slot after slot.
            FillSlotAndAdvance(screen.setup, place, TEAM_SLOT_EMPTY);
        } else {
            place = Moved(place, PulsedDirection());
        }
        return true;
    });
    screen.focus = MeleeItem::Battle;
}

void DoLoadTeam(MeleeScreenState& screen, TeamList& list, int team)
{
    const auto pass = [&] {
        if (Pulsed(MenuControl::Select))
            screen.setup.setTeam(team, list.selected());
        else if (Pulsed(MenuControl::PageUp) || Pulsed(MenuControl::PageDown))
            list.turnPage(Pulsed(MenuControl::PageUp) ? -1 : 1);
        else
            list.moveCursor(PulsedDirection().y);
        return !Pulsed(MenuControl::Select) && !Pulsed(MenuControl::Cancel);
    };
    RunMeleeLoop(screen, {kUpKey | kDownKey | kPageUpKey | kPageDownKey, kSelectKey}, pass,
                 [&] { DrawFileStrings(screen, list); });
}

void DoSaveTeam(const MeleeTeam& team, TeamList& list)
{
    bool saved = false;
    {
        // The inner scope puts the covered area back and drops the context before SaveProblem is
        // called.
        const ContextGuard context(ScreenContext);
        const SavedArea covered = ConfirmSaveLoad(SaveOrLoad::Save);
        saved = list.save(team);
        covered.restore();
    }
    if (!saved)
        SaveProblem();
}

} // namespace ovn
