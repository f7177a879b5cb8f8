// The Veroz ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_veroz()
{
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 14,
                 .crew_level = 12,
                 .max_crew = 12,
                 .energy_level = 12,
                 .max_energy = 12},
        .fleet = {.strength = 60, .home = {7468, 9246}},
        .characteristics = {.max_thrust = 40,
                            .thrust_increment = 8,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 0,
                            .energy_wait = 5,
                            .turn_wait = 1,
                            .thrust_wait = 0,
                            .weapon_wait = 2,
                            .special_wait = 0,
                            .ship_mass = 4},
        .weapon_range = 600,
        .keys = StandardKeys("veroz", {.ship = "blade", .weapon = "glob"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
