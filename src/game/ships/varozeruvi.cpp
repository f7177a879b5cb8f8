// The Varozeruvi ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_varozeruvi()
{
    return {
        .info = {.ship_flags = SF_HOMING_WEAPON | SF_FIRES_FORE,
                 .ship_cost = 20,
                 .crew_level = 20,
                 .max_crew = 20,
                 .energy_level = 24,
                 .max_energy = 24},
        .fleet = {.strength = kUnlimitedStrength, .home = {4999, 4999}},
        .characteristics = {.max_thrust = 24,
                            .thrust_increment = 3,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 3,
                            .special_energy_cost = 2,
                            .energy_wait = 8,
                            .turn_wait = 4,
                            .thrust_wait = 0,
                            .weapon_wait = 0,
                            .special_wait = 0,
                            .ship_mass = 5},
        .weapon_range = 1000,
        .keys = StandardKeys("varozeruvi",
                             {.ship = "guardian", .weapon = "bubble", .special = "blazer"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
