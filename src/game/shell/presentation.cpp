/*
 * Plays a slide show or a video, chosen by the type of the resource that the key names. A video
 * runs in `DoInput` with `DoVideoInput` as its pass, between two fades to a blank screen. The
 * result tells whether there was something to play, not whether it was watched to the end.
 */
#include "game/shell/presentation.h"

#include "game/shell/kernel.h"
#include "game/shell/modal_loop.h"
#include "game/shell/slide_show.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/fade.h"
#include "libs/log/log.h"
#include "libs/resource/resource.h"
#include "libs/video/legacy_video.h"
#include "libs/video/video_player.h"

namespace ovn {

namespace {

/// Leaves the screen black but at its normal brightness.
void FadeToBlankScreen()
{
    // The blank screen is flushed before the brightness returns, or the old picture could show
    // again for a moment.
    FadeScreenAndWait(Fade::ToBlack, kOneSecond / 2);
    const ContextGuard context(ScreenContext);
    SetContextBackGroundColor(kBlack);
    ClearDrawable();
    FlushGraphics();
    FadeScreen(Fade::ToColor, 0);
}

bool DoVideoInput(const LegacyVideoRef& video)
{
    constexpr std::uint32_t kRewindMs = 2000;
    constexpr std::uint32_t kForwardMs = 1000;

    if (!PlayingLegacyVideo(video) || GameActivity.has(ACTF_ABORT) || Pulsed(MenuControl::Select) ||
        Pulsed(MenuControl::Cancel) || Pulsed(MenuControl::Special))
        return false;

    // Raising the position to at least 2000 before subtracting keeps the unsigned result from
    // wrapping: at 1500 ms it seeks to 0, at 5000 ms to 3000.
    if (Pulsed(MenuControl::Left))
        VidSeek(std::max(VidGetPosition(), kRewindMs) - kRewindMs);
    else if (Pulsed(MenuControl::Right))
        VidSeek(VidGetPosition() + kForwardMs);
    else if (VidProcessFrame())
        SleepThread(kOneSecond / 40);
    else
        return false;
    return true;
}

bool ShowVideo(std::string_view key)
{
    const std::optional<LegacyVideoDesc> desc = LoadLegacyVideoInstance(key);
    FadeToBlankScreen();
    // A description that did not load and a video that did not start both end as a null reference.
    LegacyVideoRef video = desc ? PlayLegacyVideo(*desc) : nullptr;
    if (!video)
        return false;

    SetMenuSounds(kNoMenuSounds);
    DoInput([&] { return DoVideoInput(video); }, ResetInput::Yes);
    video.reset();
    FadeToBlankScreen();
    return true;
}

bool ShowSlides(std::string_view key)
{
    const StringTablePtr script = LoadStringTableInstance(key);
    if (script)
        ShowSlidePresentation(*script);
    return script != nullptr;
}

} // namespace

bool ShowPresentation(std::string_view key)
{
    const std::string type(res_GetResourceType(key));
    if (type == "STRTAB")
        return ShowSlides(key);
    if (type == "3DOVID")
        return ShowVideo(key);
    // A key without a type fails quietly; only a type that cannot be shown is logged.
    if (!type.empty())
        log_add(LogLevel::Warning, "Tried to present '%s', of non-presentable type '%s'",
                std::string(key).c_str(), type.c_str());
    return false;
}

} // namespace ovn
