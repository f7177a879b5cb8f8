// The VavEzaZiz ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_vavezaziz()
{
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 8,
                 .crew_level = 10,
                 .max_crew = 10,
                 .energy_level = 10,
                 .max_energy = 10},
        .fleet = {.strength = 58, .home = {3761, 5333}},
        .characteristics = {.max_thrust = 42,
                            .thrust_increment = 10,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 7,
                            .energy_wait = 4,
                            .turn_wait = 1,
                            .thrust_wait = 0,
                            .weapon_wait = 0,
                            .special_wait = 6,
                            .ship_mass = 5},
        .weapon_range = 400,
        .keys = StandardKeys("vavezaziz",
                             {.ship = "stinger", .weapon = "spit", .special = "proboscis"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
