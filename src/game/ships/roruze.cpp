// The Roruze ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_roruze()
{
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 12,
                 .crew_level = 12,
                 .max_crew = 42,
                 .energy_level = 16,
                 .max_energy = 16},
        .characteristics = {.max_thrust = 36,
                            .thrust_increment = 9,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 8,
                            .energy_wait = 6,
                            .turn_wait = 1,
                            .thrust_wait = 1,
                            .weapon_wait = 8,
                            .special_wait = 24,
                            .ship_mass = 2},
        .weapon_range = 800,
        .keys = StandardKeys("roruze", {.ship = "penetrator", .weapon = "dagger"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
