// The Zerizuvev ship.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_zerizuvev()
{
    return {
        .info = {.ship_flags = SF_HOMING_WEAPON | SF_CREW_IMMUNE,
                 .ship_cost = 18,
                 .crew_level = 12,
                 .max_crew = 12,
                 .energy_level = 20,
                 .max_energy = 20},
        .fleet = {.strength = kUnlimitedStrength, .home = {333, 9812}},
        .characteristics = {.max_thrust = 60,
                            .thrust_increment = 60,
                            .energy_regeneration = 0,
                            .weapon_energy_cost = 2,
                            .special_energy_cost = 0,
                            .energy_wait = 10,
                            .turn_wait = 0,
                            .thrust_wait = 0,
                            .weapon_wait = 20,
                            .special_wait = 20,
                            .ship_mass = 1},
        .weapon_range = 400,
        .keys = StandardKeys("zerizuvev", {.ship = "probe"}),
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
