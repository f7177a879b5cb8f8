// The Zivizi ship: a cannon that knocks both ships about, and a furnace that turns crew into
// energy.

#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"

namespace ovn {
namespace {

// Fires a heavy shell whose hit shoves the target and whose recoil shoves the shooter, and burns
// crew for energy. Both shoves go through one helper, which adds speed and then caps it. The
// furnace works in the preprocess hook and the recoil in the postprocess hook, once the weapon
// counter shows a shot. The computer pilot stands and aims at close range, but drifts away without
// firing while it is still reeling.
constexpr int kKnockBack = 24;
// Far above the ship's own `max_thrust` of 20, so a knocked ship can fly much faster than its
// engines allow.
constexpr int kMaxKnockedSpeed = 96;
// Half of the full battery, or four shots at 4 each.
constexpr int kEnergyPerCrew = 16;

// Adds first and caps afterwards, so repeated knocks cannot pile up: from rest, four in one
// direction reach 96 and a fifth adds nothing.
void Knock(ELEMENT& ship, int facing)
{
    DeltaVelocityComponents(ship.velocity, Ahead(facing, kKnockBack * kVelocityScale));
    LimitSpeed(ship.velocity, kMaxKnockedSpeed);
}

void cannon_collision(ELEMENT& shot, ELEMENT& other, const Contact& contact)
{
    // Damage comes first, so the test below sees the crew that is left, and a ship killed by this
    // shell is not pushed.
    weapon_collision(shot, other, contact);
    if (other.isShip() && other.hit_points != 0 && other.mass < kImmovableMass) {
        // The flags describe the speed before the blow and no longer fit after it.
        other.parent->status.clear(kSpeedFlags);
        // The frame shown by the shell is its facing, so the push follows the shot and not the
        // line between the two ships.
        Knock(other, GetFrameIndex(shot.next.image));
    }
}

Salvo initialize_cannon(ELEMENT& ship)
{
    return {ForwardShot(ship, {.offset = 24,
                               .speed = 120,
                               .inherited_velocity = kHalfOfIt,
                               .life = 20,
                               .hit_points = 4,
                               .damage = 6,
                               .blast_offset = 6,
                               .collision = cannon_collision})};
}

// Burns one crew member for energy, but never the last one and never with a full battery. When it
// declines, it takes the special key out of the status, so that later steps of the frame do not
// see it.
void zivizi_preprocess(ELEMENT& ship)
{
    const RACE_DESC& desc = DescOf(ship);
    if (!WantsSpecial(ship) || ship.hit_points == 1 ||
        desc.info.energy_level == desc.info.max_energy)
        return ship.parent->status.clear(kUseSpecial);
    PlayShipSound(ship, kSpecialSound);
    DeltaCrew(ship, -1);
    DeltaEnergy(ship, kEnergyPerCrew);
    ship.parent->special_counter = desc.characteristics.special_wait;
}

void zivizi_postprocess(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    // The counter equals the full wait only just after a shot, so the ship recoils once per shot
    // and not for as long as the key is held.
    if (owner.holds(kWeapon) && owner.weapon_counter == DescOf(ship).characteristics.weapon_wait) {
        owner.status.clear(kAtMaxSpeed);
        Knock(ship, owner.facing + kFacingAft);
    }
}

/// Turns to face the enemy without thrusting, and without a thought for where its guns point.
void StandAndAim(ELEMENT& ship, Concerns& concerns)
{
    CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    // A reference into the enemy's own descriptor. The flags are hidden only during the call to
    // the common routine and must be put back before returning, or others would read a ship that
    // cannot fire.
    ShipFlags& enemyFlags = DescOf(*enemy.object).info.ship_flags;
    const ShipFlags kept = enemyFlags;
    enemyFlags.clear(kFiringFlags);
    enemy.move_state = MOVE_PURSUE;
    // A wait of at least 1 keeps the engine out of the routine's plans, while a longer wait
    // already running is left alone.
    ship.thrust_wait = std::max<std::uint8_t>(ship.thrust_wait, 1);
    ship_intelligence(ship, concerns);
    enemyFlags = kept;
}

// While knocked beyond its top speed the ship lets itself be carried and adds no shot of its own.
// Otherwise it fires at a near enemy or at a weapon about to arrive.
void zivizi_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    const bool reeling = owner.status.has(kBeyondMaxSpeed);
    if (reeling)
        enemy.move_state = MOVE_ENTICE;
    if (!reeling && enemy.within(28))
        StandAndAim(ship, concerns);
    else
        ship_intelligence(ship, concerns);

    if (!reeling && (enemy.turns <= 12 || concerns[CONCERN_ENEMY_WEAPON].within(6)))
        owner.ship_input.set(kWeapon);
    const RACE_DESC& desc = DescOf(ship);
    const bool isDry = desc.info.energy_level < desc.characteristics.weapon_energy_cost;
    // Crew is burnt only when a shot is wanted and cannot be paid for. At 3 energy, below the cost
    // of 4, one crew member lifts the store to 19, enough for four shots.
    owner.ship_input.set(kUseSpecial,
                         owner.ship_input.has(kWeapon) && isDry && ship.hit_points > 1);
}

} // namespace

// Eight shots empty the battery, and with an `energy_wait` of 50 it refills so slowly that the
// furnace matters in a long fight.
RACE_DESC init_zivizi()
{
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 18,
                 .crew_level = 14,
                 .max_crew = 14,
                 .energy_level = 32,
                 .max_energy = 32},
        .fleet = {.strength = 254, .home = {9500, 2792}},
        .characteristics = {.max_thrust = 20,
                            .thrust_increment = 2,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 4,
                            .special_energy_cost = 16,
                            .energy_wait = 50,
                            .turn_wait = 4,
                            .thrust_wait = 1,
                            .weapon_wait = 10,
                            .special_wait = 30,
                            .ship_mass = 5},
        .weapon_range = 2400,
        .keys = StandardKeys("zivizi", {.ship = "mauler", .weapon = "cannon"}),
        .hooks = {.intelligence = zivizi_intelligence,
                  .preprocess = zivizi_preprocess,
                  .postprocess = zivizi_postprocess,
                  .init_weapon = initialize_cannon},
    };
}

} // namespace ovn
