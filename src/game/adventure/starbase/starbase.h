// A visit to the starbase: the talks that the story calls for, and then its menu.

#pragma once

namespace ovn {

/// Returns when the player leaves, or when the game is lost, aborted or replaced by a saved one.
void VisitStarBase();

/// The fortnight in which the bomb is fitted, when there is no allied starbase to visit.
void InstallBombAtEarth();

} // namespace ovn
