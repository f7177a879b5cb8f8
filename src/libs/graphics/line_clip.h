// Cutting a line to a rectangle.

#pragma once

#include "libs/graphics/geometry.h"

namespace ovn {

/// The part of a line that lies in the window, if any does. It runs from left to right (downward
/// when it is vertical), and its ends are pixels that the whole line would have drawn.
std::optional<LINE> _clip_line(const RECT& window, LINE line);

} // namespace ovn
