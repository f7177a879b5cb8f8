// The three lines of text around the space window: the message and the title above it, and the
// status line in the panel. Every routine takes the graphics lock itself, and leaves the current
// context as it was.

#pragma once

#include "game/state/calendar.h"
#include "libs/graphics/context.h"

#include <string>

namespace ovn {

/// What the status line shows when it has nothing else to say.
enum StatusMessageMode { MSG_MODE_DATE = 1, MSG_MODE_RESOURCES, MSG_MODE_CREDITS };

/// Returns the previous mode. It draws nothing.
StatusMessageMode SetStatusMessageMode(StatusMessageMode mode);

using StatusModeGuard = SettingGuard<StatusMessageMode, SetStatusMessageMode>;

/// Within the status panel.
inline constexpr RECT kStatusLine = {2, 130, 60, 7};

void DrawStatusMessage(std::string_view text);

/// Shows the date, the resource units or the credit.
void DrawStatusMessage();

/// "FEB 17·2155".
std::string DateToString(GameDate date);

/// "175.2 : 145.0", for a point of the universe.
std::string CoordinatesToString(POINT universe);

void DrawSISTitle(std::string_view text);
void DrawHyperCoords(POINT universe);

void DrawSISMessage(std::string_view text);

/// Shows where the flagship is.
void DrawSISMessage();

/// Positions count characters. Giving either of them sets the text to the left, as for editing.
struct MessageStyle {
    std::optional<int> cursor{};
    std::optional<int> dimFrom{}; ///< The characters from here on are darker.
    bool blockCursor = false;
    bool stopFlash = false;       ///< Before drawing.
    bool flash = false;           ///< Blinks the line afterwards.
    std::optional<COLOR> color{}; ///< Of a centred text.
};

/// False, with nothing drawn, when a text that is being edited does not fit.
bool DrawSISMessageEx(std::string_view text, const MessageStyle& style);

/// Pulses the autopilot or out-of-fuel warning when one is due. Call it once a frame of flight,
/// and with `reset` when a flight begins.
void DrawAutoPilotMessage(bool reset = false);

} // namespace ovn
