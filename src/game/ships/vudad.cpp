// The Vudad ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_vudad()
{
    return {
        .info = {.ship_flags = SF_HOMING_WEAPON | SF_FIRES_FORE,
                 .ship_cost = 16,
                 .crew_level = 20,
                 .max_crew = 20,
                 .energy_level = 40,
                 .max_energy = 40},
        .fleet = {.strength = 194, .home = {6392, 2200}},
        .characteristics = {.max_thrust = 26,
                            .thrust_increment = 9,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 20,
                            .special_energy_cost = 40,
                            .energy_wait = 4,
                            .turn_wait = 6,
                            .thrust_wait = 6,
                            .weapon_wait = 5,
                            .special_wait = 0,
                            .ship_mass = 7},
        .weapon_range = 3200,
        .keys = StandardKeys("vudad", {.ship = "pod", .weapon = "plasma"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
