/*
 * Runs the game inside the test's process and feeds it input, moving it only while a pilot call is
 * waiting. Every wait comes down to step(), which makes one pass of the main loop and then sleeps
 * on the virtual clock; it also notices the program's end and records the exit status. Keys and
 * clicks are pushed as SDL events between such steps. Code for the game thread travels as a Job,
 * carried by a callback that is slipped in front of the modal loop's own until it is called.
 */
#include "support/pilot/pilot.h"

#include "entry/program.h"
#include "game/shell/modal_loop.h"
#include "game/shell/options.h"
#include "libs/input/key_config.h"
#include "libs/input/key_names.h"
#include "libs/log/log.h"
#include "support/pilot/virtual_scheduler.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace ovn {
namespace {

/// How often the main loop runs when no thread is waiting for it. The real one runs every
/// millisecond, which would only slow the tests down.
constexpr Pilot::Duration kMainLoopInterval = 20ms;

constexpr Pilot::Duration kKeyDownTime = 50ms;
constexpr Pilot::Duration kKeyUpTime = 150ms;
constexpr Pilot::Duration kTimeToWindDown = 10s;
constexpr std::size_t kLogTailSize = 1000;
constexpr int kScreenshotWidth = 960;
constexpr const char* kLogName = "pilot.log";

/// The program would end abruptly but with status 0, which would pass for a successful test.
void FailForThreadLeftRunning()
{
    std::fputs("A thread was still running when the program shut down.\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

// A flight key is looked up in the bindings at each call, so it follows the controls that its side
// uses at that moment.
SDLKey KeyOf(Key key)
{
    const auto* const flight = std::get_if<FlightKey>(&key);
    if (!flight)
        return std::get<SDLKey>(key);
    const BindingSlot slot = {PlayerControls[flight->side], flight->control};
    return static_cast<SDLKey>(VControl_name2code(InterrogateInputState(slot)));
}

} // namespace

/// Gets onto the game thread by standing in for the modal loop's input callback.
struct Pilot::Job {
    // Holds the job by a shared pointer, so the job outlives the pilot's interest in it if a
    // callback is still installed when the next one begins.
    struct Callback {
        std::shared_ptr<Job> job;
        InputCallback replaced;

        void operator()() const
        {
            // The replaced callback goes back first, so the code starts with the screen's input
            // handling as it was, even if it opens a screen of its own.
            SetInputCallback(replaced);
            // Runs the code once at most. A job that was given up has this flag set too, and then
            // the call only restores the old callback.
            if (!std::exchange(job->hasBegun, true)) {
                job->code();
                job->hasReturned = true;
            }
        }
    };

    std::function<void()> code;
    bool hasBegun = false;
    bool hasReturned = false;
};

// The order of the members matters: ownConfigDir_ is declared before configDir_, which may refer
// to it, and the log file's path needs configDir_.
Pilot::Pilot(const PilotOptions& options)
    : configDir_(options.configDir ? *options.configDir : ownConfigDir_.emplace()),
      logFile_(std::fopen((configDir_ / kLogName).c_str(), "w"))
{
    static bool hasStarted = false;
    if (std::exchange(hasStarted, true))
        log_fatal("The game starts once in a process: use ctest -R, or select one test.");

    // The environment must be ready before StartProgram, as SDL picks its video driver when it
    // starts up.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    unsetenv("OVN_SAVE_DIR");
    unsetenv("OVN_MELEE_DIR");
    log_setOutput(logFile_);
    std::vector<std::string> arguments = {"orvanta", "--sound=none", "--res=320x240",
                                          "--contentdir=" OVN_BUILD_DIR "/content",
                                          "--configdir=" + configDir_.path()};
    // The test's own arguments come last, so that they can override those above, such as the
    // resolution.
    arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
    exitStatus_ = StartProgram(arguments);

    if (options.waitsForMenu) {
        // The main menu is the first screen to run the modal loop.
        run([] {});
    }
}

Pilot::~Pilot()
{
    // After this, step() ends the whole process if the game is still running more than 10 s later,
    // so the loop below cannot go on forever.
    closeWindow();
    while (!exitStatus_)
        step(kMainLoopInterval);
    if (testing::Test::HasFailure()) {
        const std::string text = log();
        // Keeps the last 1000 characters: a log of 2500 is printed from 1500 on, and one of 300
        // from its start.
        const std::size_t start = text.size() - std::min(text.size(), kLogTailSize);
        std::printf("The end of the game's log:\n%s", text.c_str() + start);
    }
    // The log is turned to stderr before its file is closed, so later messages do not go to a
    // closed file.
    std::fclose(log_setOutput(stderr));
}

void Pilot::step(Duration atMost)
{
    if (closedAt_ && now() > *closedAt_ + kTimeToWindDown)
        log_fatal("The game went on running after its window was closed.");
    if (!RunMainLoopPass()) {
        // Registered ahead of the shutdown, so that a quick exit in there ends with a failure
        // status.
        std::at_quick_exit(FailForThreadLeftRunning);
        exitStatus_ = ShutDownProgram();
        return;
    }
    // The sleep never goes past the caller's deadline: a wait of 30 ms sleeps at most 20 ms, then
    // at most the 10 that remain.
    const Duration pause = std::min(atMost, kMainLoopInterval);
    scheduler::SleepUntilNeeded(static_cast<std::uint32_t>(pause.count()));
}

void Pilot::wait(Duration duration)
{
    const Duration end = now() + duration;
    while (!exitStatus_ && now() < end)
        step(end - now());
}

// The condition is tested before the clock, so it is tried at least once even with a limit of
// zero, and once more after the last step.
bool Pilot::waitUntil(const std::function<bool()>& condition, Duration limit)
{
    const Duration end = now() + limit;
    while (!condition()) {
        if (exitStatus_ || now() >= end)
            return false;
        step(end - now());
    }
    return true;
}

Pilot::Duration Pilot::now() const
{
    return Duration(GetMilliseconds());
}

// Input is dropped once the program has ended, so a scenario may go on tapping without harm.
void Pilot::send(SDL_Event& event)
{
    if (!exitStatus_)
        SDL_PushEvent(&event);
}

void Pilot::sendKey(SDLKey key, bool isDown, char character)
{
    SDL_Event event{};
    event.type = isDown ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = isDown ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = key;
    event.key.keysym.unicode = static_cast<Uint16>(character);
    send(event);
}

void Pilot::press(Key key)
{
    // Tested here as well as in send(), because KeyOf() asks the running program for its bindings.
    if (!exitStatus_)
        sendKey(KeyOf(key), true);
}

void Pilot::release(Key key)
{
    if (!exitStatus_)
        sendKey(KeyOf(key), false);
}

void Pilot::hold(Key key, Duration duration)
{
    press(key);
    wait(duration);
    release(key);
}

void Pilot::tap(Key key, int times)
{
    for (int count = 0; count < times; ++count) {
        hold(key, kKeyDownTime);
        wait(kKeyUpTime);
    }
}

void Pilot::tap(std::initializer_list<Key> keys)
{
    for (const Key& key : keys)
        tap(key);
}

void Pilot::type(std::string_view text)
{
    for (const char character : text) {
        // The key is that of the small letter while the character keeps its case: "A" presses the
        // A key with the character 'A'.
        const auto key = static_cast<SDLKey>(std::tolower(character));
        sendKey(key, true, character);
        wait(kKeyDownTime);
        sendKey(key, false);
        wait(kKeyUpTime);
    }
}

void Pilot::click()
{
    for (const SDL_EventType type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        send(event);
        wait(100ms);
    }
}

void Pilot::closeWindow()
{
    SDL_Event event{};
    event.type = SDL_QUIT;
    send(event);
    // Only the first call sets the time, so the destructor's call gives a window that was closed
    // earlier no extra time.
    closedAt_ = closedAt_.value_or(now());
}

void Pilot::choose(MainMenuItem item)
{
    // The item's value is its distance from the first one, hence the number of steps down.
    tap(kDown, static_cast<int>(item));
    tap(kSelect);
    wait(2s);
}

void Pilot::launch(std::function<void()> code)
{
    if (!begin(std::move(code), 60s))
        ADD_FAILURE() << "No screen is running the modal loop.";
}

bool Pilot::tryRun(std::function<void()> code, Duration limit)
{
    // The limit counts separately for the start and for the return, so with 2 s this may take
    // about 4.
    return begin(std::move(code), limit) &&
           waitUntil([this] { return launchedCodeHasReturned(); }, limit);
}

// Installs the job's callback and waits until a modal loop calls it. After a timeout the job is
// marked as begun, so a callback that is still installed can no longer run the code.
bool Pilot::begin(std::function<void()> code, Duration limit)
{
    job_ = std::make_shared<Job>(Job{std::move(code)});
    // Screens come and go, and so do their callbacks: keep ours in front until it has been called.
    const auto hasBegun = [this] {
        if (job_->hasBegun)
            return true;
        // The present callback can only be read by swapping another in, so an empty one stands in
        // for a moment.
        const InputCallback present = SetInputCallback(nullptr);
        const auto* const ours = present.target<Job::Callback>();
        // If ours is still in front, or an earlier job's, it is unwrapped first. Otherwise each
        // check would wrap it once more, and the screen's own callback would not come back in one
        // step.
        SetInputCallback(Job::Callback{job_, ours ? ours->replaced : present});
        return false;
    };
    if (waitUntil(hasBegun, limit))
        return true;
    job_->hasBegun = true; // What the code refers to may soon be gone.
    return false;
}

bool Pilot::launchedCodeHasReturned() const
{
    return job_ && job_->hasReturned;
}

void Pilot::run(std::function<void()> code)
{
    launch(std::move(code));
    EXPECT_TRUE(waitUntil([this] { return launchedCodeHasReturned(); }))
        << "The code on the game thread has not returned.";
}

Picture Pilot::screen()
{
    // One pass without a sleep lets the main loop run before the window is read. It may also end
    // the program, so the status is tested again below.
    if (!exitStatus_)
        step(0ms);
    EXPECT_FALSE(exitStatus_) << "The program has ended.";
    return exitStatus_ ? Picture() : Picture::ofWindow();
}

void Pilot::screenshot(const std::string& name)
{
    const std::string folder = OVN_BUILD_DIR "/screenshots/";
    mkdir(folder.c_str(), 0777);
    const Picture picture = screen();
    // An empty picture has no width to divide by, and is not saved. A width of 320 is enlarged 3
    // times, and one of 1280, where the division gives 0, is kept as it is.
    if (const int width = picture.size().width)
        picture.save(folder + name + ".png", std::max(kScreenshotWidth / width, 1));
}

std::string Pilot::log() const
{
    // The game writes through the same buffered stream, so recent lines may not be in the file
    // yet.
    std::fflush(logFile_);
    return configDir_.read(kLogName);
}

void InOwnProcess(const std::function<void()>& part)
{
    // Output still buffered at the fork would be copied into the child and written twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        part();
        // _exit() does not flush streams, so this is done by hand. It also skips the exit handlers
        // and static destructors that belong to the parent. The parent learns of failures only
        // through the status.
        std::fflush(nullptr);
        _exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    // If waitpid() fails, this value stays and the test fails.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "The part of the test in its own process has failed.";
}

} // namespace ovn
