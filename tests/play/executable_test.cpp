// The executable that players get, on the real clock.

#include "support/temporary_directory.h"
#include "support/virtual_screen.h"

#include <gmock/gmock.h>

namespace ovn {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

// The time limit turns a hang into a failed status. Arguments are appended directly, which is why
// the string ends in a space.
const std::string kGame = "timeout 60 " OVN_BUILD_DIR "/orvanta ";
const std::string kUnseenGame = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + kGame;
const std::string kContent = OVN_BUILD_DIR "/content";

// Each case gives the arguments, the exit status and patterns for the two outputs. The pattern
// "^$" demands that nothing at all was written. An option that answers and quits wins over a bad
// one after it, but not over one before it.
TEST(Executable, AnswersCommandLinesThatStartNoGame)
{
    const struct {
        const char* arguments;
        int status;
        const char* output;
        const char* errors;
    } cases[] = {
        {"--version --bogus", 0, "^0.7.0 \\+ Kestrane v2.08\n$", "^$"},
        {"-h --bogus", 0, "^Options:\n.*--windowed \\(default on\\)",
         "\\(information\\) ===\nOrvanta v0.7.0.*its argument\nOptions:\n"},
        {"'-?'", 0, "3do=smooth \\(default pc\\)\n$",
         "\\(information\\) ===\nOrvanta v.*later.\nOptions:\n.*\\(default pc\\)\n$"},
        {"--bogus --version", 1, "^$", "^Orvanta v0.7.0.*Run with -h.*a fatal error"},
        {"-C /dev/null/config", 1, "^$", "Can't stat \"/dev/null/config\""},
        {"-C 50%", 1, "^$", "Invalid path to config files"},
        {"-C config -n nowhere", 1, "^$", "Could not find content"},
        {"-l /dev/null/log -v", 0, "^0.7.0", "^Warning: Could not open log file"},
    };
    for (const auto& [arguments, status, output, errors] : cases) {
        SCOPED_TRACE(arguments);
        // A new directory for each case keeps the files of one run from affecting the next.
        const TemporaryDirectory home;
        EXPECT_EQ(home.run(kUnseenGame + arguments + " >output 2>errors"), status);
        EXPECT_THAT(home.read("output"), ContainsRegex(output));
        EXPECT_THAT(home.read("errors"), ContainsRegex(errors));
    }
}

TEST(Executable, ReportsMissingContentInTheLogFileAndTheExitBox)
{
    for (const std::string missing : {"packages", "addons/kestrane"}) {
        SCOPED_TRACE(missing);
        const TemporaryDirectory home;
        // The copy is a tree of symbolic links, so removing a part of it leaves the real content
        // alone.
        ASSERT_EQ(home.run("cp -rs " + kContent + " content && rm -r content/" + missing), 0);
        EXPECT_EQ(home.run(kUnseenGame + "-C config -l log 2>errors"), 1);
        // The log opens with the arguments: "-C config -l log" are numbers 1 to 4, so the last one
        // is argv[4].
        EXPECT_THAT(home.read("log"), ContainsRegex("^argv\\[0\\].*argv\\[4\\] = \\[log\\]\n"
                                                    "Orvanta v.*Could not load basic content"));
        EXPECT_THAT(home.read("errors"), ContainsRegex("a fatal error.*Fix your installation"));
    }
}

/// Starts the game in a real window, waits for its menu, and sends it keys. Returns its status.
int PlayInWindow(const TemporaryDirectory& home, const std::string& environment,
                 const std::string& keys)
{
    // Leaks inside the two libraries are ignored, so that a leak report which spoils the exit
    // status concerns the game itself.
    home.write("others-leaks", "leak:libX11\nleak:libSDL\n");
    // The script runs the game in the background and polls its log until the Kernel is loaded. If
    // the process dies before that, kill -0 fails and the script ends with 99. The window needs
    // the focus before any keys are sent, and the final wait passes on the game's own status.
    home.write("play.sh", "LSAN_OPTIONS=suppressions=others-leaks " + environment +
                              " SDL_AUDIODRIVER=dummy " + kGame + "-C config -n " + kContent +
                              R"( 2>log &
        game=$!
        until grep -qs "loaded the Kernel" log; do kill -0 $game || exit 99; sleep 0.1; done
        xdotool mousemove 320 240
        xdotool search --name Orvanta windowfocus
        sleep 8
        xdotool key --delay 300 )" +
                              keys + "\nwait $game\n");
    // A dummy video driver inherited from the caller would open no window, so the variable is
    // removed.
    return home.run(kUnderXvfb + "env -u SDL_VIDEODRIVER sh play.sh");
}

TEST(ExecutableSlow, QuitsFromTheMenuOfARealWindow)
{
    const TemporaryDirectory home;
    EXPECT_EQ(PlayInWindow(home, "", "Up Return"), 0) << home.read("log");
    EXPECT_THAT(home.read("log"), Not(HasSubstr("fatal error")));
}

TEST(ExecutableSlow, RunsOnTheSdl2LayerAndEndsAtOnceOnTheAbortKey)
{
    const TemporaryDirectory home;
    home.write("config/override.cfg", "abort.1 = STRING:key F12\n");
    // The shell does not expand a pattern in an assignment, so echo has to do it, inside the
    // script that PlayInWindow writes.
    const std::string layer = "LD_LIBRARY_PATH=$(echo /usr/lib/*/sdl12-compat)";
    // F12 comes last because it ends the game, here without the menu and still with status 0.
    EXPECT_EQ(PlayInWindow(home, layer, "F11 F11 F12"), 0) << home.read("log");
    EXPECT_THAT(home.read("log"), Not(HasSubstr("fatal error")));
}

} // namespace
} // namespace ovn
