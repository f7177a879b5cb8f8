// The three layers of stars behind battles and hyperspace, each scrolling half as fast as the one
// in front of it.

#pragma once

#include "game/battle/view.h"

namespace ovn {

/// Scatters the stars, with two draws for each.
void InitGalaxy();

void MoveGalaxy(const View& view);
void DrawGalaxy();

} // namespace ovn
