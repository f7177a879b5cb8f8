// The pilot's moves at the starbase.

#pragma once

#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/calendar/story_events.h"
#include "game/adventure/game_structures.h"
#include "game/state/story.h"
#include "support/pilot/pilot.h"
#include "support/unseen_adventure.h"

namespace ovn {

/// A new game, docked at the allied starbase, with no screen of its own yet.
inline void StartDockedGame(Pilot& pilot)
{
    pilot.run([] {
        InitGameStructures();
        InitGameClock();
        AddInitialGameEvents();
    });
    VisitStar(SpecialSystem::Vuz);
    GameActivity.set(ACT_SOLAR_SYSTEM | ACTF_GO_ENCOUNTER);
    EncounterFlags.set(kMetAtStarbase);
    Story.starbaseAllied.set();
}

/// From the starbase's menu on its first item. Each returns with the first item of the screen's
/// own menu current.
inline void EnterOutfit(Pilot& pilot)
{
    pilot.tap({kDown, kSelect});
    pilot.wait(1s);
}

inline void EnterShipyard(Pilot& pilot)
{
    pilot.tap({kDown, kDown, kSelect});
    pilot.wait(2s);
}

} // namespace ovn
