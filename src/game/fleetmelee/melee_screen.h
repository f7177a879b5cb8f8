// The FleetMelee screen: what the menu, the editor and the boxes on top of them share. The whole
// picture is drawn anew from this record whenever something has changed.

#pragma once

#include "game/fleetmelee/melee_setup.h"
#include "game/shell/modal_loop.h"
#include "game/shell/sounds.h"
#include "libs/graphics/draw.h"

#include <variant>

namespace ovn {

/// From the top of the screen down.
enum class MeleeItem {
    NetworkTop,
    ControlTop,
    SaveTop,
    LoadTop,
    Battle,
    LoadBottom,
    SaveBottom,
    ControlBottom,
    NetworkBottom,
    Quit
};

/// Frames of the screen's picture that are not menu items.
enum class MeleePicture { Background = 0, Chooser = 27, List = 28 };

inline constexpr int kNameRow = kTeamRows;

/// The fleet editor's cursor.
struct TeamPlace {
    int team = 0;
    int row = 0; ///< Of ships, or kNameRow.
    int column = 0;

    [[nodiscard]] bool isOnName() const { return row == kNameRow; }
    [[nodiscard]] int slot() const { return row * kTeamColumns + column; }
};

constexpr RECT GetShipBox(int team, int slot)
{
    return {2 + slot % kTeamColumns * 35, 21 + team * 92 + slot / kTeamColumns * 35, 34, 34};
}

constexpr RECT GetNameBox(int team)
{
    return {1, 93 + team * 93, 216, 13};
}

struct MeleeScreenState {
    explicit MeleeScreenState(MeleeSetup::Outbox outbox) : setup(std::move(outbox)) {}

    MeleeSetup setup;
    DRAWABLE picture = LoadGraphicInstance("graphics.meleemenu");
    MUSIC_REF music = LoadMusicInstance("music.meleemenu");
    std::variant<MeleeItem, TeamPlace> focus = MeleeItem::Battle;
    std::string status;
    /// Draws the box that is open. It takes over the blinking from the focus.
    std::function<void()> overlay;

    bool isFlashOn = true;
    TimeCount nextFlash = 0;
    bool needsRedraw = true;

    void setStatus(std::string_view text)
    {
        status = text;
        needsRedraw = true;
    }
};

/// Runs one of the screen's modes until `pass` returns false or the game is aborted. Between passes
/// it serves the network and keeps the picture up to date.
void RunMeleeLoop(MeleeScreenState& screen, MenuSoundKeys sounds, const std::function<bool()>& pass,
                  std::function<void()> overlay = {});

void DrawMeleeScreen(const MeleeScreenState& screen);

// For overlays.
void DrawMeleeIcon(const MeleeScreenState& screen, MeleePicture picture, POINT at = {});
void DrawTeamString(const MeleeTeam& team, POINT baseline, bool highlighted);
void DrawMeleeShipStrings(MeleeShip ship, bool onName = false);

} // namespace ovn
