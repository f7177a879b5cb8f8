/*
 * Shows the full-screen sequences: title, introduction, ending and ship spins. Each fades to black
 * before it hands over to the next picture, and most of the content comes from `ShowPresentation`.
 */
#include "game/shell/sequences.h"

#include "game/adventure/hyperspace.h"
#include "game/shell/kernel.h"
#include "game/shell/presentation.h"
#include "game/shell/sounds.h"
#include "game/shell/waiting.h"
#include "libs/graphics/color_map.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/fade.h"

namespace ovn {

namespace {

constexpr TimeCount kFadeTime = kOneSecond / 2;
constexpr TimeCount kQuickFadeTime = kOneSecond / 4;

void DrawTitle()
{
    const DRAWABLE title = LoadGraphicInstance("graphics.title");
    const ContextGuard context(ScreenContext);
    DrawStamp({{}, title.first()});
}

std::string ShipSpinKey(int shipIndex)
{
    // The number has at least two digits: 7 gives "slides.spins.07" and 12 gives
    // "slides.spins.12".
    return (shipIndex < 10 ? "slides.spins.0" : "slides.spins.") + std::to_string(shipIndex);
}

void RestoreWholeScreen()
{
    const ContextGuard context(ScreenContext);
    const ClipGuard clip(std::nullopt);
    DrawFromExtraScreen();
}

} // namespace

void SplashScreen(const std::function<void(TimeCount fadeEnd)>& meanwhile)
{
    constexpr TimeCount kTitleTime = 3 * kOneSecond;

    FadeScreenAndWait(Fade::ToBlack, kOneSecond / 120);
    DrawTitle();
    // The fade is still running when `meanwhile` is called, which gets its end time so that it can
    // wait for it.
    const TimeCount fadeEnd = FadeScreen(Fade::ToColor, kFadeTime);
    if (meanwhile)
        meanwhile(fadeEnd);

    if (!GameActivity.has(ACTF_ABORT))
        WaitForAnyButton(Press::Any, kTitleTime, ResetInput::Yes);
    if (!GameActivity.has(ACTF_ABORT))
        FadeScreenAndWait(Fade::ToBlack, kFadeTime);
}

void Introduction()
{
    ShowPresentation("slides.intro");
    FadeScreenAndWait(Fade::ToBlack, kFadeTime);
}

void Victory()
{
    FadeScreenAndWait(Fade::ToBlack, kFadeTime);
    ShowPresentation("slides.ending");
    // A video leaves the screen blank but at normal brightness, so the fade is set to black here
    // at once.
    FadeScreen(Fade::ToBlack, 0);
}

// The screen is saved first and put back while all is black, so the last fade reveals it as it
// was. With null `music` nothing is stopped or restarted.
void DoShipSpin(int shipIndex, Music* music)
{
    LoadIntoExtraScreen();
    if (music)
        StopMusic();
    FreeHyperData();

    ShowPresentation(ShipSpinKey(shipIndex));
    FadeScreenAndWait(Fade::ToBlack, kQuickFadeTime);
    FlushColorXForms();

    RestoreWholeScreen();
    if (music)
        PlayMusic(music, Repeat::Yes);
    FadeScreenAndWait(Fade::ToColor, kQuickFadeTime);
    FlushColorXForms();
}

} // namespace ovn
