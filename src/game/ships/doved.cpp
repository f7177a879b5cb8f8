// The Doved ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_doved()
{
    ShipKeys keys = StandardKeys("doved", {.ship = "drone", .special = "cone"});
    keys.weapon = {"ship.doved.graphics.spritz"};
    return {
        .info = {.ship_flags = SF_INSTANT_WEAPON | SF_FIRES_FORE,
                 .ship_cost = 8,
                 .crew_level = 10,
                 .max_crew = 10,
                 .energy_level = 24,
                 .max_energy = 24},
        .fleet = {.strength = 150, .home = {1798, 6000}},
        .characteristics = {.max_thrust = 18,
                            .thrust_increment = 6,
                            .energy_regeneration = 24,
                            .weapon_energy_cost = 0,
                            .special_energy_cost = 1,
                            .energy_wait = 150,
                            .turn_wait = 5,
                            .thrust_wait = 3,
                            .weapon_wait = 0,
                            .special_wait = 2,
                            .ship_mass = 2},
        .weapon_range = 16000,
        .keys = keys,
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
