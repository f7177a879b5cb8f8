#include "game/adventure/flagship/flash_rect.h"

#include "game/shell/kernel.h"
#include "game/shell/options.h"
#include "game/shell/status_menu.h"
#include "libs/graphics/draw.h"
#include "libs/task/task.h"
#include "libs/time/clock.h"

#include <utility>

namespace ovn {
namespace {

constexpr TimeCount kHalfBlink = 52;
constexpr DRAW_MODE kBrighten = {DrawKind::Additive, 127};

/// Guarded by the graphics lock, so the task can never draw an area that has just been given up.
struct FlashState {
    RECT area; ///< On the screen; empty when nothing flashes.
    DRAWABLE photograph;
    /// Its own, since the game thread may be in the middle of using any other.
    OwnedContext context;
    Task* task = nullptr;
};

FlashState flash;

void ShowPhotograph(bool bright)
{
    if (!flash.photograph)
        return;
    const ContextGuard context(flash.context);
    const BatchGuard batch;
    const STAMP stamp = {flash.area.corner(), flash.photograph.first()};
    DrawStamp(stamp);
    if (bright) {
        const DrawModeGuard mode(kBrighten);
        DrawStamp(stamp);
    }
}

void flash_rect_func(Task& task)
{
    for (bool bright = true; !task.shouldExit(); bright = !bright) {
        const TimeCount start = GetTimeCounter();
        {
            const GraphicsGuard lock;
            ShowPhotograph(bright);
        }
        SleepThreadUntil(start + kHalfBlink);
    }
}

void FlashOnScreen(const RECT& area)
{
    const GraphicsGuard lock;
    // Setting the same area again is how a caller says that it has drawn something new there.
    if (area != flash.area)
        LiftFlashRect();
    flash.area = area;
    flash.photograph = LoadDisplayPixmap(area);
    if (!flash.task) {
        flash.context = CreateContext(ScreenFrame);
        flash.task = AssignTask(flash_rect_func, "flash rectangle");
    }
}

} // namespace

void SetFlashRect(const RECT& area)
{
    if (area.empty())
        return StopFlashRect();
    const GraphicsGuard lock;
    FlashOnScreen(area.movedBy(GetContextClipRect().corner()));
}

void SetFlashRect(MenuFlash which)
{
    if (which == FLASH_MENU_PICTURE && optWhichMenu == Style::Pc)
        StopFlashRect();
    else
        FlashOnScreen(kMenuBox);
}

void FlashInStatusPanel(const RECT& area)
{
    const ContextGuard context(StatusContext);
    SetFlashRect(area);
}

void LiftFlashRect()
{
    const GraphicsGuard lock;
    ShowPhotograph(false);
    flash.area = {};
    flash.photograph.reset();
}

void StopFlashRect()
{
    const GraphicsGuard lock;
    if (!flash.task)
        return;
    LiftFlashRect();
    {
        const GraphicsUnlock unlock;
        ConcludeTask(std::exchange(flash.task, nullptr));
    }
    flash.context.reset();
}

void RefreshMenuBoxFlash()
{
    const GraphicsGuard lock;
    if (flash.area == kMenuBox)
        FlashOnScreen(kMenuBox);
}

} // namespace ovn
