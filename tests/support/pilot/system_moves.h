// The pilot's moves in a star system.

#pragma once

#include "game/planets/generate/story_places.h"
#include "support/pilot/pilot.h"

namespace ovn {

/// From the main menu, past the introduction, into flight in the home system.
void StartNewGame(Pilot& pilot);

bool IsFlyingInSystem();

// These fly by the keys and steer round other worlds. They give up, and return false, when anything
// else interrupts the flight.

/// Until the planet's inner view opens.
[[nodiscard]] bool Approach(Pilot& pilot, int planet);

/// Until the world is entered: an orbit, or whatever happens there instead, is then beginning.
[[nodiscard]] bool FlyTo(Pilot& pilot, WorldPlace place);

/// From an inner view, until the outer one opens.
[[nodiscard]] bool LeaveInnerView(Pilot& pilot);

[[nodiscard]] bool FlyOutOfSystem(Pilot& pilot);

/// From the orbit's menu, on its first item.
void LeaveOrbit(Pilot& pilot);

/// A short cut from flight in any system: as if a game had been loaded that was saved on arriving
/// at that star, or in orbit there.
void JumpTo(Pilot& pilot, const STAR_DESC& star, std::optional<WorldPlace> orbit = std::nullopt);

/// The same for a flight that may have been interrupted: false if it was.
[[nodiscard]] bool TryJumpTo(Pilot& pilot, const STAR_DESC& star,
                             std::optional<WorldPlace> orbit = std::nullopt);

const STAR_DESC& StarOf(SpecialSystem system);

} // namespace ovn
