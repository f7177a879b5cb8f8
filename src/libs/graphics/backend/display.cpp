/*
 * Keeps the window, the three logical screens and the current driver in one lasting object, and
 * builds frames out of them. A mode switch drops the backend, opens the window, keeps or rebuilds
 * the screens, makes a new backend and only then records the mode. A frame normally goes from
 * ZEB_SwapBuffers, which decides whether one is needed, to Present, which sends the layers to the
 * backend from bottom to top. An exposed window is repainted through Present as well, with the
 * effects of the last frame. The lock covers just the mode and the system box; the transition flag
 * is atomic.
 */
#include "libs/graphics/backend/display.h"

#include "libs/graphics/backend/graphics_backend.h"
#include "libs/input/input.h"
#include "libs/log/log.h"
#include "libs/threads/locks.h"

#include <SDL.h>

#include <string>

namespace ovn {
namespace {

constexpr int kOpaque = 255;
constexpr int kNumScreens = 3;

struct Display {
    std::array<OwnedCanvas, kNumScreens> screens;
    std::unique_ptr<ZEB_GraphicsBackend> backend;
    ScreenEffects lastEffects;
    std::string caption;

    std::atomic<bool> transitionScreenChanged = false;

    /// Guards the two members below, which other threads use too.
    Mutex lock{"Display", SyncClass::Video};
    VideoMode mode;
    std::optional<RECT> systemBox;
};

/// Never destroyed: its SDL objects must not be freed by the exit of some other thread.
Display& display = *new Display;

// Compares the wanted mode with the one on record, after copying `fullScreen` across so that a
// difference there does not count. Empty screens never qualify.
bool KeepsScreens(VideoMode wanted)
{
    const VideoMode current = ZEB_GetVideoMode();
    wanted.flags.fullScreen = current.flags.fullScreen;
    return display.screens.front() && wanted == current;
}

/// False when one cannot be made. Then there are none, and the next mode makes them all anew.
bool RebuildScreens(ZEB_PixelFormat format)
{
    ZEB_DrawCanvas_SetScreenFormat(format);
    for (OwnedCanvas& screen : display.screens) {
        screen = ZEB_DrawCanvas_New_ScreenBuffer(kScreenRect.extent());
        if (!screen) {
            // KeepsScreens looks at the first screen alone, so those already made must go too.
            display.screens = {};
            return false;
        }
    }
    return true;
}

std::optional<RECT> GetSystemBox()
{
    const std::scoped_lock guard(display.lock);
    return display.systemBox;
}

COLOR FadeColor(int fadeAmount)
{
    // The distance from 255 gives the strength: 0 becomes black at alpha 255, 127 black at 128,
    // 510 white at 255. Outside 0 to 510 the byte would wrap.
    const int offset = fadeAmount - ScreenEffects::kNone;
    COLOR color = offset < 0 ? kBlack : kWhite;
    color.a = static_cast<std::uint8_t>(std::abs(offset));
    return color;
}

void Present(std::optional<RECT> changed, bool wholeWindow, const ScreenEffects& effects)
{
    ZEB_GraphicsBackend& backend = *display.backend;
    // Reading and clearing the flag in one step keeps an upload that another thread reports
    // meanwhile for the next frame.
    backend.preprocess({.mainScreen = changed,
                        .transitionScreen = display.transitionScreenChanged.exchange(false),
                        .wholeWindow = wholeWindow,
                        .isLayered = effects.showing()});
    backend.screenLayer(Screen::Main, kOpaque, kScreenRect);
    if (effects.transitionAmount != ScreenEffects::kNone) {
        backend.screenLayer(Screen::Transition, kOpaque - effects.transitionAmount,
                            effects.transitionRect);
    }
    if (effects.fadeAmount != ScreenEffects::kNone)
        backend.colorLayer(FadeColor(effects.fadeAmount));
    // Drawn last from the main screen, so that it covers the effects; without effects the main
    // screen already shows it.
    if (const std::optional<RECT> box = effects.showing() ? GetSystemBox() : std::nullopt)
        backend.screenLayer(Screen::Main, kOpaque, *box);
    backend.postprocess();
}

} // namespace

void ZEB_PreInit()
{
    const SDL_version& linked = *SDL_Linked_Version();
    log_add(LogLevel::Info, "Initializing base SDL functionality.");
    log_add(LogLevel::Info, "Using SDL version %d.%d.%d (compiled with %d.%d.%d)", linked.major,
            linked.minor, linked.patch, SDL_MAJOR_VERSION, SDL_MINOR_VERSION, SDL_PATCHLEVEL);
    // Without the parachute, SDL installs no handlers of its own for fatal signals.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_NOPARACHUTE) != 0)
        log_fatal("Could not initialize SDL: %s.", SDL_GetError());
}

void ZEB_InitGraphics(const VideoMode& mode, std::string_view caption)
{
    std::array<char, 256> driverName{};
    SDL_VideoDriverName(driverName.data(), driverName.size());
    log_add(LogLevel::Info, mode.driver == GraphicsDriver::OpenGl
                                ? "Initializing SDL with OpenGL support."
                                : "Initializing Pure-SDL graphics.");
    log_add(LogLevel::Info, "SDL driver used: %s", driverName.data());
    log_add(LogLevel::Info, "SDL initialized.");
    log_add(LogLevel::Info, "Initializing Screen.");

    // With no screens KeepsScreens fails, so they are built even if `mode` equals the one already
    // recorded.
    display.screens = {};
    display.lastEffects = {};
    display.caption = caption;
    if (!ZEB_ReInitGraphics(mode))
        log_fatal("Could not initialize video: no fallback at start of program!");
}

void ZEB_UninitGraphics()
{
    display.backend.reset();
    SDL_Quit();
}

// Every failure leaves the display without a backend and with the old mode on record, so no frame
// may be presented until a later call succeeds.
bool ZEB_ReInitGraphics(const VideoMode& mode)
{
    // The backend's textures must go while their context still exists.
    display.backend.reset();
    const bool usesGl = mode.driver == GraphicsDriver::OpenGl;
    const auto window = usesGl ? ZEB_GL_ConfigureVideo(mode) : ZEB_Pure_ConfigureVideo(mode);
    if (!window)
        return false;

    if (!KeepsScreens(mode)) {
        if (!RebuildScreens(window->screenFormat))
            return false;
    } else if (window->screenFormat != ZEB_DrawCanvas_GetScreenFormat()) {
        log_add(LogLevel::Warning,
                "Warning: pixel format has changed significantly. Rendering will be slow.");
    }

    const VideoMode actual{mode.driver, mode.flags, window->size};
    display.backend = usesGl ? ZEB_GL_NewBackend(actual) : ZEB_Pure_NewBackend(actual);
    if (!display.backend)
        return false;
    SDL_WM_SetCaption(display.caption.c_str(), nullptr);
    SDL_ShowCursor(mode.flags.fullScreen ? SDL_DISABLE : SDL_ENABLE);

    const std::scoped_lock guard(display.lock);
    display.mode = actual;
    return true;
}

VideoMode ZEB_GetVideoMode()
{
    const std::scoped_lock guard(display.lock);
    return display.mode;
}

void ZEB_SetGamma(float gamma)
{
    if (SDL_SetGamma(gamma, gamma, gamma) == 0)
        log_add(LogLevel::Info, "Gamma correction set to %1.4f.", gamma);
    else
        log_add(LogLevel::Warning, "Unable to set gamma correction.");
}

ZEB_Canvas ZEB_GetScreenCanvas(Screen screen)
{
    // The enumerators serve as indexes. The canvas stays owned by `display` and is gone after the
    // next rebuild.
    return display.screens[static_cast<std::size_t>(screen)].get();
}

void ZEB_UploadTransitionScreen()
{
    display.transitionScreenChanged = true;
}

void ZEB_SwapBuffers(std::optional<RECT> changed, const ScreenEffects& effects)
{
    // The frame after an effect is repainted whole too, since the effect may have covered parts
    // outside `changed`.
    const bool wholeWindow = effects.showing() || display.lastEffects.showing();
    display.lastEffects = effects;
    // A box wholly off the screen becomes empty here and counts as no change.
    if (changed)
        changed = BoxIntersect(*changed, kScreenRect);
    if (changed || wholeWindow)
        Present(changed, wholeWindow, effects);
}

void ZEB_ProcessEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        ProcessInputEvent(event);
        if (event.type == SDL_QUIT)
            QuitPosted = true;
        else if (event.type == SDL_VIDEOEXPOSE)
            Present(std::nullopt, true, display.lastEffects);
    }
}

void SetSystemRect(const RECT& box)
{
    const std::scoped_lock guard(display.lock);
    display.systemBox = box;
}

void ClearSystemRect()
{
    const std::scoped_lock guard(display.lock);
    display.systemBox.reset();
}

} // namespace ovn
