// The flagship in battle and in hyperspace.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_sis()
{
    ShipKeys keys = StandardKeys("flagship", {.ship = "flagship", .weapon = "blaster"});
    keys.race_strings.clear();
    keys.melee_icons.clear();
    return {
        .info = {.ship_cost = 16,
                 .crew_level = 42,
                 .max_crew = 42,
                 .energy_level = 42,
                 .max_energy = 42},
        .characteristics = {.max_thrust = 10,
                            .thrust_increment = 4,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 0,
                            .energy_wait = 10,
                            .turn_wait = 17,
                            .thrust_wait = 6,
                            .weapon_wait = 6,
                            .special_wait = 9,
                            .ship_mass = 10},
        .weapon_range = 1152,
        .keys = keys,
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
