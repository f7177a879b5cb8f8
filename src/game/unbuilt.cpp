// Empty bodies for the parts of the game that are still to be written.

#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/game_clock.h"
#include "game/adventure/game_structures.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/starbase/starbase.h"
#include "game/battle/battle.h"
#include "game/battle/master_list.h"
#include "game/battle/space.h"
#include "game/comm/communication.h"
#include "game/fleetmelee/melee.h"
#include "game/planets/solar_system.h"
#include "game/ships/designs.h"
#include "game/state/activity.h"
#include "libs/video/legacy_video.h"
#include "libs/video/video_player.h"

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

void FreeHyperData() {}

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

void SetCommIntroMode(CommIntro, TimeCount) {}

void ExploreSolarSys()
{
    GameActivity.raise(ACTF_ABORT);
}

void Melee() {}

// The battle engine.

void Battle(const std::function<void()>&) {}
void SetPlayerInputAll() {}
void ClearPlayerInputAll() {}
void LoadMasterShipList(const std::function<void()>&) {}
void FreeMasterShipList() {}
bool InitSpace()
{
    return true;
}
bool UninitSpace()
{
    return true;
}
void InstallCodeResType() {}

// Video.

bool InitVideoPlayer()
{
    return true;
}
void UninitVideoPlayer() {}
void InstallVideoResType() {}
std::optional<LegacyVideoDesc> LoadLegacyVideoInstance(std::string_view)
{
    return std::nullopt;
}
LegacyVideoRef PlayLegacyVideo(const LegacyVideoDesc&)
{
    return nullptr;
}
void StopLegacyVideo::operator()(LegacyVideo*) const {}
bool PlayingLegacyVideo(const LegacyVideoRef&)
{
    return false;
}
bool VidProcessFrame()
{
    return false;
}
std::uint32_t VidGetPosition()
{
    return 0;
}
bool VidSeek(std::uint32_t)
{
    return false;
}

} // namespace ovn
