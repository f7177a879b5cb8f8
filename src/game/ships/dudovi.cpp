// The DudoVi ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_black_kalvex()
{
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 30,
                 .crew_level = 42,
                 .max_crew = 42,
                 .energy_level = 42,
                 .max_energy = 42},
        .fleet = {.strength = 484, .home = {6000, 6250}},
        .characteristics = {.max_thrust = 30,
                            .thrust_increment = 6,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 7,
                            .special_energy_cost = 21,
                            .energy_wait = 4,
                            .turn_wait = 4,
                            .thrust_wait = 6,
                            .weapon_wait = 6,
                            .special_wait = 9,
                            .ship_mass = 9},
        .weapon_range = kCloseRange,
        .keys = StandardKeys("dudovi", {.ship = "marauder", .weapon = "buzzsaw", .special = "gas"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
