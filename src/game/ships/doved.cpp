// The Doved ship: a short cone that destroys whatever it touches, and a spring backward.

#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/ships/habits.h"

namespace ovn {
namespace {

constexpr int kJumpSpeed = 120;

// Frames of jumping for one unit of energy.
constexpr int kJumpPace = 2;
constexpr int kJumpPaceUnderThrust = 5;

/// With this as its weapon's range, the computer turns its back on the enemy, ready to jump.
constexpr int kJumpingRange = 32000;
constexpr int kFarAway = UINT8_MAX;

// Kept in the ship's descriptor, so it carries over from one shot or decision to the next.
struct Doved {
    FRAME hull = nullptr; ///< As it was at the last shot.
    FRAME cone = nullptr;
    int jumpDistance = kFarAway; ///< To the enemy, at the computer's last jump.
};

void cone_preprocess(ELEMENT& cone)
{
    FRAME& picture = DescOf(cone).state<Doved>().cone;
    // The pictures are stored by facing, so a step of kFacingCount shows the next stage of the
    // cone in the same direction. The result is remembered for the next shot to start from.
    picture = SetRelFrameIndex(picture, kFacingCount);
    // Puts back the flag that initialize_cone cleared before setting the element up.
    cone.flags.set(ELEM_ENTERING);
}

/// It burns on through its target, without a blast.
void cone_collision(ELEMENT& cone, ELEMENT& other, const Contact& contact)
{
    // With a blast the cone has done its damage and would vanish; erasing the one and clearing the
    // flag of the other lets it stay.
    if (ELEMENT* blast = weapon_collision(cone, other, contact)) {
        EraseElement(*blast);
        cone.flags.clear(ELEM_VANISHING);
    }
}

Salvo initialize_cone(ELEMENT& ship)
{
    RACE_DESC& desc = DescOf(ship);
    Doved& doved = desc.state<Doved>();
    // A changed hull picture means that the ship has turned, and the cone starts again with the
    // first stage of the new facing. Otherwise it goes on where the last shot stopped. The hull is
    // null before the first shot, so the cone picture is set by then.
    if (std::exchange(doved.hull, ship.next.image) != ship.next.image)
        doved.cone = desc.special_images[ship.parent->facing];
    ELEMENT* cone = initialize_missile(ship, {.facing = ship.parent->facing,
                                              .life = 1,
                                              .hit_points = 100,
                                              .damage = 1,
                                              .image_set = &desc.special_images,
                                              .image_index = GetFrameIndex(doved.cone),
                                              .preprocess = cone_preprocess,
                                              .collision = cone_collision});
    if (cone) {
        // Each shot is a new element of one frame, and what looks like a steady cone is a row of
        // them.
        cone->flags.clear(ELEM_ENTERING);
        SetUpElement(*cone);
    }
    return {cone};
}

void doved_preprocess(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    if (ship.thrust_wait != 0 || !owner.holds(kUseSpecial) || DescOf(ship).info.energy_level == 0)
        return;
    // A unit is paid only when the frames bought by the last one are used up: 2 of them, or 5 if
    // the ship is also thrusting.
    if (owner.aux_counter == 0) {
        DeltaEnergy(ship, -1);
        owner.aux_counter = owner.holds(kThrust) ? kJumpPaceUnderThrust : kJumpPace;
    }
    // Points opposite to the ship's facing, which does not change.
    DeltaVelocityComponents(ship.velocity,
                            Ahead(owner.facing + kFacingAft, kJumpSpeed * kVelocityScale));
    // The flags described the speed before the jump and no longer hold.
    owner.status.clear(kSpeedFlags);
    PlayShipSound(ship, kSpecialSound);
    owner.special_counter = 2; // Still running when this frame ends.
}

void doved_postprocess(ELEMENT& ship)
{
    // The counter is set only in a frame with a jump. Stopping the ship there keeps successive
    // jumps from adding up, and also costs it any drift it had before.
    if (std::exchange(ship.parent->special_counter, 0) != 0)
        ship.velocity = {};
}

bool WantsToJumpAt(const ELEMENT& ship, const ELEMENT& enemy, int distance, bool isBehind)
{
    // How far the battery can carry the ship: a full one gives 24 * 120 / 64 = 45, a single unit
    // only 1.
    if (distance >= DescOf(ship).info.energy_level * kJumpSpeed / 64)
        return false;
    // A jump under way goes on without meeting the conditions below, which are for starting one.
    if (isBehind || ship.parent->old_status.has(kUseSpecial))
        return true;
    return distance > 6 &&
           (DescOf(enemy).maneuverability <= kSlowShip || (distance >= 16 && distance <= 24));
}

/// Jumps toward the enemy until that no longer brings it closer.
void SteerJump(const ELEMENT& ship, int distance, bool isBehind)
{
    STARSHIP& owner = *ship.parent;
    // A reference into the ship's state, so the distance noted here is there to compare with in
    // the next frame.
    int& lastDistance = DescOf(ship).state<Doved>().jumpDistance;
    const bool isJumping = owner.old_status.has(kUseSpecial);
    const bool isFree = ship.turn_wait == 0 && !owner.old_status.has(kTurning);
    owner.ship_input.clear(kThrust);

    // The last jump led away from the enemy, so the ship has passed it: stop jumping and turning,
    // and thrust instead. An equal distance still counts as progress.
    if (isJumping && distance > lastDistance) {
        owner.ship_input.replace(kTurning | kUseSpecial | kThrust, kThrust);
    } else if (isJumping || (isBehind && (isFree || distance < 16))) {
        owner.ship_input.set(kUseSpecial);
        lastDistance = distance;
        // So close, a random turn swings the cone round to the enemy, which the ship has been
        // approaching tail first.
        if (isFree && distance <= 8)
            owner.ship_input.set(RandomSign() > 0 ? kTurnLeft : kTurnRight);
    }
}

void doved_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    RACE_DESC& desc = DescOf(ship);
    CONCERN_DESC& threat = concerns[CONCERN_ENEMY_WEAPON];
    // Drops a threat that is held off and not yet near, or any held-off one during a jump, so that
    // dodging does not break up the attack.
    if (IsKeptAtBay(threat) && (threat.turns > 3 || owner.old_status.has(kUseSpecial)))
        threat.object = nullptr;
    DodgeOrAttack(threat);

    const CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    // Capped at 255 to stay comparable with kFarAway, the value that stands for no jump yet.
    const int distance = std::min(enemy.turns, kFarAway);
    const bool mayJump =
        enemy.object && owner.special_counter == 0 && !concerns[CONCERN_GRAVITY_MASS].object;
    // mayJump is tested first because it guarantees that there is an enemy to look at.
    const bool isBehind = mayJump && AngleWithin(ARCTAN(PlainWay(ship, *enemy.object)),
                                                 FacingToAngle(owner.facing + kFacingAft), 10);
    const bool jumps = mayJump && WantsToJumpAt(ship, *enemy.object, distance, isBehind);
    // Must be set before ship_intelligence, which steers by it. It replaces the 16000 from
    // init_doved from the first decision on.
    desc.weapon_range = jumps ? kJumpingRange : kCloseRange;
    ship_intelligence(ship, concerns);

    // SteerJump overrides some of the input that ship_intelligence chose, so it comes after it.
    if (jumps)
        SteerJump(ship, distance, isBehind);
    else
        owner.ship_input.clear(kUseSpecial);
    // The cone costs no energy, so it is used freely whenever the enemy is near and not behind.
    if (!isBehind && distance < 16)
        owner.ship_input.set(kWeapon);
    // Forgets the old distance, so the next series of jumps is not measured against this one.
    if (!owner.ship_input.has(kUseSpecial))
        desc.state<Doved>().jumpDistance = kFarAway;
}

} // namespace

RACE_DESC init_doved()
{
    ShipKeys keys = StandardKeys("doved", {.ship = "drone", .special = "cone"});
    keys.weapon = {"ship.doved.graphics.spritz"};
    // Energy returns 24 at a time, which fills the battery from empty in one go after a long wait.
    // As the weapon is free, all of it goes into jumping.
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
        .hooks = {.intelligence = doved_intelligence,
                  .preprocess = doved_preprocess,
                  .postprocess = doved_postprocess,
                  .init_weapon = initialize_cone},
    };
}

} // namespace ovn
