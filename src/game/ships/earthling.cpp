// The Earthling ship: homing nukes that gather speed, and a point defence that strikes everything
// near the ship at once.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/battle/weapons.h"
#include "game/ships/designs.h"

namespace ovn {
namespace {

constexpr int kNukeLife = 60;
constexpr int kNukeLaunchSpeed = 40;
constexpr int kNukeTopSpeed = 80;
constexpr int kNukeAcceleration = 4;
constexpr int kNukeSteeringPause = 3;

constexpr int kDefenseRange = 100; ///< In pixels.
constexpr int kDefenseSound = 1;

void nuke_preprocess(ELEMENT& nuke)
{
    int facing = GetFrameIndex(nuke.next.image);
    if (EveryPause(nuke.turn_wait, kNukeSteeringPause) && SteerTowardEnemy(nuke, facing))
        ShowFrame(nuke, facing);

    const int speed = kNukeLaunchSpeed + (kNukeLife - nuke.life_span) * kNukeAcceleration;
    SetVelocityVector(nuke.velocity, std::min(speed, kNukeTopSpeed), facing);
}

Salvo initialize_nuke(ELEMENT& ship)
{
    const int facing = ship.parent->facing;
    return {initialize_missile(ship, {.facing = facing,
                                      .offset = 42,
                                      .speed = kNukeLaunchSpeed,
                                      .life = kNukeLife,
                                      .hit_points = 1,
                                      .damage = 4,
                                      .blast_offset = 8,
                                      .image_index = facing,
                                      .turn_wait = kNukeSteeringPause,
                                      .flags = {}, // A nuke can hit the ship that fired it.
                                      .preprocess = nuke_preprocess})};
}

/// Whose it is does not matter: the defence shoots the ship's own nukes down too.
bool IsWorthShooting(const ELEMENT& element)
{
    const bool isDovedCone = BelongsTo(element, Species::Doved) && element.mass == 1;
    return element.isSolid() && !element.isHidden() && !element.isPlanet() && !isDovedCone;
}

/// One payment covers every target, and without a target there is none.
void spawn_point_defense(ELEMENT& timer)
{
    ELEMENT& ship = *timer.parent->ship_element;
    bool paid = false;
    for (const ELEMENT* target = disp_q.tail; target; target = target->pred) {
        // The defence is blind across the edge of the arena.
        const POINT way = target->next.location - ship.next.location;
        if (target == &ship || !IsWorthShooting(*target) || !WithinPixels(way, kDefenseRange))
            continue;
        if (!std::exchange(paid, true)) {
            if (!PayForSpecial(ship))
                return;
            // The timer is gone before the frame's sounds are played, so this has no place.
            PlayShipSound(ship, kDefenseSound, &timer);
        }
        Launch(initialize_laser(ship, {.reach = way, .color = kWhite}));
    }
}

void human_postprocess(ELEMENT& ship)
{
    if (WantsSpecial(ship))
        StartTimer(ship, spawn_point_defense);
}

void human_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    const CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    CONCERN_DESC& shot = concerns[CONCERN_ENEMY_WEAPON];

    // Shots are left to the point defence, not dodged.
    owner.ship_input.set(kUseSpecial,
                         owner.special_counter == 0 && (shot.within(2) || enemy.within(4)));
    shot.object = nullptr;
    ship_intelligence(ship, concerns);

    const bool steady = !owner.ship_input.has(kTurning);
    if (owner.weapon_counter == 0 && enemy.object && (steady || enemy.within(12)))
        owner.ship_input.set(kWeapon);
}

} // namespace

RACE_DESC init_human()
{
    return {
        .info = {.ship_flags = SF_HOMING_WEAPON | SF_SHOT_DEFENSE | SF_FIRES_FORE,
                 .ship_cost = 12,
                 .crew_level = 18,
                 .max_crew = 18,
                 .energy_level = 18,
                 .max_energy = 18},
        .fleet = {.home = {1752, 1450}},
        .characteristics = {.max_thrust = 24,
                            .thrust_increment = 3,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 9,
                            .special_energy_cost = 4,
                            .energy_wait = 8,
                            .turn_wait = 1,
                            .thrust_wait = 4,
                            .weapon_wait = 10,
                            .special_wait = 9,
                            .ship_mass = 6},
        .weapon_range = kLongRange,
        .keys = StandardKeys("earthling", {.ship = "human", .weapon = "saturn"}),
        .hooks = {.intelligence = human_intelligence,
                  .postprocess = human_postprocess,
                  .init_weapon = initialize_nuke},
    };
}

} // namespace ovn
