/*
 * Commands are told apart by their variant type, and what they draw on the main screen widens one
 * dirty box. Presenting passes that box to ZEB_SwapBuffers with the current fade and transition,
 * then clears it for the next frame. The effects last shown are kept as well, so that
 * presentEffects can skip a frame while they stand still.
 */
#include "libs/graphics/renderer.h"

#include "libs/graphics/backend/canvas_drawing.h"
#include "libs/graphics/fade.h"
#include "libs/log/log.h"

#include <utility>

namespace ovn {

namespace {

ScreenEffects CurrentEffects()
{
    const Transition transition = GetTransition();
    return {GetFadeAmount(), transition.amount, transition.area};
}

} // namespace

void Renderer::run(const command::Shape auto& shape)
{
    markDirty(shape.paint(ZEB_GetScreenCanvas(Screen::Main)));
}

void Renderer::run(const command::Copy& copy)
{
    ZEB_DrawCanvas_CopyRect(ZEB_GetScreenCanvas(copy.source), copy.area,
                            ZEB_GetScreenCanvas(copy.target), copy.area.corner());
    if (copy.target == Screen::Main)
        markDirty(copy.area);
    else if (copy.target == Screen::Transition)
        ZEB_UploadTransitionScreen();
}

void Renderer::run(const command::CopyToImage& copy)
{
    copy.target->write([&](ZEB_Canvas target) {
        ZEB_DrawCanvas_CopyRect(ZEB_GetScreenCanvas(copy.source), copy.area, target, {});
    });
}

void Renderer::run(const command::Scissor& scissor)
{
    // Kept for markDirty, which cuts to it, and for setting the clip again after the video is
    // reinitialised.
    scissor_ = scissor.clip;
    ZEB_DrawCanvas_SetClipRect(ZEB_GetScreenCanvas(Screen::Main), scissor_);
}

void Renderer::run(const command::SetMipmap& link)
{
    link.image->setMipmap(link.mipmap, link.hotSpot);
}

void Renderer::run(const command::SendSignal& signal)
{
    signal.semaphore->release();
}

void Renderer::run(const command::ReinitVideo& request)
{
    // Read before the attempt, which may change what ZEB_GetVideoMode returns.
    const VideoMode previous = ZEB_GetVideoMode();
    if (!ZEB_ReInitGraphics(request.mode)) {
        log_add(LogLevel::Error,
                "Could not provide requested mode: reverting to last known driver.");
        if (!ZEB_ReInitGraphics(previous))
            log_fatal("Couldn't reinit at that point either. Your video has been somehow tied in "
                      "knots.");
    }
    // The main screen may be a new one, without the clip.
    run(command::Scissor{scissor_});
    // Set before present, which uses up the box: the whole screen goes out, even outside the
    // scissor.
    dirtyBox_ = kScreenRect;
    present(CurrentEffects());
}

void Renderer::execute(const ZEB_DrawCommand& command)
{
    std::visit([this](const auto& specific) { run(specific); }, command);
}

void Renderer::markDirty(const RECT& area)
{
    std::optional<RECT> drawn = BoxIntersect(area, kScreenRect);
    // An area wholly outside the screen or the scissor leaves the box as it was.
    if (drawn && scissor_)
        drawn = BoxIntersect(*drawn, *scissor_);
    if (drawn)
        dirtyBox_ = BoxUnion(dirtyBox_.value_or(*drawn), *drawn);
}

void Renderer::presentDrawing()
{
    if (ZEB_GetVideoMode().flags.showFps)
        logFrameRate();
    present(CurrentEffects());
}

bool Renderer::presentEffects()
{
    const ScreenEffects effects = CurrentEffects();
    // On this early return the dirty box stays pending for a later present.
    if (effects.fadeAmount == shownEffects_.fadeAmount &&
        effects.transitionAmount == shownEffects_.transitionAmount)
        return false;
    present(effects);
    return true;
}

void Renderer::present(const ScreenEffects& effects)
{
    shownEffects_ = effects;
    ZEB_SwapBuffers(std::exchange(dirtyBox_, std::nullopt), effects);
}

void Renderer::logFrameRate()
{
    constexpr TimeCount kReportInterval = 8;
    const TimeCount now = GetTimeCounter();
    const TimeCount elapsed = now - std::exchange(lastFrameTime_, now);
    ticksSinceReport_ += elapsed;
    // Sums up to 8 carry over, so only a frame with a nonzero `elapsed` can pass the limit and
    // divide by it. The frame that reports is counted after the reset: at 5 ticks a frame, the
    // next report has 2 frames over 10 ticks.
    if (ticksSinceReport_ > kReportInterval) {
        constexpr double kSecond = kOneSecond;
        log_add(LogLevel::User, "fps %.2f, effective %.2f", kSecond / elapsed,
                framesSinceReport_ * kSecond / ticksSinceReport_);
        ticksSinceReport_ = 0;
        framesSinceReport_ = 0;
    }
    ++framesSinceReport_;
}

} // namespace ovn
