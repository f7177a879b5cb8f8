// The lander in the box at the foot of the status panel: its fittings, its crew, and the gauges of
// its two holds. Every routine takes the graphics lock itself.

#pragma once

#include "game/planets/lander/lander_data.h"

#include <vector>

namespace ovn {

/// The gun, the engines and the larger hold, in the order in which they are mounted.
std::vector<LanderPicture> LanderFittings(int upgrades);

/// How many units of minerals a landing can bring back.
int MineralLimit(int upgrades);

void DrawLanderPiece(LanderPicture piece);
void DrawLanderSeat(int seat, LanderPicture picture);

/// Draws the lines from `from` up to, but not including, `to`.
void DrawGaugeLines(LanderPicture line, int from, int to);

} // namespace ovn
