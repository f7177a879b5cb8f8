// The Kalvex ship: a heavy gun with three muzzles, fighters, and a turret that works by itself. The
// ship's `race_byte` counts the shots of a burst, and its `aux_counter` is the turret's reload.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/ships/habits.h"
#include "game/ships/kalvex_fighters.h"

namespace ovn {
namespace {

constexpr int kTurretSound = 2;
constexpr int kTurretShotFrame = 18;
constexpr int kTurretRange = 640;
constexpr int kTurretReload = 22;

struct Muzzle {
    int offset = 0; ///< Pixels ahead.
    int aside = 0;  ///< World units to the right.
};
// `race_byte` indexes this table, so a burst goes middle, left, middle, right. The middle is
// listed twice because it fires every other shot.
constexpr std::array<Muzzle, 4> kMuzzles = {{{34, 0}, {23, -48}, {34, 0}, {23, 48}}};

void fusion_collision(ELEMENT& shot, ELEMENT& other, const Contact& contact)
{
    if (other.parent != shot.parent)
        weapon_collision(shot, other, contact);
}

Salvo initialize_fusion(ELEMENT& ship)
{
    // Needs `race_byte` below 4. ChooseMuzzle sets it back to 0 once it reaches the end of the
    // table.
    const Muzzle muzzle = kMuzzles[ship.parent->race_byte];
    return {ForwardShot(ship, {.shift = Ahead(ship.parent->facing + kFacingRight, muzzle.aside),
                               .offset = muzzle.offset,
                               .speed = 80,
                               .inherited_velocity = kAllOfIt,
                               .life = 20,
                               .hit_points = 10,
                               .damage = 6,
                               .blast_offset = 8,
                               .collision = fusion_collision})};
}

/// A burst starts from the middle, and so does a last shot.
void ChooseMuzzle(const ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    const SHIP_INFO& info = DescOf(ship).info;
    // Steps on when the wait after a shot is down to 1. From 3 it goes to 4, past the table, and
    // starts over.
    if (owner.weapon_counter == 1)
        ++owner.race_byte;
    // At full energy no burst is under way. At 4 or less a shot, which costs 5, cannot be paid for
    // yet, so the next one begins in the middle.
    if (owner.race_byte >= kMuzzles.size() || info.energy_level == info.max_energy ||
        info.energy_level <= 4)
        owner.race_byte = 0;
}

void turret_missile_preprocess(ELEMENT& shot)
{
    const ELEMENT* target = shot.target;
    if (!target || target->hit_points == 0)
        return;
    const int speed = Length(GetCurrentVelocityComponents(shot.velocity)) / kVelocityScale;
    const POINT way = PlainWayBefore(shot, *target);
    // Both limits of 1 matter: a shot at rest must not divide by zero. 400 units at speed 80 give
    // 5 frames.
    const int frames = std::max(Length(ShortestWay(way)) / std::max(speed, 1), 1);
    // Leads by half of what the target will cover in that time: at 20 a frame for 5 frames, the
    // aim is 50 ahead of it.
    const int aim = FacingOf(way + DisplacementAfter(target->velocity, frames) / 2);
    const int turn = target->isHidden() ? 0 : StepToward(aim - shot.travelFacing());
    SetVelocityVector(shot.velocity, speed, shot.travelFacing() + turn);
    shot.flags.set(ELEM_REDRAW);
}

void turret_missile_collision(ELEMENT& shot, ELEMENT& other, const Contact& contact)
{
    if (other.parent == shot.parent)
        return;
    PlainWeaponCollision(shot, other, contact);
    shot.flags.set(ELEM_HIT);
}

/// The weakest of the small things in range, and of equals the nearest; a ship only for want of
/// one.
ELEMENT* ChooseTurretTarget(const ELEMENT& timer, const ELEMENT& ship)
{
    ELEMENT* choice = nullptr;
    // Things other than ships need 3 hit points or fewer to be chosen at all.
    int fewestHitPoints = 3;
    int nearest = kTurretRange + 1;
    // Goes from the timer back to the head of the list, so what stands after the timer is not
    // considered.
    for (ELEMENT* other = timer.pred; other; other = other->pred) {
        const POINT way = PlainWay(ship, *other);
        if (!IsHostileTo(ship, *other) || LengthSquared(way) > kTurretRange * kTurretRange)
            continue;
        const bool isAsGood = other->hit_points == fewestHitPoints || (other->isShip() && !choice);
        if (other->hit_points < fewestHitPoints || (isAsGood && Length(way) < nearest)) {
            choice = other;
            // A chosen ship with 20 crew leaves this at 3. A rock of 2 hit points then displaces
            // it from anywhere in range, one of 3 only if it is nearer.
            fewestHitPoints = std::min<int>(fewestHitPoints, other->hit_points);
            nearest = Length(way);
        }
    }
    return choice;
}

void initialize_turret(ELEMENT& timer)
{
    STARSHIP& owner = *timer.parent;
    ELEMENT& ship = *owner.ship_element;
    ELEMENT* target = ChooseTurretTarget(timer, ship);
    // The target is looked for first, so no energy is spent when there is none. Either failure
    // leaves `aux_counter` at 0, and kalvex_postprocess can start another timer.
    if (!target || !DeltaEnergy(ship, -1))
        return;
    ELEMENT* shot =
        Launch(initialize_missile(ship, {.shift = Ahead(owner.facing, -3),
                                         .facing = FacingOf(ShortestWay(PlainWay(ship, *target))),
                                         .offset = 7,
                                         .speed = 80,
                                         .inherited_velocity = kAllOfIt,
                                         .life = 10,
                                         .damage = 1,
                                         .blast_offset = 4,
                                         .image_set = &DescOf(ship).special_images,
                                         .image_index = kTurretShotFrame,
                                         .preprocess = turret_missile_preprocess,
                                         .collision = turret_missile_collision}));
    if (shot)
        shot->target = target;
    // The timer is gone before the frame's sounds are played, so this has no place.
    PlayShipSound(ship, kTurretSound, &timer);
    owner.aux_counter = kTurretReload;
}

void kalvex_postprocess(ELEMENT& ship)
{
    ChooseMuzzle(ship);
    // A fighter takes a crew member with it, so the last one aboard has to stay.
    if (ship.hit_points > 1 && UseSpecial(ship)) {
        LaunchFighters(ship);
        PlayShipSound(ship, kSpecialSound);
    }
    if (ship.parent->aux_counter == 0 && DescOf(ship).info.energy_level != 0)
        StartTimer(ship, initialize_turret);
}

bool IsWorthShootingDown(const CONCERN_DESC& threat, const CONCERN_DESC& enemy)
{
    const ELEMENT& object = *threat.object;
    if (object.has(ELEM_CREW_POD) && threat.turns > 8)
        return false;
    // Untimed things qualify at once. A timed one needs a mass of 4 or more, must be exactly 2
    // turns off, and the enemy ship more than 16.
    return !object.has(ELEM_TIMED) || (object.mass > 3 && threat.turns == 2 && enemy.turns > 16);
}

bool WantsMoreFighters(const ELEMENT& ship, const CONCERN_DESC& enemy, int fighters)
{
    const SHIP_INFO& info = DescOf(ship).info;
    const RACE_DESC& prey = DescOf(*enemy.object);
    // 42 / 4 is 10, so with 10 crew or fewer nobody else is sent out.
    if (ship.hit_points <= info.max_crew / 4 || prey.info.ship_flags.has(SF_SATELLITE_GUARD))
        return false;

    const bool isLowOnEnergy = info.energy_level < info.max_energy / 2;
    const bool isElusive = prey.maneuverability > kSlowShip ||
                           enemy.object->parent->status.has(kMotionFlags | kDittyDue);
    // Twelve are enough against anyone, six against an elusive enemy or on less than 21 energy.
    const bool hasEnough = fighters > 11 || (fighters > 5 && (isElusive || isLowOnEnergy));
    // Reads the steering that ship_intelligence has just chosen, so it must be asked after that
    // call. An enemy this close overrides `hasEnough`, unless energy is low.
    const bool isOutflanked = enemy.turns <= 12 && ship.parent->ship_input.has(kTurning);
    return !hasEnough || (isOutflanked && !isLowOnEnergy);
}

void kalvex_intelligence(ELEMENT& ship, Concerns& concerns)
{
    CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    CONCERN_DESC& threat = concerns[CONCERN_ENEMY_WEAPON];
    enemy.move_state = MOVE_PURSUE;
    if (IsKeptAtBay(threat) && IsWorthShootingDown(threat, enemy))
        threat.move_state = MOVE_PURSUE;
    // The move states have to be settled before this call, which acts on them.
    ship_intelligence(ship, concerns);

    STARSHIP& owner = *ship.parent;
    // Taken on every run, even when the special is not ready: the fighters add themselves up each
    // frame, and the count would otherwise pile up.
    const int fighters = TakeFighterCount(ship);
    owner.ship_input.set(kUseSpecial, owner.special_counter == 0 && enemy.object &&
                                          WantsMoreFighters(ship, enemy, fighters));
}

} // namespace

RACE_DESC init_kalvex()
{
    // A full 42 energy covers eight shots at 5 or five launches at 8. The range of 1600 is the
    // shot's 80 a frame over its life of 20.
    return {
        .info = {.ship_flags = SF_HOMING_SPECIAL | SF_FIRES_FORE,
                 .ship_cost = 30,
                 .crew_level = 42,
                 .max_crew = 42,
                 .energy_level = 42,
                 .max_energy = 42},
        .fleet = {.strength = 484, .home = {5750, 6000}},
        .characteristics = {.max_thrust = 30,
                            .thrust_increment = 6,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 5,
                            .special_energy_cost = 8,
                            .energy_wait = 4,
                            .turn_wait = 4,
                            .thrust_wait = 6,
                            .weapon_wait = 6,
                            .special_wait = 9,
                            .ship_mass = 9},
        .weapon_range = 1600,
        .keys = StandardKeys("kalvex",
                             {.ship = "dreadnought", .weapon = "fusion", .special = "special"}),
        .hooks = {.intelligence = kalvex_intelligence,
                  .postprocess = kalvex_postprocess,
                  .init_weapon = initialize_fusion},
    };
}

} // namespace ovn
