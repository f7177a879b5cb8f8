// The Videzi ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_videzi()
{
    return {
        .info = {.ship_flags = SF_INSTANT_WEAPON,
                 .ship_cost = 16,
                 .crew_level = 6,
                 .max_crew = 6,
                 .energy_level = 20,
                 .max_energy = 20},
        .fleet = {.strength = 44, .home = {438, 6372}},
        .characteristics = {.max_thrust = 44,
                            .thrust_increment = 44,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 2,
                            .special_energy_cost = 4,
                            .energy_wait = 6,
                            .turn_wait = 0,
                            .thrust_wait = 0,
                            .weapon_wait = 1,
                            .special_wait = 0,
                            .ship_mass = 1},
        .weapon_range = 194,
        .keys = StandardKeys("videzi", {.ship = "skiff", .special = "warp"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
