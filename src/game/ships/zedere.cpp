// The Zedere ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_zedere()
{
    return {
        .info = {.ship_flags = SF_HOMING_SPECIAL | SF_FIRES_FORE | SF_FIRES_AFT | SF_DANGER_BEHIND,
                 .ship_cost = 16,
                 .crew_level = 30,
                 .max_crew = 30,
                 .energy_level = 10,
                 .max_energy = 10},
        .fleet = {.strength = 180, .home = {2549, 3600}},
        .characteristics = {.max_thrust = 48,
                            .thrust_increment = 12,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 3,
                            .special_energy_cost = 3,
                            .energy_wait = 10,
                            .turn_wait = 1,
                            .thrust_wait = 1,
                            .weapon_wait = 5,
                            .special_wait = 7,
                            .ship_mass = 5},
        .weapon_range = 800,
        .keys = StandardKeys("zedere", {.ship = "eluder", .weapon = "missile", .special = "butt"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
