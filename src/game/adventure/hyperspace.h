// Hyperspace and quasispace flight, which is a battle with the flagship as its only ship.

#pragma once

#include "libs/graphics/geometry.h"

namespace ovn {

struct ELEMENT;

// The two ends of the monthly portal, and the one star of quasispace that is no exit.
inline constexpr POINT kPortalInHyperspace = {438, 6372};
inline constexpr POINT kPortalInQuasispace = {5000, 5000};
inline constexpr POINT kVideziHome = {6134, 5900};

/// The end of the monthly portal in the space that the flagship is in.
POINT MonthlyPortal();

/// In universe units.
POINT FlagshipPosition();

// The battle loop calls these at the start and the end of a flight.
void LoadHyperspace();
void FreeHyperspace();

/// Builds this frame's stars, portal and fleets around the flagship.
void SeedUniverse();

/// Where the Pocket Door was opened, in universe units.
inline POINT portal_pt;

/// Once a day: rolls for fleets that find the flagship.
void check_hyperspace_encounter();

/// Records the flagship's facing in GlobData.
void SaveSisHyperState();

/// Frees the pictures that are kept from one flight to the next.
void FreeHyperData();

/// Moves the flagship through the universe by a frame's scroll. Returns the scroll that was
/// possible.
POINT MoveSIS(POINT scroll);

/// The flagship's first frame. True when its arrival is played, false when it flies at once.
bool hyper_transition(ELEMENT& flagship);

/// Holds the flight still, in the middle of a frame, until the player has done with the menu.
void HyperspaceMenu();

} // namespace ovn
