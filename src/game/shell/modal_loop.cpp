/*
 * Drives each screen as repeated passes: refresh the input, play a key sound, run the background
 * callback, then the screen's own function. The callback and the sound keys are globals shared by
 * nested loops, so a screen that changes them for itself has to put back the values that the
 * setters return.
 */
#include "game/shell/modal_loop.h"

#include "game/shell/sounds.h"

#include <utility>

namespace ovn {
namespace {

InputCallback inputCallback;
MenuSoundKeys soundKeys;

MenuKeys PulsedMenuKeys()
{
    constexpr std::pair<MenuControl, MenuKeys> kKeys[] = {
        {MenuControl::Up, kUpKey},
        {MenuControl::Down, kDownKey},
        {MenuControl::Left, kLeftKey},
        {MenuControl::Right, kRightKey},
        {MenuControl::Select, kSelectKey},
        {MenuControl::Cancel, kCancelKey},
        {MenuControl::Special, kSpecialKey},
        {MenuControl::PageUp, kPageUpKey},
        {MenuControl::PageDown, kPageDownKey},
        {MenuControl::Delete, kDeleteKey},
        {MenuControl::Backspace, kDeleteKey},
    };
    MenuKeys keys = kNoKeys;
    for (const auto& [control, key] : kKeys)
        keys |= Pulsed(control) ? key : kNoKeys;
    return keys;
}

// One sound at most per pass, and select outranks move: Up and Select pulsed together give only
// the select sound.
void PlayKeySound()
{
    const MenuKeys keys = PulsedMenuKeys();
    if (keys & soundKeys.select)
        PlayMenuSound(MenuSound::Select);
    else if (keys & soundKeys.move)
        PlayMenuSound(MenuSound::Move);
}

} // namespace

void DoInput(const std::function<bool()>& pass, ResetInput reset)
{
    if (reset == ResetInput::Yes)
        FlushInput();
    // The test comes last, so `pass` runs at least once and sees input that was refreshed in the
    // same round.
    do {
        TaskSwitch();
        UpdateInputState();
        PlayKeySound();
        if (const InputCallback callback = inputCallback) // A copy, since it may replace itself.
            callback();
    } while (pass());
    if (reset == ResetInput::Yes)
        FlushInput();
}

InputCallback SetInputCallback(InputCallback callback)
{
    return std::exchange(inputCallback, std::move(callback));
}

MenuSoundKeys SetMenuSounds(MenuSoundKeys keys)
{
    return std::exchange(soundKeys, keys);
}

MenuSoundKeys GetMenuSounds()
{
    return soundKeys;
}

} // namespace ovn
