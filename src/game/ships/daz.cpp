// The DAZ ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_daz()
{
    ShipKeys keys = StandardKeys("daz", {.ship = "intruder", .special = "limpets"});
    keys.weapon = {"ship.daz.graphics.slime"};
    return {
        .info = {.ship_flags = SF_HOMING_SPECIAL | SF_INSTANT_WEAPON | SF_FIRES_FORE,
                 .ship_cost = 14,
                 .crew_level = 20,
                 .max_crew = 20,
                 .energy_level = 32,
                 .max_energy = 32},
        .fleet = {.strength = 162, .home = {4412, 1558}},
        .characteristics = {.max_thrust = 21,
                            .thrust_increment = 7,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 3,
                            .energy_wait = 7,
                            .turn_wait = 6,
                            .thrust_wait = 4,
                            .weapon_wait = 0,
                            .special_wait = 7,
                            .ship_mass = 6},
        .weapon_range = kCloseRange,
        .keys = keys,
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
