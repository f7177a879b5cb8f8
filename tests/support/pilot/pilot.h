// The pilot plays the real game: its main loop, its threads and its content, in a window that
// nobody sees and on a virtual clock. The same scenario always gives the same run.
//
//     Pilot pilot;
//     pilot.choose(MainMenuItem::Setup);
//     pilot.tap({kDown, kDown, kSelect});
//     pilot.screenshot("setup-sound");
//
// The game only moves inside the pilot's calls. In between, all its threads stand still, so a
// scenario may read and set any of its variables. Code that draws or waits belongs on the game
// thread: see run() and launch().
//
// The game can be started once in a process. CTest gives every test its own; by hand, select one
// test at a time.

#pragma once

#include "game/shell/main_menu.h"
#include "libs/input/controls.h"
#include "support/pilot/picture.h"
#include "support/temporary_directory.h"

#include <SDL_keysym.h>

#include <chrono>
#include <functional>
#include <memory>
#include <variant>

union SDL_Event;

namespace ovn {

using namespace std::chrono_literals;

/// One of a side's flight controls.
struct FlightKey {
    FlightControl control;
    int side = 0;
};

/// A key of the keyboard, or the first key that is bound to a flight control.
using Key = std::variant<SDLKey, FlightKey>;

// The usual menu keys.
inline constexpr SDLKey kUp = SDLK_UP;
inline constexpr SDLKey kDown = SDLK_DOWN;
inline constexpr SDLKey kLeft = SDLK_LEFT;
inline constexpr SDLKey kRight = SDLK_RIGHT;
inline constexpr SDLKey kSelect = SDLK_RETURN;
inline constexpr SDLKey kCancel = SDLK_ESCAPE;
inline constexpr SDLKey kSpecial = SDLK_SPACE;
inline constexpr SDLKey kPause = SDLK_F1;
inline constexpr SDLKey kExit = SDLK_F10;

struct PilotOptions {
    /// More of the command line. The window is 320 by 240 unless this says otherwise.
    std::vector<std::string> arguments;
    /// For a game that is to find what an earlier one left; otherwise it gets an empty one.
    const TemporaryDirectory* configDir = nullptr;
    /// Whether the constructor waits for the main menu, or returns as the title begins.
    bool waitsForMenu = true;
};

class Pilot {
public:
    using Duration = std::chrono::milliseconds;

    explicit Pilot(const PilotOptions& options = {});

    /// Closes the window, and fails the test unless the game then ends.
    ~Pilot();

    Pilot(const Pilot&) = delete;
    Pilot& operator=(const Pilot&) = delete;

    // Time.

    void wait(Duration duration);

    /// Returns false when the limit, or the end of the program, came first.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, Duration limit = 60s);

    [[nodiscard]] Duration now() const;

    // Input.

    void press(Key key);
    void release(Key key);
    void hold(Key key, Duration duration);

    /// Each key is down for 50 ms, and up for 150 ms.
    void tap(Key key, int times = 1);
    void tap(std::initializer_list<Key> keys);

    /// Taps the keys of an ASCII text.
    void type(std::string_view text);

    void click();
    void closeWindow();

    /// From a main menu that is on its first item. Returns when the next screen has faded in.
    void choose(MainMenuItem item);

    // Reaching into the game.

    /// Calls `code` on the game thread, between two passes of the screen that is open, and returns
    /// when it has.
    void run(std::function<void()> code);

    /// The same for code that opens a screen of its own: returns as soon as it has begun.
    void launch(std::function<void()> code);
    [[nodiscard]] bool launchedCodeHasReturned() const;

    /// Like run(), for a moment when the game may be out of reach, as under a question or the
    /// pause. Returns whether the code has run, and if it has not, it never will.
    [[nodiscard]] bool tryRun(std::function<void()> code, Duration limit);

    // Looking.

    /// With fades and cross-fades, as the player sees it.
    [[nodiscard]] Picture screen();

    /// Saves screen(), enlarged, as screenshots/NAME.png in the build directory.
    void screenshot(const std::string& name);

    /// All that the game has logged.
    [[nodiscard]] std::string log() const;

    [[nodiscard]] const TemporaryDirectory& configDir() const { return configDir_; }

    /// Nothing while the program runs.
    [[nodiscard]] std::optional<int> exitStatus() const { return exitStatus_; }

private:
    struct Job;

    bool begin(std::function<void()> code, Duration limit);
    void step(Duration atMost);
    void send(SDL_Event& event);
    void sendKey(SDLKey key, bool isDown, char character = 0);

    std::optional<TemporaryDirectory> ownConfigDir_;
    const TemporaryDirectory& configDir_;
    std::FILE* logFile_;
    std::shared_ptr<Job> job_;
    std::optional<int> exitStatus_;
    std::optional<Duration> closedAt_;
};

/// Runs part of a test in a process of its own, so that the test can start the game again.
void InOwnProcess(const std::function<void()>& part);

} // namespace ovn
