// What all screens share: the display and its contexts, the fonts, the game's texts and the menu
// sounds. Whatever the content lacks stays empty, and draws or plays nothing.

#pragma once

#include "libs/graphics/context.h"
#include "libs/sound/effects.h"
#include "libs/strings/string_table.h"

namespace ovn {

/// The status panel takes the right edge of the screen, and the flight view the rest.
inline constexpr int kStatusWidth = 64;
inline constexpr int kSpaceWidth = kScreenWidth - kStatusWidth;
inline constexpr int kSpaceHeight = kScreenHeight;
inline constexpr RECT kStatusRect = {kSpaceWidth, 0, kStatusWidth, kScreenHeight};

/// The target that stands for the main screen.
inline FRAME ScreenFrame = nullptr;

inline OwnedContext ScreenContext;    ///< All of the screen.
inline OwnedContext StatusContext;    ///< Clipped to the status panel.
inline OwnedContext SpaceContext;     ///< The flight view; whoever shows one sets target and clip.
inline OwnedContext OffScreenContext; ///< For drawing into any frame.

inline OwnedFont VantrelFont;
inline OwnedFont TinyFont;
inline OwnedFont MicroFont;

inline DRAWABLE ActivityFrame; ///< The pause picture, and the parts of the conversation screen.
inline DRAWABLE StatusFrame;
inline DRAWABLE retreat_status_frame;

inline StringTablePtr GameStrings;
inline StringTablePtr kestrane_strings;

inline SOUND_REF MenuSounds;

/// An entry of GameStrings, by its number or enumerator. It is followed by a NUL.
template <typename Index>
std::string_view GameString(Index index)
{
    return GameStrings ? GameStrings->text(static_cast<int>(index)) : "";
}

/// Registers every type of resource. It must come before any index of the content is read.
void InitResourceSystem();

/// The first stage, before anything is shown: the display, the indexes, the add-ons and the main
/// colour table. False when the base content is missing.
bool LoadKernel();
void FreeKernel();

/// The second stage, behind the title picture: everything else above.
void InitGameKernel();
void UninitGameKernel();

} // namespace ovn
