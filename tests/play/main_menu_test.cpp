/*
 * Drives the whole program through a Pilot, which taps keys, lets time pass and reads the screen,
 * log and exit status. An exit status of std::nullopt means that the program is still running, and
 * 0 that it ended normally. The waits matter as much as the keys, since they decide which screen a
 * key reaches. Where one test needs several programs, InOwnProcess keeps their global state apart.
 */
#include "game/shell/options.h"
#include "game/state/activity.h"
#include "libs/input/input.h"
#include "libs/sound/music.h"
#include "support/pilot/pilot.h"

#include <gmock/gmock.h>

namespace ovn {
namespace {

using testing::HasSubstr;

TEST(MainMenu, ShowsAfterTheTitleWithMusicAndQuitsFromItsLastItem)
{
    Pilot pilot({.waitsForMenu = false});
    pilot.wait(2s);
    pilot.screenshot("title");
    const Picture title = pilot.screen();
    EXPECT_FALSE(title.isBlack());

    pilot.wait(4s);
    pilot.screenshot("main-menu");
    EXPECT_FALSE(pilot.screen().isBlack());
    EXPECT_NE(pilot.screen(), title);
    EXPECT_TRUE(PLRPlaying(CurrentMusic()));

    // Up from the first item wraps round to the last one, which quits.
    pilot.tap({kUp, kSelect});
    pilot.wait(1s);
    EXPECT_EQ(pilot.exitStatus(), 0);
}

TEST(MainMenu, GivesWayToTheCreditsWhenLeftAloneAndComesBack)
{
    Pilot pilot;
    const auto isIdle = [] { return GameActivity.word() == ACT_IDLE; };
    // The key tapped after 100 s must start the idle time afresh. The credits may then come no
    // sooner than 119 s after it and no later than 122 s.
    EXPECT_FALSE(pilot.waitUntil(isIdle, 100s));
    pilot.tap(kLeft);
    EXPECT_FALSE(pilot.waitUntil(isIdle, 119s));
    ASSERT_TRUE(pilot.waitUntil(isIdle, 3s));

    pilot.wait(20s);
    pilot.screenshot("credits");
    pilot.tap(kCancel);
    pilot.wait(5s);
    EXPECT_EQ(GetMusicVolume(), kNormalMusicVolume);
    pilot.tap({kUp, kSelect});
    pilot.wait(1s);
    EXPECT_EQ(pilot.exitStatus(), 0);
}

TEST(MainMenu, TheQuitQuestionWaitsForTheMouseMessage)
{
    Pilot pilot;
    pilot.click();
    pilot.screenshot("mouse-message");
    const Picture message = pilot.screen();
    pilot.tap(kExit);
    // The exit key changes nothing on the screen yet; its question appears only after Select has
    // taken the message down.
    EXPECT_EQ(pilot.screen(), message);

    pilot.tap(kSelect);
    pilot.wait(1s);
    pilot.screenshot("quit-question");
    // Select alone answers the question with no, so the program runs on. Below, Left moves to the
    // other answer first.
    pilot.tap(kSelect);
    pilot.wait(2s);
    EXPECT_EQ(pilot.exitStatus(), std::nullopt);

    pilot.tap({kExit, kLeft, kSelect});
    pilot.wait(1s);
    EXPECT_EQ(pilot.exitStatus(), 0);
}

TEST(MainMenu, ClosingTheWindowEndsTheProgramFromAnyScreen)
{
    // Each entry takes a fresh program to its screen. Six seconds get past the title, and 140 s
    // also cover the idle time before the credits.
    const std::pair<const char*, void (*)(Pilot&)> screens[] = {
        {"title", [](Pilot& pilot) { pilot.wait(1s); }},
        {"quit question", [](Pilot& pilot) { pilot.wait(6s), pilot.tap(kExit); }},
        {"setup", [](Pilot& pilot) { pilot.wait(6s), pilot.choose(MainMenuItem::Setup); }},
        {"new game", [](Pilot& pilot) { pilot.wait(6s), pilot.choose(MainMenuItem::NewGame); }},
        {"credits", [](Pilot& pilot) { pilot.wait(140s); }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.first);
        InOwnProcess([&] {
            Pilot pilot({.waitsForMenu = false});
            screen.second(pilot);
            pilot.closeWindow();
            pilot.wait(2s);
            EXPECT_EQ(pilot.exitStatus(), 0);
        });
    }
}

TEST(MainLoopDeathTest, GivesUpOnAGameThreadThatWillNotStop)
{
    const TemporaryDirectory config;
    const auto closeWhileStuck = [&] {
        Pilot pilot({.configDir = &config});
        // The game thread sleeps for an hour, so it cannot answer the request to quit.
        pilot.launch([] { SleepThread(3600 * kOneSecond); });
        QuitPosted = true; // Behind the pilot's back, since it has less patience than the program.
        pilot.wait(60s);
        // Reached only if the program has not ended itself within 60 s; the failing status then
        // contradicts the expected 0.
        std::_Exit(EXIT_FAILURE);
    };
    EXPECT_EXIT(closeWhileStuck(), testing::ExitedWithCode(0), "");
}

TEST(Start, ReadsTheConfigurationFileUnlessInSafeMode)
{
    const TemporaryDirectory config;
    config.write("ovn.cfg", "retreat = INT32:2\nplayer2control = INT32:9\n");
    // The first run has a process of its own, so the options it reads cannot linger into the safe
    // run below, which uses the same file and must still get kRetreatNever.
    InOwnProcess([&] {
        const Pilot pilot({.configDir = &config, .waitsForMenu = false});
        EXPECT_EQ(opt_retreat, kRetreatUnlimited);
        EXPECT_THAT(pilot.log(), HasSubstr("Illegal control template '9' for Player Two."));
    });
    const Pilot pilot({.arguments = {"--safe"}, .configDir = &config, .waitsForMenu = false});
    EXPECT_EQ(opt_retreat, kRetreatNever);
}

} // namespace
} // namespace ovn
