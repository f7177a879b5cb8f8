/*
 * Steers the flagship through hyperspace by menu keys, and sets up flights by writing the game's
 * state. Both ways of setting a course open the star map from flight, move its cursor by arrow
 * taps or a name search, and confirm with the same two keys. The waiting moves read the flagship's
 * element and the activity flags to tell flight, departure and arrival apart.
 */
#include "support/pilot/hyperspace_moves.h"

#include "game/adventure/hyperspace.h"
#include "game/adventure/hyperspace/scenery.h"
#include "game/adventure/star_lookup.h"
#include "game/adventure/star_map/map_view.h"
#include "game/adventure/universe.h"
#include "game/battle/counters.h"
#include "game/battle/starship.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

bool IsFlightOn()
{
    return GameActivity.is(ACT_HYPERSPACE) && GameActivity.has(ACTF_BATTLE_ON);
}

void ConfirmCourse(Pilot& pilot)
{
    pilot.tap({kSelect, kCancel});
}

} // namespace

bool IsFlyingInHyperspace()
{
    const STARSHIP* flagship = race_q[0].head;
    return IsFlightOn() && flagship && flagship->ship_element &&
           flagship->ship_element->isSolid() && !flagship->ship_element->has(ELEM_ENTERING);
}

void OpenFromFlight(Pilot& pilot, MenuItem item)
{
    pilot.wait(500ms);
    pilot.tap(kCancel);
    // The closing select is shared: the star map needs no step before it, the game menu two steps
    // down, and the devices one step, a select and another step.
    if (item == MenuItem::Devices)
        pilot.tap({kDown, kSelect, kDown});
    else if (item == MenuItem::GameMenu)
        pilot.tap(kDown, 2);
    pilot.tap(kSelect);
    pilot.wait(1s);
}

void SetCourse(Pilot& pilot, POINT universe)
{
    // The cursor is taken to start on the autopilot's target, or on the ship if none is set. A way
    // of {-3, 5} in map pixels then becomes three taps left and five down.
    const POINT cursor = GlobData.autopilot == kNowhere ? FlagshipPosition() : GlobData.autopilot;
    const POINT way = MapView().toDisplay(universe) - MapView().toDisplay(cursor);
    OpenFromFlight(pilot, MenuItem::StarMap);
    pilot.tap(kSpecial); // Skips any news of the spheres.
    pilot.tap(way.x < 0 ? kLeft : kRight, std::abs(way.x));
    pilot.tap(way.y < 0 ? kUp : kDown, std::abs(way.y));
    ConfirmCourse(pilot);
}

void SetCourse(Pilot& pilot, const STAR_DESC& star)
{
    OpenFromFlight(pilot, MenuItem::StarMap);
    pilot.tap({kSpecial, SDLK_SLASH});
    pilot.type(GetClusterName(star));
    pilot.tap(kSelect);
    ConfirmCourse(pilot);
}

bool AwaitEndOfFlight(Pilot& pilot)
{
    const ELEMENT* flagship = race_q[0].head->ship_element;
    // There are two stages: first the ship stops being solid or the flight ends, then the flight
    // is over or the ship is solid again and no longer entering. True does not tell which of the
    // two happened.
    const auto isLeaving = [=] { return !IsFlightOn() || !flagship->isSolid(); };
    const auto hasLeft = [=] { return !IsFlightOn() || IsFlyingInHyperspace(); };
    return pilot.waitUntil(isLeaving, 60min) && pilot.waitUntil(hasLeft);
}

void JumpIntoHyperspace(Pilot& pilot, POINT universe)
{
    pilot.run([universe] {
        // Place, velocity and next activity are all set in one call on the game thread, so no pass
        // of the screen sees only some of them.
        PlaceFlagship(UniverseToLog(universe));
        GlobData.velocity = {};
        CurStarDescPtr = nullptr;
        NextActivity = ACT_HYPERSPACE;
        GameActivity.raise(ACTF_LOAD);
    });
    pilot.wait(1s);
    ASSERT_TRUE(pilot.waitUntil(IsFlyingInHyperspace));
}

void SendFleet(Race race, POINT place, int ships)
{
    const FLEET_INFO& design = *FindFleet(race);
    const POINT log = UniverseToLog(place);
    ENCOUNTER fleet{.origin = place,
                    .radius = 500,
                    .location = place,
                    .race = race,
                    .ship_count = ToByte(ships),
                    .log_x = log.x,
                    .log_y = log.y};
    fleet.ships.fill({race, design.crew_level, design.max_crew, design.max_energy});
    AppendLink(GlobData.encounter_q, fleet);
}

void JumpIntoEmptySpace(Pilot& pilot)
{
    constexpr POINT kEmptySpace = {2000, 1200};
    for (FLEET_INFO& fleet : GlobData.race_q) {
        if (fleet.strength == kUnlimitedStrength)
            fleet.strength = 0;
    }
    JumpIntoHyperspace(pilot, kEmptySpace);
}

} // namespace ovn
