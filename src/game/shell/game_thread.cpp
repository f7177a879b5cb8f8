/*
 * Carries the game thread from loading to cleanup, and lets the main thread act on utility keys
 * and stop the game. Loading has two stages: LoadKernel() runs before anything is shown, and
 * BackgroundInitKernel() is handed to SplashScreen() to run behind the title. After that,
 * StartGame() and PlayAdventure() alternate until StartGame() returns false.
 */
#include "game/shell/game_thread.h"

#include "game/battle/master_list.h"
#include "game/shell/activity_loop.h"
#include "game/shell/content.h"
#include "game/shell/input_state.h"
#include "game/shell/kernel.h"
#include "game/shell/main_menu.h"
#include "game/shell/options.h"
#include "game/shell/sequences.h"
#include "game/shell/version.h"
#include "game/state/activity.h"
#include "libs/graphics/draw_queue.h"
#include "libs/input/input.h"
#include "libs/log/log.h"

#include <cstdlib>

namespace ovn {
namespace {

void ReportMissingContent()
{
    log_add(LogLevel::User, "\n  *** FATAL ERROR: Could not load basic content ***\n\n"
                            "OVN requires at least the base content pack to run properly.");
    log_add(LogLevel::User,
            "This file is typically called ovn-%d.%d.0-content.ovn.  OVN was expecting",
            kGameVersion.major, kGameVersion.minor);
    log_add(LogLevel::User, "it in the %s/packages directory.", baseContentPath.c_str());
    log_add(LogLevel::User,
            "Either your installation did not install the content pack at all, or it\n"
            "installed it in a different directory.\n\n"
            "Fix your installation and rerun OVN.\n\n  *******************\n");
}

/// The work that the title picture covers.
void BackgroundInitKernel(TimeCount fadeEnd)
{
    LoadMasterShipList(TaskSwitch);
    TaskSwitch();
    InitGameKernel();
    // Keeps refreshing the input until the fade is over, however quickly the loading went. An
    // abort cuts the wait short.
    while (GetTimeCounter() <= fadeEnd && !GameActivity.has(ACTF_ABORT)) {
        UpdateInputState();
        TaskSwitch();
    }
}

} // namespace

int Vantrel2Main()
{
    initAudio(snddriver, soundflags);
    if (!LoadKernel()) {
        ReportMissingContent();
        // Only the first stage has run, so only that is undone.
        FreeKernel();
        log_showBox(ExitBox::Error);
        return EXIT_FAILURE;
    }
    log_add(LogLevel::Info, "We've loaded the Kernel");

    GameActivity.set(ACT_MELEE);
    SplashScreen(BackgroundInitKernel);
    while (StartGame())
        PlayAdventure();

    // Undoes the loading in reverse order; the display goes last.
    UninitGameKernel();
    FreeMasterShipList();
    FreeKernel();
    log_showBox(ExitBox::None);
    return EXIT_SUCCESS;
}

void ProcessUtilityKeys()
{
    if (ImmediateInputState.menu[MenuControl::Abort] != 0) {
        log_showBox(ExitBox::None);
        log_exit(EXIT_SUCCESS);
    }
    if (ImmediateInputState.menu[MenuControl::FullScreen] != 0) {
        RequestInputFlush(); // So that one press switches once.
        // Starts from the current mode so that everything but the full-screen flag is kept.
        VideoMode mode = ZEB_GetVideoMode();
        mode.flags.fullScreen = !mode.flags.fullScreen;
        ZEB_DrawScreen_ReinitVideo(mode);
    }
}

void SignalStopMainThread()
{
    // Raised before the pause is ended, so that the game thread finds the abort as soon as it
    // leaves the pause screen.
    GameActivity.raise(ACTF_ABORT);
    GamePaused = false;
    TaskSwitch();
}

} // namespace ovn
