// What the display asks of its two drivers: to open a window, and to build frames in it from
// layers.

#pragma once

#include "libs/graphics/backend/display.h"

namespace ovn {

/// What is new in the frame about to be built.
struct FrameChanges {
    /// The part of the main screen that was drawn on.
    std::optional<RECT> mainScreen;
    bool transitionScreen = false;
    /// The rest of the window is out of date as well.
    bool wholeWindow = false;
    /// Other layers will follow the main screen's.
    bool isLayered = false;
};

/// Presents the logical screens for as long as one video mode lasts.
class ZEB_GraphicsBackend {
public:
    virtual ~ZEB_GraphicsBackend() = default;

    virtual void preprocess(const FrameChanges& changes) = 0;
    virtual void screenLayer(Screen screen, int alpha, const RECT& area) = 0;
    virtual void colorLayer(COLOR color) = 0;
    virtual void postprocess() = 0;
};

struct Window {
    EXTENT size;
    /// The format in which the screens are cheapest to show.
    ZEB_PixelFormat screenFormat;
};

// A driver first sets the video mode, logging any failure, and makes its backend once the screens
// exist. The backend is null when one of its buffers cannot be made.

std::optional<Window> ZEB_Pure_ConfigureVideo(const VideoMode& mode);
std::unique_ptr<ZEB_GraphicsBackend> ZEB_Pure_NewBackend(const VideoMode& mode);

std::optional<Window> ZEB_GL_ConfigureVideo(const VideoMode& mode);
std::unique_ptr<ZEB_GraphicsBackend> ZEB_GL_NewBackend(const VideoMode& mode);

inline constexpr EXTENT kDoubledScreen{2 * kScreenWidth, 2 * kScreenHeight};

constexpr RECT Doubled(const RECT& rect)
{
    return {2 * rect.x, 2 * rect.y, 2 * rect.width, 2 * rect.height};
}

} // namespace ovn
