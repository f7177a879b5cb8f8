// One frame of the display list: every element lives, moves, collides and is drawn.

#pragma once

#include "libs/graphics/draw.h"

namespace ovn {

/// How fast a battle that the computer flies for the player is run.
struct BattlePace {
    int speed = 1;      ///< As a multiple of the normal frame rate.
    int draw_every = 1; ///< One frame in so many is drawn. 0 draws none, and never waits.
};

inline BattlePace nth_frame;

/// Empties the list and resets the zoom.
void InitDisplayList();

/// The caller holds the graphics lock, once, and has opened one batch. Element callbacks draw into
/// StatusContext; SpaceContext is current afterwards.
void RedrawQueue(ClearFirst clear);

} // namespace ovn
