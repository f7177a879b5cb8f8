// The flagship's status panel: the ship with its modules and escorts, its names and its gauges.
// Every routine takes the graphics lock itself, and leaves the current context as it was.

#pragma once

#include "game/state/glob_data.h"

#include <array>
#include <limits>

namespace ovn {

// Within the panel.
inline constexpr RECT kFuelGauge = {20, 38, 24, 5};
inline constexpr RECT kCrewGauge = {20, 117, 24, 5};
inline constexpr RECT kCaptainNameBox = {3, 10, 58, 7};
inline constexpr RECT kShipNameBox = {2, 20, 60, 7};

/// Where the escorts are shown, in the order of their queue.
inline constexpr std::array<POINT, kMaxEscorts> ship_pos = {{{3, 62},
                                                             {45, 62},
                                                             {3, 78},
                                                             {45, 78},
                                                             {3, 46},
                                                             {45, 46},
                                                             {3, 94},
                                                             {45, 94},
                                                             {3, 30},
                                                             {45, 30},
                                                             {3, 110},
                                                             {45, 110}}};

inline constexpr unsigned SIS_PANEL_MENU = 4; ///< Clears the menu box.
inline constexpr unsigned SIS_PANEL_ALL = 8;  ///< Redraws all that is above the menu box.

void ClearSISRect(unsigned parts);

/// In place of a change: redraws the figure, and for the crew the whole picture of the ship. No
/// real change is this large.
inline constexpr int DELTA_REDRAW = std::numeric_limits<int>::max();

/// The way to change crew, fuel (in hundredths) and resource units. Each stops at zero, and crew
/// and fuel also at the flagship's capacity.
void DeltaSISGauges(int crew, int fuel, int resourceUnits);

inline void RedrawSISGauges()
{
    DeltaSISGauges(DELTA_REDRAW, DELTA_REDRAW, DELTA_REDRAW);
}

enum class NamePlace { Panel, SpaceWindow };

void DrawFlagshipName(NamePlace place);
void DrawCaptainsName();
void DrawLanders();
void DrawStorageBays(bool clearFirst = false);

/// Draws in the current context, with no regard for what is there.
void DrawSupportShips();

} // namespace ovn
