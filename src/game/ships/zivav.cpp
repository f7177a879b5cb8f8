// The Zivav ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_zivav()
{
    return {
        .info = {.ship_flags = SF_FIRES_FORE | SF_FIRES_RIGHT | SF_FIRES_LEFT,
                 .ship_cost = 20,
                 .crew_level = 8,
                 .max_crew = 8,
                 .energy_level = 12,
                 .max_energy = 12},
        .fleet = {.strength = 120, .home = {502, 401}},
        .characteristics = {.max_thrust = 64,
                            .thrust_increment = 16,
                            .energy_regeneration = 0,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 2,
                            .energy_wait = 0,
                            .turn_wait = 0,
                            .thrust_wait = 0,
                            .weapon_wait = 0,
                            .special_wait = 0,
                            .ship_mass = 1},
        .weapon_range = 201,
        .keys = StandardKeys("zivav", {.ship = "fury", .weapon = "bug"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
