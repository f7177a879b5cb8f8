// The pause screen, the waits and the status panel's menus, over a screen that shows nothing else.

#include "game/shell/kernel.h"
#include "game/shell/options.h"
#include "game/shell/sounds.h"
#include "game/shell/status_menu.h"
#include "game/shell/waiting.h"
#include "game/state/glob_data.h"
#include "support/pilot/pilot.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

// Runs an input loop as the screen under test and calls eachPass once per menu frame until the
// game is aborted. It returns while the loop is still running.
void OpenScreen(Pilot& pilot, const std::function<void()>& eachPass)
{
    // The callback is copied into the launched code, because the parameter is gone once this
    // function returns and the loop goes on calling it.
    pilot.launch([eachPass] {
        DoInput(
            [&] {
                eachPass();
                SleepThread(kMenuFrame);
                return !GameActivity.has(ACTF_ABORT);
            },
            ResetInput::Yes);
    });
}

TEST(PauseScreen, StopsTheScreenBelowAndOutlastsTheExitKey)
{
    // Declared before the Pilot and so destroyed after it, since the launched screen counts into
    // this variable.
    int passes = 0;
    Pilot pilot;
    OpenScreen(pilot, [&] { ++passes; });
    const Picture before = pilot.screen();

    LastActivity = ACTF_LOAD;
    pilot.tap(kPause);
    EXPECT_FALSE(GameActivity.has(ACTF_PAUSED)) << "while a game is being loaded";
    // Pause is not tapped again. The press made during the load is still pending and takes effect
    // as soon as the load is over.
    LastActivity = 0;
    pilot.wait(100ms);
    pilot.screenshot("pause");
    EXPECT_NE(pilot.screen(), before);
    // Counting starts afresh after the pause has set in. A full second without a pass shows that
    // the loop below has stopped and is not merely covered.
    passes = 0;
    pilot.wait(1s);
    EXPECT_EQ(passes, 0);

    // Exit is held down while pause is tapped, and neither may end the program: after the cancel,
    // the screen below must run again and look as it did.
    pilot.press(kExit);
    pilot.tap(kPause);
    pilot.release(kExit);
    pilot.wait(1s);
    pilot.tap(kCancel);
    EXPECT_GT(passes, 0);
    EXPECT_EQ(pilot.screen(), before);

    pilot.tap(kPause);
    // The window is closed while the pause screen is up, and the program must still finish with
    // status 0.
    pilot.closeWindow();
    pilot.wait(2s);
    EXPECT_EQ(pilot.exitStatus(), 0);
}

TEST(Waiting, AKeyThatIsAlreadyHeldIsNoNewPress)
{
    Pilot pilot;
    bool wasPressed = false;
    const auto waitFor = [&](Press press) {
        // The press kind is captured by value, because the returned closure runs after this
        // parameter has gone out of scope.
        return [&, press] { wasPressed = WaitForAnyButton(press, kOneSecond, ResetInput::No); };
    };
    pilot.press(kLeft);
    pilot.wait(100ms);
    pilot.run(waitFor(Press::Any));
    EXPECT_TRUE(wasPressed);
    // The key has been down since before the call, so this wait runs out its second and reports no
    // press.
    pilot.run(waitFor(Press::New));
    EXPECT_FALSE(wasPressed);

    // Launched rather than run, so that the key can be let go and pressed again while the wait is
    // going on.
    pilot.launch(waitFor(Press::New));
    pilot.release(kLeft);
    pilot.wait(100ms);
    pilot.tap(kLeft);
    EXPECT_TRUE(wasPressed);
}

TEST(StatusMenu, MovesThroughPicturesListsAndSettings)
{
    using enum MenuItem;
    // Each case gives the menu style, the starting item, the keys and the item they must lead to.
    // The starting state is written anew for each one, so the cases do not build on one another.
    const struct {
        Style style;
        MENU_STATE from;
        std::vector<SDLKey> keys;
        MenuItem to;
    } cases[] = {
        {Style::ThreeDo, {StatusMenu::Flight, StarMap}, {kUp}, Navigate},
        {Style::ThreeDo, {StatusMenu::Orbit, StarMap}, {kRight, kCancel}, Devices},
        {Style::Pc, {StatusMenu::Orbit, Navigate}, {kDown}, Scan},
        {Style::Pc, {StatusMenu::Flight, StarMap}, {kDown, kSelect, kDown}, Devices},
        {Style::Pc, {StatusMenu::Flight, Cargo}, {kUp, kSelect, kDown}, GameMenu},
        {Style::Pc, {StatusMenu::Flight, Roster}, {kCancel}, Manifest},
        {Style::Pc, {StatusMenu::Scan, BiologicalScan}, {kDown}, AutoScan},
        {Style::Pc, {StatusMenu::Settings, LeaveSettings}, {kDown}, SoundOff},
        {Style::Pc, {StatusMenu::Settings, SoundOff}, {kDown, kDown}, PilotFast},
    };
    MENU_STATE state{};
    Pilot pilot;
    // The expected SoundOff and PilotFast in the last cases go with these settings, so the two
    // must be changed together.
    GlobData.options = {.sound_off = true, .combat_speed = 2};
    OpenScreen(pilot, [&] { DoMenuChooser(state); });
    for (const auto& [style, from, keys, to] : cases) {
        optWhichMenu = style;
        // The running chooser holds a reference to this variable, so assigning to it moves the
        // menu under its feet.
        state = from;
        for (const SDLKey key : keys)
            pilot.tap(key);
        EXPECT_EQ(state.item, to) << "from item " << static_cast<int>(from.item);
    }
    pilot.screenshot("status-menu");
}

TEST(Sounds, TheGamesSettingsSilenceEffectsAndMusic)
{
    Pilot pilot;
    pilot.run([] {
        // No later call lifts this mute by name, yet the same ProcessSound and FlushSounds pair
        // that is silent here is heard further down, once the effects setting is back on.
        MuteFrameSounds();
        ProcessSound(MenuSounds[0]);
        FlushSounds();
        EXPECT_FALSE(ChannelPlaying(1));
        ToggleSoundEffect();
        PlaySound(MenuSounds[0]);
        EXPECT_FALSE(ChannelPlaying(1));
        ToggleSoundEffect();
        ProcessSound(MenuSounds[0]);
        FlushSounds();
        EXPECT_TRUE(ChannelPlaying(1));

        Music* const music = CurrentMusic();
        ToggleMusic();
        EXPECT_FALSE(PLRPlaying(music));
        ToggleMusic();
        EXPECT_TRUE(PLRPlaying(music));
        // Music started with high priority must play on when the music setting is switched off,
        // unlike the same piece a few steps earlier.
        PlayMusic(music, Repeat::Yes, MusicPriority::High);
        ToggleMusic();
        EXPECT_TRUE(PLRPlaying(music));
    });
}

} // namespace
} // namespace ovn
