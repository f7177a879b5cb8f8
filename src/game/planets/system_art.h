// The pictures and music of flight in a star system, which are kept from one visit to the next.

#pragma once

#include "libs/graphics/frame.h"
#include "libs/sound/music.h"
#include "libs/strings/string_table.h"

namespace ovn {

/// The frames of SpaceJunkFrame.
enum class SystemPicture {
    FirstNearStar = 0,
    FirstFarStar = 8,
    Starbase = 16,
    ShieldedPlanet,
    ReportCell,
    VaZuder,
    ScanLegend,
    ColoredReportCell,
};

inline DRAWABLE SpaceJunkFrame;
inline DRAWABLE SISIPFrame; ///< The flagship, by facing.
inline DRAWABLE OrbitalFrame;
inline DRAWABLE SunFrame;
inline StringTablePtr OrbitalCMap; ///< By WorldColor.
inline StringTablePtr SunCMap;     ///< By StarColor.
inline MUSIC_REF SpaceMusic;

/// Does nothing when they are loaded. FreeIPData() lets them go.
void LoadIPData();

/// The single pixel that the flagship must touch to enter a world or to meet a group.
FRAME ContactDot();

/// Scatters the current star's own sky, which lasts until FreeStarBackGround().
void CreateStarBackGround();
void FreeStarBackGround();
void DrawStarBackGround();

} // namespace ovn
