// The Zedere ship: a spray of flak ahead, and homing torpedoes for whoever gives chase.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/ships/habits.h"

namespace ovn {
namespace {

// Sprays three pieces of slowing flak ahead, drops homing torpedoes astern, and decides for the
// computer pilot when a pursuer deserves one. The descriptor built at the end hands the battle
// code its figures and hooks: the weapon hook builds the flak, the postprocess hook launches the
// torpedo, and the intelligence hook only sets keys. Once launched, a projectile steers itself
// through its own preprocess function, with its `turn_wait` as the pause between steps.
constexpr int kFlakSpread = 12;
constexpr int kFlakBraking = 12;
constexpr int kTorpedoSpeed = 40;

void flak_preprocess(ELEMENT& flak)
{
    if (!EveryPause(flak.turn_wait, 1))
        return;
    // A negative length along the travel angle points against the motion, so the same expression
    // brakes in whatever direction the flak flies.
    DeltaVelocityComponents(flak.velocity,
                            Polar(flak.velocity.travel_angle, -kFlakBraking * kVelocityScale));
    flak.flags.set(ELEM_REDRAW);
}

// Fires the middle piece first, then one on each side. A piece that could not be made still goes
// into the salvo as null, and the loop carries on with the rest.
Salvo initialize_flak(ELEMENT& ship)
{
    Salvo salvo;
    for (const int side : {0, 1, -1}) {
        // The shift runs along the ship's right: 0, then 12, then -12, which is 12 to the left.
        const POINT aside = Ahead(ship.parent->facing + kFacingRight, kFlakSpread * side);
        ELEMENT* flak = ForwardShot(ship, {.shift = aside,
                                           .offset = 16,
                                           .speed = 112,
                                           .life = 10,
                                           .damage = 1,
                                           .blast_offset = 1,
                                           .turn_wait = 1,
                                           .preprocess = flak_preprocess});
        salvo.add(flak);
        if (!flak)
            continue;
        // The outer pieces are turned outward by one step of angle. Turning means rebuilding the
        // velocity from angle and length, so the length is measured first to keep the speed.
        if (side != 0) {
            const int speed = Length(GetCurrentVelocityComponents(flak->velocity));
            SetVelocityComponents(flak->velocity, Polar(flak->velocity.travel_angle + side, speed));
        }
        // This must follow the turn. Otherwise the measured speed and angle would include the
        // ship's own motion, and the spread would change with it.
        InheritVelocity(*flak, ship, kAllOfIt);
    }
    return salvo;
}

// Turns the torpedo by at most one facing per step, toward the target it has or toward one that
// SteerTowardEnemy finds. With neither, it keeps its course and frame.
void butt_missile_preprocess(ELEMENT& torpedo)
{
    if (!EveryPause(torpedo.turn_wait, 1))
        return;
    // The picture doubles as the heading. This holds because the launch sets `image_index` to the
    // facing and each steering step below shows the matching frame.
    int facing = GetFrameIndex(torpedo.next.image);
    if (const ELEMENT* target = torpedo.target) {
        // A hidden target is kept but not followed: the torpedo flies straight on and looks for no
        // other.
        if (!target->isHidden())
            facing += StepToward(FacingOf(ShortestWay(PlainWayBefore(torpedo, *target))) - facing);
    } else if (!SteerTowardEnemy(torpedo, facing)) {
        return;
    }
    // The step may carry the facing past either end of its range, so it is wrapped before it
    // serves as a frame number.
    ShowFrame(torpedo, NormalizeFacing(facing));
    SetVelocityVector(torpedo.velocity, kTorpedoSpeed, facing);
}

void zedere_postprocess(ELEMENT& ship)
{
    if (!UseSpecial(ship))
        return;
    // Wrapped here because it is used twice, as the direction of flight and as an image index.
    const int aft = NormalizeFacing(ship.parent->facing + kFacingAft);
    ELEMENT* torpedo = Launch(initialize_missile(ship, {.facing = aft,
                                                        .offset = 20,
                                                        .speed = kTorpedoSpeed,
                                                        .life = 24,
                                                        .damage = 2,
                                                        .blast_offset = 4,
                                                        .image_set = &DescOf(ship).special_images,
                                                        .image_index = aft,
                                                        .flags = {},
                                                        .preprocess = butt_missile_preprocess}));
    if (torpedo)
        PlayShipSound(*torpedo, kSpecialSound);
}

// Tells whether the enemy sits behind the ship and is either close or closing in. It reads
// `enemy.object` at once, so the caller tests the range first.
bool IsOnOurTail(const ELEMENT& ship, const CONCERN_DESC& enemy)
{
    const int bearing = FacingOf(PlainWayBefore(ship, *enemy.object));
    const bool isBehind = FacingWithin(bearing, ship.parent->facing + kFacingAft, 4);
    // The enemy approaches when the reverse of its travel points along the bearing. If it is dead
    // astern and flies the way the ship faces, the two are equal.
    const bool approaches = FacingWithin(bearing, enemy.object->travelFacing() + kFacingAft, 4);
    return isBehind && (enemy.turns <= 8 || approaches) && CanOutrunShip(ship, bearing, 4);
}

void zedere_intelligence(ELEMENT& ship, Concerns& concerns)
{
    ship_intelligence(ship, concerns);
    STARSHIP& owner = *ship.parent;
    const CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    // Set after the common routine, so this answer replaces whatever that routine chose for the
    // special key.
    owner.ship_input.set(kUseSpecial, owner.special_counter == 0 && enemy.within(24) &&
                                          IsOnOurTail(ship, enemy));
}

} // namespace

// Flak and torpedoes draw on the same store: a full 10 pays for three launches at 3 each and
// leaves 1.
RACE_DESC init_zedere()
{
    return {
        .info = {.ship_flags = SF_HOMING_SPECIAL | SF_FIRES_FORE | SF_FIRES_AFT | SF_DANGER_BEHIND,
                 .ship_cost = 16,
                 .crew_level = 30,
                 .max_crew = 30,
                 .energy_level = 10,
                 .max_energy = 10},
        .fleet = {.strength = 180, .home = {2549, 3600}},
        .characteristics = {.max_thrust = 48,
                            .thrust_increment = 12,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 3,
                            .special_energy_cost = 3,
                            .energy_wait = 10,
                            .turn_wait = 1,
                            .thrust_wait = 1,
                            .weapon_wait = 5,
                            .special_wait = 7,
                            .ship_mass = 5},
        .weapon_range = 800,
        .keys = StandardKeys("zedere", {.ship = "eluder", .weapon = "missile", .special = "butt"}),
        .hooks = {.intelligence = zedere_intelligence,
                  .postprocess = zedere_postprocess,
                  .init_weapon = initialize_flak},
    };
}

} // namespace ovn
