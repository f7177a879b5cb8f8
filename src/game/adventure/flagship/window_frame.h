// The layout that the adventure's screens share: the space window, the message and title boxes
// above it, the status panel to its right, and the grey frame that holds them together.

#pragma once

#include "libs/graphics/context.h"

namespace ovn {

// On the screen.
inline constexpr RECT kSpaceWindow = {7, 10, kScreenWidth - 78, kScreenHeight - 13};
inline constexpr RECT kMessageLine = {8, 2, kScreenWidth - 149, 7};
inline constexpr RECT kTitleLine = {kScreenWidth - 127, 2, 55, 7};

inline constexpr COLOR kPanelGrey = {82, 82, 82};
inline constexpr COLOR kPanelLight = {132, 132, 132}; ///< The lit side of a bevel.
inline constexpr COLOR kPanelShade = {66, 66, 66};
inline constexpr COLOR kPanelBlue = {0, 0, 165};    ///< Behind text.
inline constexpr COLOR kMessageInk = {222, 0, 222}; ///< Of the message and the title.
/// The deep blues of small type, made just light enough to read on black.
inline constexpr COLOR kBlueOnBlack = {94, 94, 255};

/// Makes SpaceContext current, on the screen and clipped to the space window.
void InitSISContexts();

/// Draws the frame, with an empty window, and the status panel. Leaves SpaceContext current.
void DrawSISFrame();

/// Redraws the thin lines at the sides and the foot of the space window.
void RepairSISBorder();

} // namespace ovn
