// The one loop in which every screen runs. A screen keeps its state in its own record or in local
// variables, and hands the loop a function that does one pass:
//
//     MenuSoundsGuard sounds({.move = kArrowKeys, .select = kSelectKey});
//     DoInput([&] {
//         if (GameActivity.has(ACTF_ABORT) || Pulsed(MenuControl::Cancel))
//             return false;
//         ...
//         SleepThread(kMenuFrame);
//         return true;
//     }, ResetInput::Yes);

#pragma once

#include "game/shell/input_state.h"
#include "game/state/activity.h"
#include "libs/graphics/context.h"

#include <functional>

namespace ovn {

/// The usual pace of a menu.
inline constexpr TimeCount kMenuFrame = kOneSecond / 30;

/// Whether pending input is flushed.
enum class ResetInput : bool { No, Yes };

/// Until `pass` returns false: refreshes the input, plays the menu sound that it calls for, and
/// runs the input callback and then `pass`. That must pace itself, and end on ACTF_ABORT. A reset
/// flushes the input both before and after.
void DoInput(const std::function<bool()>& pass, ResetInput reset);

/// Keeps something going, such as an animation, under whichever screens are opened on top of it.
using InputCallback = std::function<void()>;

InputCallback SetInputCallback(InputCallback callback);

/// A set of the keys below.
using MenuKeys = unsigned;

inline constexpr MenuKeys kNoKeys = 0;
inline constexpr MenuKeys kUpKey = 1 << 0;
inline constexpr MenuKeys kDownKey = 1 << 1;
inline constexpr MenuKeys kLeftKey = 1 << 2;
inline constexpr MenuKeys kRightKey = 1 << 3;
inline constexpr MenuKeys kSelectKey = 1 << 4;
inline constexpr MenuKeys kCancelKey = 1 << 5;
inline constexpr MenuKeys kSpecialKey = 1 << 6;
inline constexpr MenuKeys kPageUpKey = 1 << 7;
inline constexpr MenuKeys kPageDownKey = 1 << 8;
inline constexpr MenuKeys kDeleteKey = 1 << 9; ///< Backspace too.
inline constexpr MenuKeys kArrowKeys = kUpKey | kDownKey | kLeftKey | kRightKey;

/// The keys for which the loop plays the move sound and the select sound.
struct MenuSoundKeys {
    MenuKeys move = kNoKeys;
    MenuKeys select = kNoKeys;
};

inline constexpr MenuSoundKeys kUsualMenuSounds = {kArrowKeys, kSelectKey};
inline constexpr MenuSoundKeys kNoMenuSounds = {};

/// Returns the previous setting.
MenuSoundKeys SetMenuSounds(MenuSoundKeys keys);
MenuSoundKeys GetMenuSounds();

using InputCallbackGuard = SettingGuard<InputCallback, SetInputCallback>;
using MenuSoundsGuard = SettingGuard<MenuSoundKeys, SetMenuSounds>;
using KeyRepeatGuard = SettingGuard<KeyRepeat, SetMenuRepeatDelay>;

} // namespace ovn
