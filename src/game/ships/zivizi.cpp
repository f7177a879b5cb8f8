// The Zivizi ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_zivizi()
{
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 18,
                 .crew_level = 14,
                 .max_crew = 14,
                 .energy_level = 32,
                 .max_energy = 32},
        .fleet = {.strength = 254, .home = {9500, 2792}},
        .characteristics = {.max_thrust = 20,
                            .thrust_increment = 2,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 4,
                            .special_energy_cost = 16,
                            .energy_wait = 50,
                            .turn_wait = 4,
                            .thrust_wait = 1,
                            .weapon_wait = 10,
                            .special_wait = 30,
                            .ship_mass = 5},
        .weapon_range = 2400,
        .keys = StandardKeys("zivizi", {.ship = "mauler", .weapon = "cannon"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
