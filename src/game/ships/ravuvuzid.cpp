// The Ravuvuzid ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_ravuvuzid()
{
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 10,
                 .crew_level = 10,
                 .max_crew = 10,
                 .energy_level = 14,
                 .max_energy = 14},
        .fleet = {.strength = 150, .home = {2535, 8358}},
        .characteristics = {.max_thrust = 28,
                            .thrust_increment = 7,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 2,
                            .special_energy_cost = 1,
                            .energy_wait = 6,
                            .turn_wait = 1,
                            .thrust_wait = 0,
                            .weapon_wait = 3,
                            .special_wait = 0,
                            .ship_mass = 4},
        .weapon_range = 360,
        .keys = StandardKeys("ravuvuzid", {.ship = "torch", .weapon = "horn", .special = "napalm"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
