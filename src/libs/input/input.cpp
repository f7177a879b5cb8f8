/*
 * Turns SDL events into the counters of ImmediateInputState and a queue of typed characters.
 * ProcessInputEvent hands events to VControl, which has the bindings, and then tracks what the
 * keys type; the game thread collects the results through BeginInputFrame and GetNextCharacter.
 * The state that both threads touch is atomic, with no lock around it. ZEB_InitInput has to run
 * first, since events are dropped until it sets isReady.
 */
#include "libs/input/input.h"

#include "libs/input/key_config.h"
#include "libs/input/virtual_controls.h"
#include "libs/log/log.h"

#include <SDL.h>

#include <algorithm>

namespace ovn {
namespace {

/// The main thread writes it, and any thread may read or empty it.
class CharacterQueue {
public:
    /// False, and the character is dropped, when 255 are unread.
    bool push(char32_t character)
    {
        const std::uint8_t tail = tail_;
        // One slot stays unused, because equal positions already mean an empty queue. That is why
        // 256 slots hold 255 characters.
        if (following(tail) == head_)
            return false;
        ring_[tail] = character;
        last_ = character;
        // Moved last, so that a reader does not see the new position before the character is in
        // its slot.
        tail_ = following(tail);
        return true;
    }

    char32_t pop()
    {
        for (std::uint8_t head = head_; head != tail_;) {
            // Read before the slot is given up, since push may reuse it afterwards. If another
            // thread has moved head_ meanwhile, the exchange fails, loads the new position and the
            // loop tries again.
            const char32_t character = ring_[head];
            if (head_.compare_exchange_weak(head, following(head)))
                return character;
        }
        return 0;
    }

    void clear()
    {
        // Takes 0 as the end of the queue, which holds because TrackTyping does not queue a
        // character of 0.
        while (pop() != 0) {
        }
        last_ = 0;
    }

    [[nodiscard]] char32_t last() const { return last_; }

private:
    // Relies on the 8-bit position wrapping from 255 to 0, so the ring must keep exactly 256
    // slots.
    static std::uint8_t following(std::uint8_t position) { return ++position; }

    std::array<std::atomic<char32_t>, 256> ring_{};
    std::atomic<std::uint8_t> head_ = 0;
    std::atomic<std::uint8_t> tail_ = 0;
    std::atomic<char32_t> last_ = 0;
};

struct Keyboard {
    std::atomic<bool> isReady = false;
    std::atomic<bool> inCharacterMode = false;
    CharacterQueue typed;
    /// How many characters each held key has typed. Symbols that SDL does not list share the last.
    std::array<ControlCounter, SDLK_LAST + 1> charactersByKey{};
};

constinit Keyboard keyboard;

ControlCounter& HeldCharacters()
{
    return ImmediateInputState.menu[MenuControl::Character];
}

/// Lowers a counter unless it is 0, and says whether it did.
bool CountDown(ControlCounter& counter)
{
    // A failed exchange reloads the value, so a change by another thread is not lost. On success
    // it still holds the old count: lowering 1 to 0 leaves 1 here and returns true.
    std::int32_t value = counter;
    while (value > 0 && !counter.compare_exchange_weak(value, value - 1)) {
    }
    return value > 0;
}

void ReleaseBoundControls()
{
    for (auto& controls : ImmediateInputState.flight)
        std::ranges::fill(controls, 0);
    for (ControlCounter& counter : ImmediateInputState.menu) {
        // The character counter follows keys that are still down rather than bindings, so it is
        // left for their releases or ZEB_ResetControls to lower.
        if (&counter != &HeldCharacters())
            counter = 0;
    }
}

void SetCharacterMode(bool isOn)
{
    keyboard.typed.clear();
    keyboard.inCharacterMode = isOn;
    ReleaseBoundControls();
}

bool IsKeypadTyping(const SDL_keysym& key)
{
    // Keypad Enter lies outside this range and so still works its control while text is typed.
    return keyboard.inCharacterMode && key.sym >= SDLK_KP0 && key.sym <= SDLK_KP_PLUS &&
           key.unicode != 0 && (key.mod & KMOD_NUM) != 0;
}

void TrackTyping(const SDL_KeyboardEvent& event)
{
    ControlCounter& typedByKey = keyboard.charactersByKey[std::min(event.keysym.sym, SDLK_LAST)];
    if (event.type == SDL_KEYUP) {
        if (CountDown(typedByKey))
            CountDown(HeldCharacters());
        else
            HeldCharacters() = 0;
    } else if (event.keysym.unicode != 0) {
        // Rises even when the queue is full and the total below does not. CountDown stops at 0, so
        // the difference cannot make the total negative.
        ++typedByKey;
        if (keyboard.typed.push(event.keysym.unicode))
            ++HeldCharacters();
    }
}

void StartJoysticks()
{
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0)
        log_fatal("Couldn't initialize joystick subsystem: %s", SDL_GetError());
    const int count = SDL_NumJoysticks();
    log_add(LogLevel::Info, "%i joysticks were found.", count);
    if (count == 0)
        return;
    log_add(LogLevel::Info, "The names of the joysticks are:");
    for (int i = 0; i < count; ++i)
        log_add(LogLevel::Info, "    %s", SDL_JoystickName(i));
    SDL_JoystickEventState(SDL_ENABLE);
}

/// It stays open until SDL's joysticks are stopped.
std::optional<JoystickParts> OpenSdlJoystick(int number)
{
    // A key file can name a joystick that is not connected.
    if (number < 0 || number >= SDL_NumJoysticks())
        return std::nullopt;
    SDL_Joystick* joystick = SDL_JoystickOpen(number);
    if (!joystick) {
        log_add(LogLevel::Warning, "VControl: Could not initialize joystick #%d", number);
        return std::nullopt;
    }
    const JoystickParts parts{.axes = SDL_JoystickNumAxes(joystick),
                              .buttons = SDL_JoystickNumButtons(joystick),
                              .hats = SDL_JoystickNumHats(joystick)};
    log_add(LogLevel::Info, "VControl opened joystick: %s", SDL_JoystickName(number));
    log_add(LogLevel::Info, "%d axes, %d buttons, %d hats.", parts.axes, parts.buttons, parts.hats);
    return parts;
}

} // namespace

void ZEB_InitInput()
{
    // Without this SDL leaves the unicode field at 0, and TrackTyping would see no characters.
    SDL_EnableUNICODE(1);
    StartJoysticks();
    // Comes before the key files are loaded, because loading them adds bindings to VControl.
    VControl_Init(OpenSdlJoystick);
    LoadKeyConfiguration();
    keyboard.inCharacterMode = false;
    ZEB_ResetControls();
    keyboard.isReady = true;
}

void ZEB_UninitInput()
{
    // Cleared first, so that events arriving during the shutdown are ignored.
    keyboard.isReady = false;
    VControl_Uninit();
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void ProcessInputEvent(const SDL_Event& event)
{
    if (!keyboard.isReady)
        return;
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP)
        MouseButtonDown = event.type == SDL_MOUSEBUTTONDOWN;

    const bool isKey = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP;
    if (!isKey || !IsKeypadTyping(event.key.keysym))
        VControl_HandleEvent(event);
    if (isKey)
        TrackTyping(event.key);
}

INPUT_STATE BeginInputFrame()
{
    const auto take = [](ControlCounter& counter) {
        const std::int32_t value = counter;
        // The value is fetched and its flag cleared in one operation. A tap already released reads
        // 0x10000 and leaves 0; a key still held reads 0x10001 and leaves 1. A press that lands
        // just after the load keeps its flag for the next frame.
        return value & kPressedFlag ? counter.fetch_and(kHeldCountMask) : value;
    };
    INPUT_STATE state;
    for (int i = 0; i < kNumTemplates; ++i)
        std::ranges::transform(ImmediateInputState.flight[i], state.flight[i].begin(), take);
    std::ranges::transform(ImmediateInputState.menu, state.menu.begin(), take);
    return state;
}

void ZEB_ResetControls()
{
    ReleaseBoundControls();
    std::ranges::fill(keyboard.charactersByKey, 0);
    keyboard.typed.clear();
    HeldCharacters() = 0;
}

void EnterCharacterMode()
{
    SetCharacterMode(true);
}

void ExitCharacterMode()
{
    SetCharacterMode(false);
}

char32_t GetNextCharacter()
{
    return keyboard.typed.pop();
}

// Does not take the character from the queue: it outlasts GetNextCharacter and goes back to 0 when
// the queue is cleared.
char32_t GetLastCharacter()
{
    return keyboard.typed.last();
}

} // namespace ovn
