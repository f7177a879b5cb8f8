// What FRAME and DRAWABLE stand for. Only the libraries look inside.

#pragma once

#include "libs/graphics/frame.h"
#include "libs/graphics/image.h"

#include <vector>

namespace ovn {

struct Frame {
    /// Null for the screen, and for a frame without size.
    std::shared_ptr<ZEB_Image> image{};
    EXTENT extent{};
    POINT hotSpot{};
    bool isScreen = false;
    FrameSet* owner = nullptr;
};

/// What the frames of a drawable are for.
enum DrawableFlag : std::uint16_t {
    kDrawableHasImages = 2,
    /// A copy of the screen may be read back into them.
    kDrawableTakesScreen = 4,
    kDrawableHasAlpha = 8,
};

struct FrameSet {
    std::vector<Frame> frames;
    std::uint16_t flags = kDrawableHasImages;
};

Frame MakeFrame(OwnedCanvas canvas, POINT hotSpot = {},
                std::optional<int> colorMapSlot = std::nullopt);

/// Empty when there are no frames.
DRAWABLE MakeDrawable(std::vector<Frame> frames, std::uint16_t flags = kDrawableHasImages);

} // namespace ovn
