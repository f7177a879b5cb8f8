// The first half of an element's frame: living, moving, and the search for what it touches on the
// way. Only the display list calls this.

#pragma once

#include "game/battle/element.h"

namespace ovn {

/// Elements that are made after the view has scrolled catch up in a late sweep of their own.
enum class Sweep { Main, Late };

/// Ages the element, runs its callbacks and moves it, unless that has been done this frame.
void PreProcess(ELEMENT& element, Sweep sweep);

/// Finds and resolves the element's earliest contact before `timeLimit`, with anything from `start`
/// to the tail. True when that has stopped it.
bool ProcessCollisions(ELEMENT* start, ELEMENT& element, int timeLimit, Sweep sweep);

} // namespace ovn
