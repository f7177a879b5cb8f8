// The Zuz ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_zuz()
{
    return {
        .info = {.ship_flags = SF_HOMING_SPECIAL | SF_FIRES_FORE,
                 .ship_cost = 22,
                 .crew_level = 16,
                 .max_crew = 16,
                 .energy_level = 20,
                 .max_energy = 20},
        .fleet = {.strength = 60, .home = {3608, 2637}},
        .characteristics = {.max_thrust = 36,
                            .thrust_increment = 5,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 6,
                            .special_energy_cost = 0,
                            .energy_wait = 6,
                            .turn_wait = 1,
                            .thrust_wait = 0,
                            .weapon_wait = 4,
                            .special_wait = 12,
                            .ship_mass = 4},
        .weapon_range = 1440,
        .keys = StandardKeys("zuz", {.ship = "nemesis", .weapon = "howitzer", .special = "turret"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
