// The adventure's menus, shown at the foot of the status panel: as one picture for the current
// item, or as a list of names when the player prefers text menus.

#pragma once

#include "libs/graphics/frame.h"

namespace ovn {

/// In the order of their pictures in PlayFrame, and of their names in GameStrings.
enum class MenuItem {
    Scan,
    StarMap,
    Devices,
    Cargo,
    Roster,
    GameMenu,
    Navigate,

    MineralScan,
    EnergyScan,
    BiologicalScan,
    LeaveScan,
    AutoScan,
    DispatchLander,

    SaveGame,
    LoadGame,
    QuitGame,
    Settings,
    LeaveGameMenu,

    Converse,
    Attack,
    EncounterGameMenu,

    Fuel,
    Modules,
    OutfitGameMenu,
    LeaveOutfit,

    Crew,
    ShipyardGameMenu,
    LeaveShipyard,

    SoundOn,
    SoundOff,
    MusicOn,
    MusicOff,
    PilotOff,
    PilotNormal,
    PilotFast,
    PilotFastest,
    CaptainName,
    ShipName,
    LeaveSettings,

    /// Text menus gather cargo, devices and roster in a submenu; these two enter and leave it.
    /// DoMenuChooser() handles select on them.
    Manifest,
    LeaveManifest,
};

enum class StatusMenu { Orbit, Flight, Scan, Game, Encounter, Outfit, Shipyard, Settings };

struct MENU_STATE {
    StatusMenu menu;
    MenuItem item;
};

/// The place of the menu's picture on the screen.
inline constexpr RECT kMenuBox = {kScreenWidth - 60, kScreenHeight - 56, 56, 53};

/// The items' pictures, loaded for the length of a game.
inline DRAWABLE PlayFrame;

enum class Highlight : bool { No, Yes };

void DrawMenuStateStrings(MENU_STATE state, Highlight highlight = Highlight::Yes);

/// The item of the same row of the settings that shows the value now in force.
MenuItem CurrentSetting(MenuItem item);

/// Draws the box with no menu in it.
void ClearMenuBox();

/// Moves the current item as this pass's input asks, and redraws. Returns whether it used the
/// input; if not, select and cancel are the caller's.
bool DoMenuChooser(MENU_STATE& state);

} // namespace ovn
