// The Razur ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_razur()
{
    return {
        .info = {.ship_flags = SF_SHIELD_SPECIAL | SF_FIRES_FORE,
                 .ship_cost = 24,
                 .crew_level = 20,
                 .max_crew = 20,
                 .energy_level = 12,
                 .max_energy = 24},
        .fleet = {.strength = 120, .home = {8534, 8797}},
        .characteristics = {.max_thrust = 36,
                            .thrust_increment = 6,
                            .energy_regeneration = 0,
                            .weapon_energy_cost = 0,
                            .special_energy_cost = 1,
                            .energy_wait = 255,
                            .turn_wait = 1,
                            .thrust_wait = 6,
                            .weapon_wait = 7,
                            .special_wait = 12,
                            .ship_mass = 8},
        .weapon_range = kCloseRange,
        .keys = StandardKeys("razur", {.ship = "bulwark", .weapon = "lance"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
