// Effects over the whole display: fades to black or white, and cross-fades from an old picture.

#pragma once

#include "libs/graphics/geometry.h"
#include "libs/time/clock.h"

namespace ovn {

/// Each has the value of the fade amount at which it ends.
enum class Fade { ToBlack = 0, ToColor = 255, ToWhite = 510 };

/// Starts a fade and returns the time at which it is over. One that is running jumps to its end.
TimeCount FadeScreen(Fade fade, TimeCount duration);

inline void FadeScreenAndWait(Fade fade, TimeCount duration)
{
    SleepThreadUntil(FadeScreen(fade, duration));
}

/// How long a fade or a colour transform really takes: durations are 16-bit signed, and nothing
/// takes any time once the window has been closed.
int EffectDuration(TimeCount asked);

/// Takes a running fade straight to its end.
void FinishFade();

/// From 0 for black, through 255 for the picture as it is, to 510 for white.
int GetFadeAmount();

/// Keeps the present picture of a screen area as the start of a cross-fade.
void SetTransitionSource(const RECT& area = kScreenRect);

/// Cross-fades from the kept picture to what has been drawn since, which takes half a second. Draw
/// the new picture and call this inside one batch, so that it does not show too early.
void ScreenTransition(const RECT& area = kScreenRect);

struct Transition {
    static constexpr int kOver = 255;

    /// From 0, where only the old picture shows, to kOver.
    int amount = kOver;
    RECT area = kScreenRect;
};

/// The cross-fade as it stands, for the display.
Transition GetTransition();

} // namespace ovn
