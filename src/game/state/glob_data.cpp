/*
 * Holds the global game record, resets it and finds fleets in it.
 */
#include "game/state/glob_data.h"

#include "game/state/activity.h"

namespace ovn {

GLOBDATA& GlobData = *new GLOBDATA;

void InitGlobData()
{
    GLOBDATA cleared;
    // Must be copied before the record is overwritten.
    cleared.options = GlobData.options;
    GlobData = std::move(cleared);
    GameActivity.set(ACT_MELEE);
}

FLEET_INFO* FindFleet(Race race)
{
    return GetStarShipFromIndex(GlobData.race_q, static_cast<int>(race));
}

} // namespace ovn
