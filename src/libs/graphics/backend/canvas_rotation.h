// Turning a picture about its centre.

#pragma once

#include "libs/graphics/backend/canvas.h"

namespace ovn {

/// A canvas like `source`, large enough for it after a counter-clockwise turn by `degrees`, with
/// the turned picture in its middle. The corners are transparent if the source has a way to be.
OwnedCanvas ZEB_DrawCanvas_Rotate(ZEB_Canvas source, int degrees);

} // namespace ovn
