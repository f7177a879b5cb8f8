// The Vidizir ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_vidizir()
{
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 10,
                 .crew_level = 22,
                 .max_crew = 22,
                 .energy_level = 12,
                 .max_energy = 12},
        .fleet = {.strength = 256, .home = {48, 1700}},
        .characteristics = {.max_thrust = 26,
                            .thrust_increment = 5,
                            .energy_regeneration = 4,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 2,
                            .energy_wait = 6,
                            .turn_wait = 2,
                            .thrust_wait = 0,
                            .weapon_wait = 0,
                            .special_wait = 13,
                            .ship_mass = 7},
        .weapon_range = kCloseRange,
        .keys = StandardKeys("vidizir", {.ship = "avenger", .weapon = "fire"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
