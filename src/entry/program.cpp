/*
 * Takes the program from its arguments to a running game, and back to an exit status.
 * StartProgram() either returns a status for a command line that starts no game, or sets up the
 * subsystems and launches the game thread. The calling thread then goes through RunMainLoopPass()
 * until the game thread raises MainExited, and ShutDownProgram() takes the subsystems down. The
 * two threads share exitStatus and MainExited, which are atomic for that reason.
 */
#include "entry/program.h"

#include "entry/command_line.h"
#include "entry/config_file.h"
#include "entry/mounts.h"
#include "game/shell/game_thread.h"
#include "game/shell/version.h"
#include "libs/callback/alarm.h"
#include "libs/callback/callback.h"
#include "libs/graphics/draw_queue.h"
#include "libs/input/input.h"
#include "libs/log/log.h"
#include "libs/memory/memory.h"
#include "libs/platform/exit_box.h"
#include "libs/resource/resource.h"
#include "libs/threads/threads.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace ovn {
namespace {

constexpr int kExitBoxLines = 15;
constexpr int kAllKeptLines = std::numeric_limits<int>::max(); ///< The log keeps fewer.

/// How many passes the game thread is given to wind down after the window was closed.
constexpr int kMaxStopSignals = 2000;

std::atomic<bool> MainExited = false;
std::atomic<int> exitStatus = EXIT_SUCCESS;
int stopSignals = 0;

void StartLog(const std::optional<std::string>& logFile, const std::vector<std::string>& arguments)
{
    log_init(kExitBoxLines, log_displayBox);
    if (!logFile)
        return;
    if (!RedirectStandardError(logFile->c_str())) {
        log_add(LogLevel::Warning, "Warning: Could not open log file '%s': %s.", logFile->c_str(),
                std::strerror(errno));
    }
    for (int index = 0; const std::string& argument : arguments)
        log_add(LogLevel::User, "argv[%d] = [%s]", index++, argument.c_str());
}

void LogBanner()
{
    log_add(LogLevel::User, "Orvanta v%s (compiled %s %s)", kGameVersionText, __DATE__, __TIME__);
    log_add(LogLevel::User,
            "Netplay protocol version %d.%d. Netplay opponent must have OVN %d.%d.%d or later.",
            kNetplayProtocolVersion.major, kNetplayProtocolVersion.minor,
            kOldestNetplayOpponent.major, kOldestNetplayOpponent.minor,
            kOldestNetplayOpponent.patch);
}

/// Deals with a command line that starts no game, and returns the exit status.
std::optional<int> AnswerCommandLine(const CommandLine& commandLine)
{
    // Tested before the error, so "-v" followed by a mistake still prints the version and
    // succeeds.
    if (commandLine.runMode == RunMode::Version) {
        std::printf("%s\n", kGameVersionText);
        log_showBox(ExitBox::None);
        return EXIT_SUCCESS;
    }
    LogBanner();
    if (commandLine.error)
        log_add(LogLevel::Error, "%s", commandLine.error->c_str());
    if (commandLine.runMode == RunMode::Usage) {
        // The box shows the banner and all of the usage, for a player who started the game
        // without a terminal.
        log_captureLines(kAllKeptLines);
        PrintUsage();
        log_showBox(ExitBox::Information);
        return EXIT_SUCCESS;
    }
    if (commandLine.error) {
        log_add(LogLevel::User, "Run with -h to see the allowed arguments.");
        return EXIT_FAILURE;
    }
    return std::nullopt;
}

void PrepareFilesAndSettings(StartupOptions& options)
{
    initIO();
    prepareConfigDir(options.configDir);
    // Safe mode leaves the file unread, so it adds nothing to the command line's settings. The
    // file has to be read before ApplyOptions(), or its values would come too late.
    if (!options.safeMode)
        LoadConfigFile(options);
    ApplyOptions(options);

    prepareContentDir(options.contentDir, options.addonDir);
    prepareMeleeDir();
    prepareSaveDir();
    prepareShadowAddons(options.addons);
}

/// Gives the desktop its video mode back when the program ends abruptly. Only the main thread may.
void CloseWindowOnAbruptExit()
{
    // Handlers of at_quick_exit run on the thread that calls quick_exit, and a thread_local flag
    // is separate for each thread, so the window is touched only if that thread is the one that
    // set it up.
    static thread_local bool ownsWindow = false;
    ownsWindow = true;
    std::at_quick_exit([] {
        if (ownsWindow)
            ZEB_UninitGraphics();
    });
}

void StartDisplay(const StartupOptions& options)
{
    ZEB_InitGraphics(VideoModeOf(options), std::string("Orvanta v") + kGameVersionText);
    CloseWindowOnAbruptExit();
    if (options.gamma)
        ZEB_SetGamma(*options.gamma);
    Init_DrawCommandQueue();
}

void RunGameThread()
{
    // The status is stored before the flag, so the main thread reads the final value once it sees
    // MainExited.
    exitStatus = Vantrel2Main();
    MainExited = true;
}

} // namespace

std::optional<int> StartProgram(const std::vector<std::string>& arguments)
{
    // ParseCommandLine() works on its own copy, so the log can still show the arguments as given.
    CommandLine commandLine = ParseCommandLine(arguments);
    StartLog(commandLine.options.logFile, arguments);
    // Nothing but the log has been set up yet, so main() can return this status without calling
    // ShutDownProgram().
    if (const std::optional<int> status = AnswerCommandLine(commandLine))
        return status;

    ZEB_PreInit();
    mem_init();
    PrepareFilesAndSettings(commandLine.options);
    Alarm_init();
    Callback_init();
    StartDisplay(commandLine.options);
    ZEB_InitInput();
    // Started last, when files, display and input have been set up for it.
    StartThread_Core(RunGameThread, "Vantrel2Main");
    return std::nullopt;
}

bool RunMainLoopPass()
{
    if (MainExited)
        return false;
    // The signal is repeated on each pass once a quit is posted, while the rest of the pass goes
    // on so that the game thread can finish. After 2000 signals, the next pass gives up and exits.
    if (QuitPosted) {
        if (++stopSignals > kMaxStopSignals)
            log_exit(EXIT_SUCCESS);
        SignalStopMainThread();
    }
    ZEB_ProcessEvents();
    ProcessUtilityKeys();
    ProcessThreadLifecycles();
    ZEB_FlushGraphics();
    return true;
}

int ShutDownProgram()
{
    unInitAudio();
    if (!UnInitThreadSystem())
        log_exit(exitStatus); // Nothing can be released under a thread that still runs.
    Alarm_uninit();
    UninitResourceSystem();
    uninitIO();
    ZEB_UninitInput();
    Uninit_DrawCommandQueue();
    ZEB_UninitGraphics();
    return exitStatus;
}

} // namespace ovn
