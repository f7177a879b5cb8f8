// Each side's half of the panel beside a battle: a status box with the ship's name, silhouette and
// gauges, above the captain's window. A box is drawn whole once; after that only what changes is.

#pragma once

#include "game/adventure/flagship/window_frame.h"
#include "game/battle/starship.h"

namespace ovn {

inline constexpr COLOR kCrewGreen{0, 165, 0};
inline constexpr COLOR kEnergyRed{165, 0, 0};

/// Where a side's half begins in StatusContext. Side 0 has the lower one.
constexpr int PanelTop(int side)
{
    return side == 0 ? kScreenHeight / 2 : 0;
}

constexpr POINT InPanel(POINT point, int top)
{
    return {point.x, point.y + top};
}

/// Draws the box of a ship in battle, or only `area` of it.
void InitShipStatus(const STARSHIP& ship, std::optional<RECT> area = std::nullopt);

/// Draws a design's box at the top of the panel, with its cost in place of a captain.
void InitShipStatus(const SHIP_INFO& info);

// These draw in the current context, for the box that begins at `top`.
void FillPanel(int top, COLOR color, std::initializer_list<RECT> rects);
void DrawPanelNumber(int number, POINT baseline, int top);
void ClearShipStatus(int top);
void OutlineShipStatus(int top);
void DrawEnergyLabel(int top, bool isLow);

/// Only for a crew that the gauge cannot always show.
void DrawBattleCrewAmount(const SHIP_INFO& info, int top);

/// Changes the levels in `info`, and moves the gauges with them.
void DeltaStatistics(SHIP_INFO& info, int top, int crewDelta, int energyDelta);

/// Stamps a mark on the status box of `ship`; the origin counts from the box's corner.
void ModifySilhouette(const ELEMENT& ship, const STAMP& mark);

/// Stamps a mark somewhere on the silhouette. Takes its draws even when nothing is shown.
void MarkSilhouetteAtRandom(const ELEMENT& ship, FRAME mark);

/// Restores what a mark covered.
void EraseSilhouetteMark(const ELEMENT& ship, const STAMP& mark);

/// Sticks a random frame of `slime` on the silhouette, for one limpet.
void DrawLimpetMark(const ELEMENT& ship, const ImageSet& slime);

/// The same for each limpet that a returning ship still carries.
void RedrawLimpetMarks(const ELEMENT& ship);

} // namespace ovn
