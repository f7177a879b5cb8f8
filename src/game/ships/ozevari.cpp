// The Ozevari ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_ozevari()
{
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 20,
                 .crew_level = 20,
                 .max_crew = 20,
                 .energy_level = 42,
                 .max_energy = 42},
        .fleet = {.strength = kUnlimitedStrength, .home = {4999, 4999}},
        .characteristics = {.max_thrust = 36,
                            .thrust_increment = 6,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 5,
                            .special_energy_cost = 20,
                            .energy_wait = 4,
                            .turn_wait = 4,
                            .thrust_wait = 4,
                            .weapon_wait = 1,
                            .special_wait = 20,
                            .ship_mass = 7},
        .weapon_range = 1800,
        .keys =
            StandardKeys("ozevari", {.ship = "trader", .weapon = "pumpup", .special = "confuse"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
