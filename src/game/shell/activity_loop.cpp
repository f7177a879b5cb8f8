/*
 * Runs one adventure as a loop over long activities: an encounter, the exploring of a solar
 * system, or flight through hyperspace. They communicate through flags in the shared GameActivity,
 * which each turn reads to choose what to run. PlayAdventure sets up the game structures, clock
 * and first events before the loop, and takes the clock and structures down after it. Loading or
 * aborting unwinds through the same path, so RunEncounter and HasStoryEnded test for it before
 * they act on the state.
 */
#include "game/shell/activity_loop.h"

#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/calendar/story_events.h"
#include "game/adventure/flagship/flash_rect.h"
#include "game/adventure/flagship/messages.h"
#include "game/adventure/game_structures.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/starbase/starbase.h"
#include "game/battle/battle.h"
#include "game/comm/communication.h"
#include "game/planets/solar_system.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "libs/sound/effects.h"

namespace ovn {
namespace {

constexpr int kSecondsPerDayInSystem = 30;
constexpr int kSecondsPerDayInHyperspace = 5;
constexpr int kPortalFullyOpen = 9;

bool IsUnwinding()
{
    return GameActivity.has(ACTF_LOAD | ACTF_ABORT);
}

bool IsBombBeingFitted()
{
    return Story.bombStage == RefitStage::Begun;
}

// Moves the counter one step each battle frame, up to 9 while the portal is open and back down to
// 0 once it is closed.
void StepMonthlyPortal()
{
    if (Story.portalOpen) {
        if (Story.portalCounter < kPortalFullyOpen)
            Story.portalCounter.add(1);
    } else if (Story.portalCounter > 0) {
        Story.portalCounter.add(-1);
    }
}

void on_battle_frame()
{
    GameClockTick();
    StepMonthlyPortal();
    if (!IsUnwinding())
        SeedUniverse();
    DrawAutoPilotMessage(false);
}

void RunEncounter()
{
    if (IsBombBeingFitted() && !Story.starbaseAllied) {
        InstallBombAtEarth();
    } else {
        GameActivity.raise(ACTF_GO_ENCOUNTER);
        if (Story.encounterFlags == kMetAtStarbase || IsBombBeingFitted())
            VisitStarBase();
        else
            RaceCommunication();
    }

    if (IsUnwinding())
        return;
    // Back in a solar system, the flag raised below makes the next turn resume exploring; without
    // it the turn would fall through to hyperspace.
    GameActivity.clear(ACTF_GO_ENCOUNTER);
    if (GameActivity.is(ACT_SOLAR_SYSTEM))
        GameActivity.raise(ACTF_GO_SOLAR_SYSTEM);
}

void BeginFlight(ActivityWord activity, int secondsPerDay)
{
    GameActivity.set(activity);
    DrawAutoPilotMessage(true);
    SetGameClockRate(secondsPerDay);
}

void RunNextActivity()
{
    SetStatusMessageMode(MSG_MODE_DATE);
    // A load resumes the activity stored in NextActivity and leaves the velocity alone.
    if (GameActivity.has(ACTF_LOAD))
        GameActivity.set(NextActivity);
    else if (!(NextActivity & ACTF_LOAD))
        GlobData.velocity = {};

    if (GameActivity.has(ACTF_GO_ENCOUNTER) || IsBombBeingFitted()) {
        RunEncounter();
    } else if (GameActivity.has(ACTF_GO_SOLAR_SYSTEM)) {
        BeginFlight(ACT_SOLAR_SYSTEM, kSecondsPerDayInSystem);
        ExploreSolarSys();
    } else {
        BeginFlight(ACT_HYPERSPACE, kSecondsPerDayInHyperspace);
        Battle(on_battle_frame);
    }
    StopFlashRect();
    LastActivity = GameActivity.word();
}

bool HasStoryEnded()
{
    return !IsUnwinding() && (GameActivity.is(ACT_VICTORY) || GlobData.sis.crew == kFlagshipLost);
}

void RunActivities()
{
    do
        RunNextActivity();
    while (!HasStoryEnded() && !GameActivity.has(ACTF_ABORT));

    // An aborted game leaves here with ACTF_RESTART untouched.
    if (!HasStoryEnded())
        return;
    if (Story.clearanceComplete)
        InitCommunication(Conversation::DudoVi);
    else
        GameActivity.clear(ACTF_RESTART);
}

} // namespace

void PlayAdventure()
{
    PlayerControl = {kHumanPlayer, ComputerPlayer(RATING_BEST)};
    SetPlayerInputAll();
    InitGameStructures();
    InitGameClock();
    AddInitialGameEvents();

    RunActivities();

    StopSound();
    UninitGameClock();
    UninitGameStructures();
    ClearPlayerInputAll();
}

} // namespace ovn
