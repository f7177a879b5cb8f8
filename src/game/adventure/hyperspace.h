// Hyperspace and quasispace flight, which is a battle with the flagship as its only ship.

#pragma once

#include "libs/graphics/geometry.h"

namespace ovn {

struct ELEMENT;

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

} // namespace ovn
