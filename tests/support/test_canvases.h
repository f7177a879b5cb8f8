// Small canvases written out in a test, and ways to compare what becomes of them.

#pragma once

#include "libs/graphics/backend/canvas.h"

#include <string>
#include <vector>

namespace ovn {

/// Pixels as 0xAARRGGBB, row after row.
using Argb = std::vector<std::uint32_t>;

OwnedCanvas CanvasOf(int width, const Argb& pixels, bool hasAlpha = false);

/// The alpha of a canvas that has none reads as 0.
Argb PixelsOf(ZEB_Canvas canvas);
Argb PixelsOf(ZEB_Canvas canvas, const RECT& area);

/// A line of text a row: '.' for a pixel that is black and '#' for any other.
std::vector<std::string> ShapeOf(ZEB_Canvas canvas);

std::uint32_t DigestOf(const Argb& pixels);

} // namespace ovn
