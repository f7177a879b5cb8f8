// Empty bodies for the parts of the game that are still to be written.

#include "game/planets/lander.h"
#include "game/planets/orbit.h"
#include "game/state/activity.h"

namespace ovn {

// game/planets/lander.h

void InitLander(int) {}
void FreeLanderData() {}
void LoadLanderData() {}
void SetLanderTakeoff() {}
bool KillLanderCrewSeq(int, TimeCount)
{
    return true;
}

// game/planets/orbit.h

void LoadPlanet(DRAWABLE) {}
bool PlanetIsLoaded()
{
    return false;
}
void FreePlanet() {}
void PlanetOrbitMenu() {}
void LoadStdLanderFont(WORLD_INFO&) {}
void FreeLanderFont(WORLD_INFO&) {}
void DoDiscoveryReport(SOUND) {}

} // namespace ovn
