/*
 * Keeps the state of fades and cross-fades behind one lock, for the display to poll. A fade has no
 * thread or timer of its own: FadeScreen records its ends and start time, and GetFadeAmount works
 * out the present value from the clock. A cross-fade instead blocks its caller, which advances the
 * amount step by step. SetTransitionSource has to be called before the new picture is drawn.
 */
#include "libs/graphics/fade.h"

#include "libs/graphics/draw.h"
#include "libs/graphics/draw_queue.h"
#include "libs/input/input.h"

namespace ovn {

namespace {

struct ScreenEffectState {
    Mutex lock{"Fade Lock", SyncClass::Video};

    int fadeFrom = static_cast<int>(Fade::ToColor);
    int fadeTo = static_cast<int>(Fade::ToColor);
    TimeCount fadeStart = 0;
    /// 0 when no fade is running.
    int fadeDuration = 0;

    Transition transition;
};

constinit ScreenEffectState state;

void SetTransition(const Transition& transition)
{
    const std::scoped_lock lock(state.lock);
    state.transition = transition;
}

} // namespace

int EffectDuration(TimeCount asked)
{
    // The cast wraps, so 40000 turns negative and gives 0, while 65546 gives 10.
    return QuitPosted ? 0 : std::max<int>(static_cast<std::int16_t>(asked), 0);
}

TimeCount FadeScreen(Fade fade, TimeCount duration)
{
    const std::scoped_lock lock(state.lock);
    // A new fade starts from the old one's target, even if that was not reached yet.
    state.fadeFrom = state.fadeTo;
    state.fadeTo = static_cast<int>(fade);
    state.fadeStart = GetTimeCounter();
    state.fadeDuration = EffectDuration(duration);
    if (state.fadeDuration == 0)
        return state.fadeStart;
    return state.fadeStart + static_cast<TimeCount>(state.fadeDuration) + 1;
}

void FinishFade()
{
    const std::scoped_lock lock(state.lock);
    // With no duration left, the next GetFadeAmount returns the target.
    state.fadeDuration = 0;
}

int GetFadeAmount()
{
    const std::scoped_lock lock(state.lock);
    const TimeCount elapsed = GetTimeCounter() - state.fadeStart;
    // This also keeps a zero duration away from the division below.
    if (elapsed >= static_cast<TimeCount>(state.fadeDuration)) {
        state.fadeDuration = 0;
        return state.fadeTo;
    }
    // From 255 to 0 over 100 ticks, tick 40 gives 255 - 102 = 153.
    return state.fadeFrom +
           (state.fadeTo - state.fadeFrom) * static_cast<int>(elapsed) / state.fadeDuration;
}

void SetTransitionSource(const RECT& area)
{
    // The smoothing scalers look this far beyond the area.
    constexpr int kMargin = 2;
    if (const auto source = BoxIntersect(area.grownBy(kMargin), kScreenRect))
        ZEB_DrawScreen_Copy(*source, Screen::Main, Screen::Transition);
}

void ScreenTransition(const RECT& area)
{
    constexpr TimeCount kDuration = 434;
    constexpr TimeCount kStep = 8;

    ZEB_UploadTransitionScreen();
    // The amount must be 0 before the flush releases the new picture, or that would show uncovered
    // for a moment.
    SetTransition({0, area});
    FlushGraphics();

    const TimeCount start = GetTimeCounter();
    for (TimeCount elapsed = 0; elapsed < kDuration;) {
        SleepThread(kStep);
        // The cap makes the last step land exactly on kOver.
        elapsed = std::min(GetTimeCounter() - start, kDuration);
        SetTransition({static_cast<int>(elapsed * Transition::kOver / kDuration), area});
    }
}

Transition GetTransition()
{
    const std::scoped_lock lock(state.lock);
    return state.transition;
}

} // namespace ovn
