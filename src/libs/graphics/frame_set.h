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

struct FrameSet {
    std::vector<Frame> frames;
};

Frame MakeFrame(OwnedCanvas canvas, POINT hotSpot = {},
                std::optional<int> colorMapSlot = std::nullopt);

/// Empty when there are no frames.
DRAWABLE MakeDrawable(std::vector<Frame> frames);

} // namespace ovn
