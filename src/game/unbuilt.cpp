// Empty bodies for the parts of the game that are still to be written.

#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/game_clock.h"
#include "game/adventure/game_structures.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/starbase/starbase.h"
#include "game/adventure/flagship/messages.h"
#include "game/comm/communication.h"
#include "game/fleetmelee/melee.h"
#include "game/planets/solar_system.h"
#include "game/state/activity.h"

namespace ovn {

void StopFlashRect() {}

void RefreshMenuBoxFlash() {}

void InitGameClock() {}

void UninitGameClock() {}

void AddInitialGameEvents() {}

void SetGameClockRate(int) {}

void GameClockTick() {}

void InitGameStructures()
{
    GameActivity.set(ACTF_GO_SOLAR_SYSTEM | ACT_SOLAR_SYSTEM);
}

void UninitGameStructures() {}

void FreeGameData() {}

void SeedUniverse() {}

void VisitStarBase() {}

void InstallBombAtEarth() {}

StatusMessageMode SetStatusMessageMode(StatusMessageMode mode)
{
    return mode;
}

void DrawAutoPilotMessage(bool) {}

bool InitCommunication(Conversation)
{
    return false;
}

void RaceCommunication() {}

void ExploreSolarSys()
{
    GameActivity.raise(ACTF_ABORT);
}

void Melee() {}

} // namespace ovn
