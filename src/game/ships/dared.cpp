// The Dared ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_dared()
{
    return {
        .info = {.ship_flags =
                     SF_HOMING_SPECIAL | SF_SATELLITE_GUARD | SF_INSTANT_WEAPON | SF_FIRES_FORE,
                 .ship_cost = 30,
                 .crew_level = 42,
                 .max_crew = 42,
                 .energy_level = 42,
                 .max_energy = 42},
        .characteristics = {.max_thrust = 35,
                            .thrust_increment = 7,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 2,
                            .special_energy_cost = 1,
                            .energy_wait = 1,
                            .turn_wait = 3,
                            .thrust_wait = 5,
                            .weapon_wait = 0,
                            .special_wait = 0,
                            .ship_mass = 9},
        .weapon_range = kCloseRange,
        .keys =
            StandardKeys("dared", {.ship = "avatar", .weapon = "muzzle", .special = "satellite"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
