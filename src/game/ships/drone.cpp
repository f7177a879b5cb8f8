// The drone, which is only ever met and never flies in a battle.

#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_probe()
{
    return {
        .info = {.crew_level = 1, .max_crew = 1, .energy_level = 1, .max_energy = 1},
        .keys = {.melee_icons = "ship.drone.meleeicons"},
    };
}

} // namespace ovn
