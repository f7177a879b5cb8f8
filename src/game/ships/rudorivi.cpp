// The Rudorivi ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_rudorivi()
{
    return {
        .info = {.ship_flags = SF_HOMING_WEAPON | SF_HOMING_SPECIAL | SF_FIRES_FORE,
                 .ship_cost = 24,
                 .crew_level = 36,
                 .max_crew = 36,
                 .energy_level = 30,
                 .max_energy = 30},
        .characteristics = {.max_thrust = 27,
                            .thrust_increment = 3,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 5,
                            .special_energy_cost = 30,
                            .energy_wait = 4,
                            .turn_wait = 6,
                            .thrust_wait = 4,
                            .weapon_wait = 0,
                            .special_wait = 0,
                            .ship_mass = 9},
        .weapon_range = kLongRange,
        .keys = StandardKeys("rudorivi", {.ship = "cradle", .weapon = "spark", .special = "doggy"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
