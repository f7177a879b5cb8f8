// The Kalvex ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_kalvex()
{
    return {
        .info = {.ship_flags = SF_HOMING_SPECIAL | SF_FIRES_FORE,
                 .ship_cost = 30,
                 .crew_level = 42,
                 .max_crew = 42,
                 .energy_level = 42,
                 .max_energy = 42},
        .fleet = {.strength = 484, .home = {5750, 6000}},
        .characteristics = {.max_thrust = 30,
                            .thrust_increment = 6,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 5,
                            .special_energy_cost = 8,
                            .energy_wait = 4,
                            .turn_wait = 4,
                            .thrust_wait = 6,
                            .weapon_wait = 6,
                            .special_wait = 9,
                            .ship_mass = 9},
        .weapon_range = 1600,
        .keys = StandardKeys("kalvex",
                             {.ship = "dreadnought", .weapon = "fusion", .special = "special"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
