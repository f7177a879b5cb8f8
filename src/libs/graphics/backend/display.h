// The window, the three logical screens, and the presenting of frames. All of it belongs to the
// main thread, except where a call says otherwise.

#pragma once

#include "libs/graphics/backend/canvas.h"
#include "libs/graphics/scalers/scalers.h"

#include <string_view>

namespace ovn {

enum class GraphicsDriver { OpenGl, PlainSdl };

struct GfxFlags {
    bool fullScreen = false;
    bool showFps = false;
    bool scanLines = false;
    bool keepAspectRatio = false;
    Scaler scaler = Scaler::Nearest;

    constexpr bool operator==(const GfxFlags&) const = default;
};

struct VideoMode {
    GraphicsDriver driver = GraphicsDriver::PlainSdl;
    GfxFlags flags;
    EXTENT size{2 * kScreenWidth, 2 * kScreenHeight};

    constexpr bool operator==(const VideoMode&) const = default;
};

enum class Screen {
    Main,
    Extra,      ///< Saved backgrounds; never shown.
    Transition, ///< The old picture of a cross-fade.
};

/// What lies over the main screen.
struct ScreenEffects {
    /// The amount at which an effect does not show.
    static constexpr int kNone = 255;

    int fadeAmount = kNone;       ///< 0 is black, 510 white.
    int transitionAmount = kNone; ///< At 0 the old picture hides the new one.
    RECT transitionRect = kScreenRect;

    [[nodiscard]] constexpr bool showing() const
    {
        return fadeAmount != kNone || transitionAmount != kNone;
    }
};

/// Starts SDL. This and ZEB_InitGraphics end the program when they fail.
void ZEB_PreInit();
void ZEB_InitGraphics(const VideoMode& mode, std::string_view caption = "");
/// Closes the window and stops SDL. The screens outlive it, since other threads may still draw.
void ZEB_UninitGraphics();

/// Any change but that of `fullScreen` alone replaces the screens with black, unclipped ones.
/// After a failure, call it again with the mode that worked; after a success, present kScreenRect.
bool ZEB_ReInitGraphics(const VideoMode& mode);

/// The mode in effect, with the size that the window really has. For any thread.
VideoMode ZEB_GetVideoMode();

void ZEB_SetGamma(float gamma);

ZEB_Canvas ZEB_GetScreenCanvas(Screen screen);

/// Tells the driver that the transition screen has a new picture. For any thread.
void ZEB_UploadTransitionScreen();

/// Presents a frame, unless nothing has changed and no effect shows or has just ended.
/// `changed` is the part of the main screen drawn on since the last call.
void ZEB_SwapBuffers(std::optional<RECT> changed, const ScreenEffects& effects);

/// Hands all waiting events to the input layer, and repaints an exposed window.
void ZEB_ProcessEvents();

/// The system box is a part of the main screen that shows on top of all effects. For any thread.
void SetSystemRect(const RECT& box);
void ClearSystemRect();

} // namespace ovn
