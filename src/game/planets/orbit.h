// The orbit around the current world, as flight and the generators need it.

#pragma once

#include "game/planets/world_info.h"
#include "libs/sound/effects.h"

namespace ovn {

/// Enters orbit around the current world, which has been analysed. A supplied picture takes the
/// place of a generated surface: its frame 0 is the map, and a frame 1 holds the elevations.
void LoadPlanet(DRAWABLE suppliedSurface = {});

/// Whether there has been a LoadPlanet since the last FreePlanet.
bool PlanetIsLoaded();

void FreePlanet();

/// Returns when the orbit is to be left.
void PlanetOrbitMenu();

void LoadStdLanderFont(WORLD_INFO& info);
void FreeLanderFont(WORLD_INFO& info);

/// Types the current entry of the world's report table over the flat map, page by page. It needs no
/// orbit, and is called outside any batch, as the pickup callbacks are.
void DoDiscoveryReport(SOUND typingSound);

/// Copies an area of the current context back from the extra screen.
void RepairBackRect(RECT area);

} // namespace ovn
