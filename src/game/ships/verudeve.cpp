// The Verudeve ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_verudeve()
{
    return {
        .info = {.ship_flags = SF_INSTANT_WEAPON | SF_FIRES_FORE,
                 .ship_cost = 20,
                 .crew_level = 20,
                 .max_crew = 20,
                 .energy_level = 10,
                 .max_energy = 10},
        .characteristics = {.max_thrust = 20,
                            .thrust_increment = 5,
                            .energy_regeneration = 2,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 10,
                            .energy_wait = 6,
                            .turn_wait = 1,
                            .thrust_wait = 1,
                            .weapon_wait = 0,
                            .special_wait = 0,
                            .ship_mass = 3},
        .weapon_range = kCloseRange,
        .keys =
            StandardKeys("verudeve", {.ship = "xform", .weapon = "torpedo", .special = "ywing"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
