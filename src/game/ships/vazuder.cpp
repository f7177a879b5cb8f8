// The Va-Zuder, the platform of the final battle.

#include "game/battle/tactics.h"
#include "game/ships/designs.h"

namespace ovn {

RACE_DESC init_vazuder()
{
    ShipKeys keys =
        StandardKeys("vazuder", {.ship = "vazuder", .weapon = "sentinel", .special = "generator"});
    keys.race_strings.clear();
    keys.icons.clear();
    keys.melee_icons.clear();
    keys.ditty.clear();
    return {
        .info = {.ship_flags = SF_INSTANT_WEAPON | SF_CREW_IMMUNE,
                 .ship_cost = 16,
                 .crew_level = 1,
                 .max_crew = 1,
                 .energy_level = 42,
                 .max_energy = 42},
        .characteristics = {.max_thrust = 0,
                            .thrust_increment = 0,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 2,
                            .special_energy_cost = 3,
                            .energy_wait = 6,
                            .turn_wait = 0,
                            .thrust_wait = 0,
                            .weapon_wait = 240,
                            .special_wait = 72,
                            .ship_mass = 100},
        .weapon_range = 0,
        .keys = keys,
        .hooks = {.intelligence = ship_intelligence},
    };
}

} // namespace ovn
