// Empty bodies for the parts of the game that are still to be written.

#include "game/adventure/encounter.h"
#include "game/adventure/escort_pick.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/star_map/star_map.h"
#include "game/planets/lander.h"
#include "game/planets/orbit.h"
#include "game/state/activity.h"

namespace ovn {

void check_hyperspace_encounter() {}

void SaveSisHyperState() {}

void SeedUniverse() {}

void FreeHyperData() {}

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

// game/adventure/hyperspace.h

void LoadHyperspace() {}
void FreeHyperspace() {}
POINT MoveSIS(POINT scroll)
{
    return scroll;
}
bool hyper_transition(ELEMENT&)
{
    return false;
}

// game/adventure/encounter.h

void BuildBattle(int) {}
EncounterChoice InitEncounter()
{
    return EncounterChoice::Talk;
}
void EncounterBattle() {}
int UninitEncounter()
{
    return 0;
}
bool StarMap()
{
    return false;
}
bool FleetIsInfinite(int)
{
    return false;
}
void UpdateShipFragCrew(const STARSHIP&) {}

// game/adventure/escort_pick.h

STARSHIP* GetEncounterStarShip(STARSHIP*, int)
{
    return nullptr;
}

} // namespace ovn
