// Upright ellipses, for orbits and for the star map's spheres of influence. They are drawn in the
// current context, and one without width or height is a line.

#pragma once

#include "libs/graphics/context.h"

namespace ovn {

/// Leaves out `skip` points after each that is drawn, and any quarter that misses the space window.
void DrawOval(const RECT& bounds, int skip, COLOR color = GetContextForeGroundColor());

void DrawFilledOval(const RECT& bounds, COLOR color = GetContextForeGroundColor());

} // namespace ovn
