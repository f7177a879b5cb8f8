/*
 * Drives the setup menu and the text entry box by key presses, then compares what the user did
 * with the live settings, the saved configuration and the state after a restart. A restart is
 * played by running the first Pilot in a process of its own and then building a second Pilot over
 * the same temporary directory, so that the directory is the link between them. Further tests
 * start with values out of range, feed the widgets damaged string tables that must end the program
 * with a message, and type into a text box whose owner refuses some changes.
 */
#include "game/shell/input_state.h"
#include "game/shell/options.h"
#include "game/shell/setup_options.h"
#include "game/shell/setup_widgets.h"
#include "game/shell/text_entry.h"
#include "libs/graphics/backend/display.h"
#include "libs/input/key_config.h"
#include "support/pilot/pilot.h"

#include <gmock/gmock.h>

namespace ovn {
namespace {

using testing::HasSubstr;

/// The buttons of the menu's first screen.
enum class Page { Graphics, Engine, Audio, Resources, Controls, Advanced };

/// For the keys that lead to another screen, which takes a moment to fade in.
void Turn(Pilot& pilot, SDLKey key)
{
    pilot.tap(key);
    pilot.wait(600ms);
}

// The page's enum value is the number of taps down from the first button: Audio is 2, so two taps.
// The enum must therefore keep the menu's order, and the selection must be back on the first
// button whenever this is called.
void Open(Pilot& pilot, Page page)
{
    pilot.tap(kDown, static_cast<int>(page));
    Turn(pilot, kSelect);
}

TEST(SetupMenu, ChangesAreAppliedSavedAndThereAfterARestart)
{
    const TemporaryDirectory config;
    // The first session gets its own process so that none of its globals can reach the second
    // Pilot below, which would let the restart checks pass without a saved file.
    InOwnProcess([&] {
        Pilot pilot({.configDir = &config});
        pilot.choose(MainMenuItem::Setup);
        Open(pilot, Page::Graphics);
        pilot.tap({kDown, kDown, kLeft, kSelect});
        Turn(pilot, kCancel);
        Open(pilot, Page::Audio);
        // Three steps leave the music at 85. This is checked below as 0.85 in the live scale, as
        // 85 in the file and as 85 on the slider after the restart.
        pilot.tap(kLeft, 3);
        Turn(pilot, kCancel);

        Open(pilot, Page::Controls);
        pilot.tap(kDown, 2);
        Turn(pilot, kSelect);
        pilot.tap({kDown, kSelect});
        // The typed text is added to the template's present name, which gives "Arrows and more".
        pilot.type(" and more");
        pilot.screenshot("setup-rename");
        // The first select accepts the new name. The second opens the box again, and the backspace
        // made there is thrown away by the cancel, so the name must come back whole after the
        // restart.
        pilot.tap({kSelect, kSelect, SDLK_BACKSPACE, kCancel});
        pilot.tap({kDown, kSelect});
        pilot.screenshot("setup-rebind");
        // This key answers the rebinding that the select above began. It becomes the first
        // player's Up key, as the last check shows.
        pilot.tap(SDLK_q);
        // The next entry down is cleared, so the binding for Down must read as an empty string
        // later.
        pilot.tap({kDown, SDLK_DELETE});
        pilot.screenshot("setup-keys");
        // There is one cancel for each open level: the key editor, the Controls page and the
        // menu's first screen.
        for (int level = 0; level < 3; ++level)
            Turn(pilot, kCancel);

        EXPECT_EQ(ZEB_GetVideoMode().flags.scaler, Scaler::Hq);
        EXPECT_FLOAT_EQ(musicVolumeScale, 0.85F);
    });
    EXPECT_THAT(config.read("ovn.cfg"), HasSubstr("scaler = STRING:hq"));
    EXPECT_THAT(config.read("ovn.cfg"), HasSubstr("musicvol = INT32:85"));

    Pilot pilot({.configDir = &config});
    const SETUP_OPTIONS options = GetGlobalOptions();
    EXPECT_EQ(options.choices[SetupChoice::Scaler], static_cast<int>(Scaler::Hq));
    EXPECT_EQ(options.sliders[SetupSlider::MusicVolume], 85);
    EXPECT_EQ(GetInputTemplateName(0), "Arrows and more");
    EXPECT_EQ(InterrogateInputState({0, FlightControl::Down, 0}), "");
    // The key is held rather than tapped, because Held looks at the present state and needs the
    // key to be down still.
    pilot.press(SDLK_q);
    pilot.wait(100ms);
    EXPECT_TRUE(Held(0, FlightControl::Up));
}

TEST(SetupMenu, EverySettingSurvivesASecondVisitAndARestart)
{
    const auto allChanged = [] {
        SETUP_OPTIONS options;
        // The choices get 1 first, and the loop below then sets the nine that it names to 0. The
        // struct is thus filled with known values before it is compared.
        options.choices.fill(1);
        options.sliders = {{{35, 40, 45, 10}}};
        for (const SetupChoice choice :
             {SetupChoice::Resolution, SetupChoice::UseOpenGl, SetupChoice::AlternativeMusic,
              SetupChoice::Subtitles, SetupChoice::SmoothZoom, SetupChoice::Reticles,
              SetupChoice::AudioDriver, SetupChoice::AudioQuality, SetupChoice::EditedTemplate})
            options.choices[choice] = 0;
        return options;
    }();

    const TemporaryDirectory config;
    InOwnProcess([&] {
        Pilot pilot({.configDir = &config});
        pilot.run([&] { SetGlobalOptions(allChanged); });
        EXPECT_EQ(opt_retreat_wait, 240);
        // Reading the options back from the running game stands for the second visit; the Pilot
        // built further down stands for the restart.
        EXPECT_EQ(GetGlobalOptions().choices, allChanged.choices);
        EXPECT_EQ(GetGlobalOptions().sliders, allChanged.sliders);
    });

    const Pilot pilot({.configDir = &config});
    SETUP_OPTIONS restarted = GetGlobalOptions();
    // The pilot turns the sound off, and that mutes speech.
    restarted.sliders[SetupSlider::SpeechVolume] = allChanged.sliders[SetupSlider::SpeechVolume];
    EXPECT_EQ(restarted.choices, allChanged.choices);
    EXPECT_EQ(restarted.sliders, allChanged.sliders);
}

TEST(SetupMenu, ShowsEveryPageWithSettingsThatAreOutOfRange)
{
    // None of these values is accepted as it stands. The pages must still draw with them, and the
    // end of the test checks what they have become, for example 1 for the 7 given to the reticles.
    Pilot pilot({.arguments = {"--reticles=7", "--retreat=7", "--retreat_wait=900"}});
    pilot.choose(MainMenuItem::Setup);
    pilot.screenshot("setup");
    // The first screen serves as the yardstick: a page that failed to open would leave the same
    // picture and fail the comparison in the loop.
    const Picture first = pilot.screen();
    for (int page = 0; page <= static_cast<int>(Page::Advanced); ++page) {
        Open(pilot, static_cast<Page>(page));
        pilot.screenshot("setup-" + std::to_string(page));
        EXPECT_NE(pilot.screen(), first);
        Turn(pilot, kCancel);
    }
    Turn(pilot, kCancel);
    EXPECT_EQ(opt_reticles, 1);
    EXPECT_EQ(opt_retreat, kRetreatUnlimited);
    EXPECT_EQ(opt_retreat_wait, 2400);
}

TEST(SetupMenu, ADamagedTableEndsTheProgramWithItsMessage)
{
    const TemporaryDirectory saved;
    constexpr int kEntries = 121;
    // The genuine texts are fetched in another process, whose memory is lost when it ends, so they
    // are handed over as one file per entry.
    InOwnProcess([&] {
        Pilot pilot;
        const StringTablePtr table = LoadStringTableInstance("text.setupmenu");
        for (int i = 0; i < kEntries; ++i)
            saved.write(std::to_string(i), table->text(i));
    });
    // Builds a table of count entries with the one at index damaged replaced. An index of -1
    // matches no entry, so such a table is merely cut to its length.
    const auto read = [&](int count, int damaged, const std::string& replacement) {
        std::vector<StringTableEntry> entries(static_cast<std::size_t>(count));
        for (int i = 0; StringTableEntry & entry : entries) {
            entry.data = i == damaged ? replacement : saved.read(std::to_string(i));
            ++i;
        }
        // The constructor does the parsing, so it is here that the program is expected to exit.
        const SetupWidgets widgets{StringTable(std::move(entries))};
    };
    const auto fatal = testing::ExitedWithCode(1);
    EXPECT_EXIT(read(2, -1, ""), fatal, "too short");
    EXPECT_EXIT(read(kEntries, 1, "1\n2\n3\n4\n5\n6\n7"), fatal, "number of Menu Subtitles");
    EXPECT_EXIT(read(kEntries, 3, "small\nlarge"), fatal, "number of Choice Options");
    // One entry fewer than the full 121, with the rest intact, so the reading fails at the very
    // end.
    EXPECT_EXIT(read(kEntries - 1, -1, ""), fatal, "cut short while reading control entries");
}

TEST(TextEntry, TakesTypingAndCyclingAndUndoesWhatItsOwnerRefuses)
{
    Pilot pilot;
    // The cursor starts beyond the end of a one-letter text, so the box has to cope with a
    // position that does not exist.
    TEXTENTRY_STATE entry{.text = "a", .maxBytes = 4, .cursor = 9};
    entry.onChange = [](const TEXTENTRY_STATE& state) { return !state.text.ends_with('!'); };
    bool accepted = false;
    pilot.launch([&] { accepted = DoTextEntry(entry); });
    pilot.wait(100ms);
    // The owner refuses "a!", so the exclamation mark is undone and the text goes on as "ab".
    // Cycling then adds the B, c makes it "abBc" with four bytes, and d no longer fits.
    pilot.type("!b");
    pilot.tap({kDown, kDown, kRight});
    EXPECT_TRUE(entry.joystickMode);
    pilot.type("cd");
    pilot.tap(kSelect);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(entry.text, "abBc");
}

} // namespace
} // namespace ovn
