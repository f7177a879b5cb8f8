/*
 * Takes a test from a new game to a red alert and into a battle, setting flags, fleets and fuel
 * directly between the pilot's waits and leaving the flight itself to the hyperspace moves.
 */
#include "support/pilot/encounter_moves.h"

#include "game/adventure/encounter.h"
#include "game/adventure/hyperspace.h"
#include "game/battle/element.h"
#include "game/battle/weapons.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "support/pilot/hyperspace_moves.h"
#include "support/pilot/system_moves.h"

#include <gtest/gtest.h>

namespace ovn {

void StartQuietGame(Pilot& pilot)
{
    StartNewGame(pilot);
    Story.starbaseAllied.set();
    for (FLEET_INFO& fleet : GlobData.race_q) {
        if (fleet.strength == kUnlimitedStrength)
            fleet.strength = 0;
    }
    GlobData.sis.fuel = kFullTank;
}

void AwaitRedAlert(Pilot& pilot)
{
    GS_BATTLE_FOLLOWS.set();
    ASSERT_TRUE(AwaitEndOfFlight(pilot));
    // A flight can end for other reasons too, so the encounter flag is checked as well.
    ASSERT_TRUE(GameActivity.has(ACTF_GO_ENCOUNTER));
    pilot.wait(5s);
}

bool IsFighting(int side)
{
    return GameActivity.is(ACT_ENCOUNTER) && FindElement([side](const ELEMENT& element) {
               return element.isShip() && element.isSolid() && element.side == side;
           });
}

void DestroyShipOf(Pilot& pilot, int side)
{
    // Waits for a solid ship, so that the search below has one to find and its result can be
    // dereferenced.
    ASSERT_TRUE(pilot.waitUntil([side] { return IsFighting(side); }));
    pilot.run([side] {
        ELEMENT& ship = *FindElement(
            [side](const ELEMENT& element) { return element.isShip() && element.side == side; });
        do_damage(ship, ship.hit_points);
    });
    pilot.wait(1s);
}

} // namespace ovn
