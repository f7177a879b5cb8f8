// The Rorezezu ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_rorezezu()
{
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 6,
                 .crew_level = 6,
                 .max_crew = 6,
                 .energy_level = 4,
                 .max_energy = 4},
        .characteristics = {.max_thrust = 35,
                            .thrust_increment = 5,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 0,
                            .energy_wait = 9,
                            .turn_wait = 1,
                            .thrust_wait = 0,
                            .weapon_wait = 3,
                            .special_wait = 0,
                            .ship_mass = 1},
        .weapon_range = 828,
        .keys =
            StandardKeys("rorezezu", {.ship = "scout", .weapon = "missile", .special = "destruct"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
