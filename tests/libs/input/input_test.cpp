/*
 * Feeds made-up SDL events to the input code and checks what the next frame, the character queue
 * and the saved key files make of them. Events change the immediate counters, and BeginInputFrame
 * turns these into the state of one frame. A control's value combines the number of inputs holding
 * it with kPressedFlag for a new press. The fixture loads the game's default keys into a fresh
 * directory for each test, and rebinding runs on a game thread while the test supplies the events.
 */
#include "libs/input/input.h"

#include "libs/input/key_config.h"
#include "libs/input/key_names.h"
#include "libs/input/virtual_controls.h"
#include "libs/resource/resource.h"
#include "support/game_thread.h"
#include "support/mounted_directory.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <set>

namespace ovn {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kJoystickTemplate = 2;
constexpr BindingSlot kFirstWeaponKey{0, FlightControl::Weapon, 0};

// A character of 0 stands for a key that types nothing.
void Press(SDLKey symbol, Uint16 character = 0, SDLMod modifiers = KMOD_NONE)
{
    ProcessInputEvent({.key = {.type = SDL_KEYDOWN,
                               .keysym = {.sym = symbol, .mod = modifiers, .unicode = character}}});
}

void Release(SDLKey symbol)
{
    ProcessInputEvent({.key = {.type = SDL_KEYUP, .keysym = {.sym = symbol}}});
}

void MoveAxis(Uint8 axis, Sint16 value)
{
    ProcessInputEvent({.jaxis = {.type = SDL_JOYAXISMOTION, .axis = axis, .value = value}});
}

void MoveHat(Uint8 direction)
{
    ProcessInputEvent({.jhat = {.type = SDL_JOYHATMOTION, .value = direction}});
}

// Each call begins a new frame and so uses up the pressed flag. Calling it twice is not the same
// as reading one value twice.
std::int32_t NextFrame(MenuControl control)
{
    return BeginInputFrame().menu[control];
}

/// The game's own key files, and one joystick.
class Input : public testing::Test {
protected:
    void SetUp() override
    {
        // The key files have to be in place before start(), which reads them.
        ASSERT_EQ(directory_.run("cp '" OVN_SOURCE_DIR "'/assets/controls/*.key ."), 0);
        start();
    }

    void TearDown() override
    {
        // One test posts a quit to end a rebinding. Left set, it would reach the tests after it.
        QuitPosted = false;
        ZEB_UninitInput();
    }

    // Also serves as a restart in the middle of a test: the resources are dropped first, so the
    // key files are read again as they are on disk. The bindings are loaded last, once the only
    // joystick, number 0, has been described.
    static void start()
    {
        UninitResourceSystem();
        ZEB_InitInput();
        VControl_Init([](int joystick) {
            return joystick == 0 ? std::optional(JoystickParts{2, 8, 1}) : std::nullopt;
        });
        LoadKeyConfiguration();
    }

    /// Keeps repeating `player`, since the rebinding only heeds what comes after it has begun.
    static void rebind(BindingSlot slot, const std::function<void()>& player)
    {
        RunOnGameThread([slot] { RebindInputState(slot); }, player);
        // The player may have left keys or buttons down, and these must not count in the checks
        // that follow.
        ZEB_ResetControls();
    }

    MountedDirectory directory_;
};

TEST_F(Input, ATapLastsOneFrameAndHeldKeysAreCounted)
{
    Press(SDLK_RETURN);
    Release(SDLK_RETURN);
    // The key is up again before the frame begins, so the count is 0, but the flag still reports
    // the tap for this one frame.
    EXPECT_EQ(NextFrame(MenuControl::Select), kPressedFlag);
    EXPECT_EQ(NextFrame(MenuControl::Select), 0);

    Press(SDLK_RETURN);
    Press(SDLK_KP_ENTER);
    EXPECT_EQ(NextFrame(MenuControl::Select), kPressedFlag | 2);
    Release(SDLK_RETURN);
    EXPECT_EQ(NextFrame(MenuControl::Select), 1);

    ZEB_ResetControls();
    // The reset has already forgotten this key. Its late release must not take the count below
    // zero.
    Release(SDLK_KP_ENTER);
    EXPECT_EQ(NextFrame(MenuControl::Select), 0);
}

TEST_F(Input, NoKeySticksWhileTheGameThreadBeginsFrames)
{
    std::atomic<int> taps = 0;
    RunOnGameThread(
        [&] {
            // The game thread goes on beginning frames until the other side has made 50000 taps,
            // which takes several runs of the player's 10000. After each release the held count
            // must be back at 0, or an update was lost between the threads.
            while (taps < 50000)
                BeginInputFrame();
        },
        [&] {
            for (int i = 0; i < 10000; ++i, ++taps) {
                Press(SDLK_RETURN);
                Release(SDLK_RETURN);
                ASSERT_EQ(ImmediateInputState.menu[MenuControl::Select] & kHeldCountMask, 0);
            }
        });
}

TEST_F(Input, TypedCharactersQueueUpUntilThereIsNoRoom)
{
    Press(SDLK_a, 'a');
    Press(SDLK_b, 0xE9);
    Release(SDLK_a);
    EXPECT_EQ(NextFrame(MenuControl::Character), 1);
    // The count of typed characters falls with the release of a key that typed none: two presses
    // and two releases bring it to 0, whichever keys they were.
    Release(SDLK_LSHIFT);
    EXPECT_EQ(NextFrame(MenuControl::Character), 0);
    EXPECT_EQ(GetNextCharacter(), U'a');
    EXPECT_EQ(GetNextCharacter(), U'é');
    EXPECT_EQ(GetNextCharacter(), U'\0');

    for (Uint16 character = 1; character <= 300; ++character)
        Press(SDLK_a, character);
    // The queue holds 255 characters. When it is full, new ones are dropped and the oldest stay,
    // so 1 is still the first to come out.
    EXPECT_EQ(GetLastCharacter(), 255U);
    EXPECT_EQ(GetNextCharacter(), 1U);
    // Entering character mode empties the queue, so typing starts without leftovers.
    EnterCharacterMode();
    EXPECT_EQ(GetNextCharacter(), U'\0');
}

TEST_F(Input, TheKeypadTypesWithoutSteeringOnlyInCharacterModeWithNumLock)
{
    // Reports whether keypad 8 moves the menu up. The character must arrive either way. The reset
    // clears the key still held from the call before.
    const auto steers = [](SDLMod modifiers) {
        ZEB_ResetControls();
        Press(SDLK_KP8, '8', modifiers);
        EXPECT_EQ(GetNextCharacter(), U'8');
        return NextFrame(MenuControl::Up) != 0;
    };
    EnterCharacterMode();
    EXPECT_FALSE(steers(KMOD_NUM));
    EXPECT_TRUE(steers(KMOD_NONE));
    ExitCharacterMode();
    EXPECT_TRUE(steers(KMOD_NUM));
}

TEST_F(Input, AxesAndHatsPressOnceForEachDirectionTheyEnter)
{
    const auto expectNextFrame = [](std::int32_t up, std::int32_t left, std::int32_t right) {
        const auto flight = BeginInputFrame().flight[kJoystickTemplate];
        EXPECT_THAT(flight, testing::ElementsAre(up, 0, left, right, 0, 0, 0));
    };
    // 12000 is enough to press the control but not to count as a gesture for rebinding. On the
    // other side -10000 no longer holds it, so a small drift has no effect.
    MoveAxis(0, 12000);
    EXPECT_FALSE(VControl_TakeLastGesture());
    expectNextFrame(0, 0, kPressedFlag | 1);
    MoveAxis(0, 20000);
    expectNextFrame(0, 0, 1);
    MoveAxis(0, -20000);
    expectNextFrame(0, kPressedFlag | 1, 0);
    MoveAxis(0, -10000);
    // The joystick has no axis 9, and the event must be ignored.
    MoveAxis(9, 30000);
    expectNextFrame(0, 0, 0);

    MoveHat(SDL_HAT_UP);
    expectNextFrame(kPressedFlag | 1, 0, 0);
    // A diagonal holds two directions. Up was already held and gets no second flag, while right is
    // new.
    MoveHat(SDL_HAT_RIGHTUP);
    expectNextFrame(1, 0, kPressedFlag | 1);
    MoveHat(SDL_HAT_RIGHT);
    expectNextFrame(0, 0, 1);
}

TEST_F(Input, ChangedBindingsWorkAfterARestart)
{
    rebind(kFirstWeaponKey,
           [] { ProcessInputEvent({.jbutton = {.type = SDL_JOYBUTTONDOWN, .button = 2}}); });
    RemoveInputState({0, FlightControl::Up, 0});
    SetInputTemplateName(0, std::string(40, 'x'));
    SaveKeyConfiguration();
    // The override replaces the first key for Select with x. Of x, Return and keypad Enter,
    // pressed below, two still select, which makes the count 2.
    directory_.write("override.cfg", "select.1 = STRING:key x");
    start();

    EXPECT_EQ(GetInputTemplateName(0), std::string(29, 'x'));
    // Buttons are numbered from 0 in events and from 1 in the text shown to the player, so button
    // 2 appears as B3.
    EXPECT_EQ(InterrogateInputState(kFirstWeaponKey), "[J0 B3]");
    EXPECT_EQ(InterrogateInputState({kNumTemplates}), "");
    for (const SDLKey key : {SDLK_UP, SDLK_SPACE, SDLK_x, SDLK_RETURN, SDLK_KP_ENTER})
        Press(key);
    const INPUT_STATE state = BeginInputFrame();
    EXPECT_THAT(state.flight[0], testing::Each(0));
    EXPECT_EQ(state.menu[MenuControl::Select], kPressedFlag | 2);
    ProcessInputEvent({.jbutton = {.type = SDL_JOYBUTTONDOWN, .button = 2}});
    EXPECT_NE(BeginInputFrame().flight[0][FlightControl::Weapon], 0);
}

TEST_F(Input, RebindingWaitsOutWhatItCannotKeepUntilTheWindowCloses)
{
    int passes = 0;
    rebind(kFirstWeaponKey, [&] {
        // Neither a diagonal of the hat nor Caps Lock can be bound, so the rebinding keeps waiting
        // through both. Only the posted quit ends it, and the slot stays empty and is not saved.
        if (++passes < 20)
            MoveHat(SDL_HAT_RIGHTUP);
        else if (passes < 40)
            Press(SDLK_CAPSLOCK);
        else
            QuitPosted = true;
        SDL_Delay(1);
    });
    EXPECT_GE(passes, 40);
    EXPECT_EQ(InterrogateInputState(kFirstWeaponKey), "");
    SaveKeyConfiguration();
    EXPECT_THAT(directory_.read("flight.cfg"), Not(HasSubstr("1.weapon.1")));
}

TEST_F(Input, AKeyBoundTwiceCountsOnceAndSurvivesTheRemovalOfOne)
{
    // Space is now in both weapon slots. One press counts once, and after the first round removes
    // one binding, the second round shows that the other still works.
    rebind({0, FlightControl::Weapon, 1}, [] { Press(SDLK_SPACE); });
    for (int round = 0; round < 2; ++round) {
        Press(SDLK_SPACE);
        EXPECT_EQ(BeginInputFrame().flight[0][FlightControl::Weapon], kPressedFlag | 1);
        Release(SDLK_SPACE);
        RemoveInputState(kFirstWeaponKey);
    }
}

TEST_F(Input, TheDefaultKeysCoverEveryControlWithoutClashes)
{
    using enum MenuControl;
    std::set<int> menuControls;
    // Presses each key alone from a clean state. Players 0 and 3 must not share a key, and a
    // printable key may work only the four menu controls listed, so that typing does not steer a
    // menu.
    for (int symbol = 1; symbol < SDLK_LAST; ++symbol) {
        ZEB_ResetControls();
        Press(static_cast<SDLKey>(symbol));
        const INPUT_STATE state = BeginInputFrame();
        const auto works = [](const auto& counters) { return std::ranges::max(counters) != 0; };
        EXPECT_FALSE(works(state.flight[0]) && works(state.flight[3])) << symbol;

        for (int i = 0; i < kNumMenuControls; ++i) {
            if (state.menu[i] == 0)
                continue;
            menuControls.insert(i);
            const bool types = symbol >= ' ' && symbol <= '~';
            EXPECT_TRUE(
                !types ||
                std::set({Special, ZoomIn, ZoomOut, Search}).contains(static_cast<MenuControl>(i)))
                << symbol;
        }
    }
    EXPECT_EQ(std::ssize(menuControls), kNumMenuControls - 1);
    for (int i = 0; i < kNumTemplates * kNumFlightControls; ++i) {
        // Remainder and quotient pair each template with each control exactly once, and the first
        // slot of each pair must be filled.
        const BindingSlot slot{i % kNumTemplates, static_cast<FlightControl>(i / kNumTemplates)};
        EXPECT_NE(InterrogateInputState(slot), "");
    }
}

TEST(Gestures, TextsParseToWhatTheySay)
{
    const struct {
        const char *text, *written, *shown;
    } cases[] = {
        {"KEY escape", "key Escape", "Escape"},
        {" key\tQ and more", "key q", "q"},
        {"key hash", "key Hash", "Hash"},
        {"joystick 1 axis 2 Negative", "joystick 1 axis 2 negative", "[J1 A2 -]"},
        {"joystick 0 hat 3 left", "joystick 0 hat 3 left", "[J0 H3 8]"},
        {"joystick 2 button", "joystick 2 button 0", "[J2 B1]"},
    };
    // Keywords and key names match in either case, and text after a key name is ignored. A missing
    // button number counts as 0. The shown form numbers buttons from 1 but axes and hats from 0,
    // and gives a hat direction as SDL's value, 8 for left.
    for (const auto& [text, written, shown] : cases) {
        EXPECT_EQ(VControl_DumpGesture(VControl_ParseGesture(text)), written);
        EXPECT_EQ(DescribeGesture(VControl_ParseGesture(text)), shown);
    }
    // Numbers are read strictly: trailing letters and values too large for an int are refused. A
    // refused text gives the empty gesture rather than a partial one.
    for (const char* text : {"", "mouse 1", "key", "key Unknown", "key %", "joystick one button 2",
                             "joystick 0 button 2x", "joystick 0 button 99999999999",
                             "joystick 0 ball 0", "joystick 0 axis 0 up", "joystick 0 hat 0"})
        EXPECT_EQ(VControl_ParseGesture(text), VControl_Gesture{}) << text;
}

TEST(Gestures, EveryNamedKeyIsFoundByItsName)
{
    int named = 0;
    for (int symbol = 1; symbol < SDLK_LAST; ++symbol) {
        // A key without a name of its own must come back as 0, never as some other key. The total
        // changes with the table of names and has to be updated with it.
        const int found = VControl_name2code(VControl_code2name(symbol));
        EXPECT_THAT(found, testing::AnyOf(symbol, 0));
        named += found != 0;
    }
    EXPECT_EQ(named, 132);
}

} // namespace
} // namespace ovn
