// Shrinking pictures for the zooming views: by nearest pixel, bilinearly, or trilinearly between a
// picture and its half-size mipmap. All of it is integer arithmetic.

#pragma once

#include "libs/graphics/backend/canvas.h"

namespace ovn {

/// A canvas and the point of it that stays in place when it is scaled.
struct AnchoredCanvas {
    ZEB_Canvas canvas = nullptr;
    POINT hotSpot;
};

/// What a scaled picture takes up at the top-left of its target.
struct ScaledExtent {
    EXTENT size;
    POINT hotSpot;

    constexpr bool operator==(const ScaledExtent&) const = default;
};

/// `mipmap` counts only in trilinear mode.
ScaledExtent ZEB_DrawCanvas_GetScaledExtent(AnchoredCanvas source, AnchoredCanvas mipmap, int scale,
                                            ScaleMode mode);

/// A canvas that holds `source` at any scale up to kUnitScale: `old` again, if there is one and
/// `lastMode`, for which it was made, needs the same kind.
OwnedCanvas ZEB_DrawCanvas_New_ScaleTarget(ZEB_Canvas source, OwnedCanvas old, ScaleMode mode,
                                           ScaleMode lastMode);

// A scale of 0 or less stretches the picture to fill the target. A picture that does not fit, or a
// pair of formats that does not go together, is logged and gives nothing.

/// Copies raw pixels, and the palette with them.
std::optional<ScaledExtent> ZEB_DrawCanvas_Rescale_Nearest(AnchoredCanvas source, ZEB_Canvas target,
                                                           int scale);
std::optional<ScaledExtent> ZEB_DrawCanvas_Rescale_Bilinear(AnchoredCanvas source,
                                                            ZEB_Canvas target, int scale);
std::optional<ScaledExtent> ZEB_DrawCanvas_Rescale_Trilinear(AnchoredCanvas source,
                                                             AnchoredCanvas mipmap,
                                                             ZEB_Canvas target, int scale);

} // namespace ovn
