// For screens and waits in the middle of a battle frame.

#pragma once

#include "game/shell/kernel.h"
#include "libs/graphics/draw.h"

namespace ovn {

/// Steps out of the frame's batch and lock for one scope.
class FrameInterruption {
public:
    FrameInterruption()
    {
        UnbatchGraphics();
        GraphicsMutex::unlock();
    }

    ~FrameInterruption()
    {
        GraphicsMutex::lock();
        SetContext(StatusContext);
        BatchGraphics();
    }

    FrameInterruption(const FrameInterruption&) = delete;
    FrameInterruption& operator=(const FrameInterruption&) = delete;
};

} // namespace ovn
