// The Rorar ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_rorar()
{
    return {
        .info = {.ship_flags = SF_SHIELD_SPECIAL | SF_FIRES_FORE,
                 .ship_cost = 18,
                 .crew_level = 20,
                 .max_crew = 20,
                 .energy_level = 10,
                 .max_energy = 10},
        .fleet = {.strength = 136, .home = {4970, 40}},
        .characteristics = {.max_thrust = 32,
                            .thrust_increment = 8,
                            .energy_regeneration = 2,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 3,
                            .energy_wait = 6,
                            .turn_wait = 2,
                            .thrust_wait = 3,
                            .weapon_wait = 0,
                            .special_wait = 0,
                            .ship_mass = 3},
        .weapon_range = 266,
        .keys =
            StandardKeys("rorar", {.ship = "terminator", .weapon = "missile", .special = "shield"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
