// The Veroz ship: a rapid gun, and engines that push it backward and sideways too.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/space.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"

namespace ovn {
namespace {

// Pushes a ship aft or sideways without turning it, on top of its ordinary thrust. The preprocess
// hook reads the keys through Slides and ThrustDirection, leaves a fading trail and applies the
// extra push itself. The special has no action of its own: its key makes the turn keys choose a
// side engine, and its counter times the trail. The intelligence hook works through the same keys,
// holding special to strafe an enemy or to sidestep a shot.
constexpr std::array kTrailColors = {
    Rgb(255, 189, 0), Rgb(255, 165, 0), Rgb(255, 140, 0), Rgb(255, 115, 0), Rgb(255, 90, 0),
    Rgb(255, 66, 0),  Rgb(255, 41, 0),  Rgb(255, 16, 0),  Rgb(222, 0, 0),   Rgb(189, 0, 0),
    Rgb(156, 0, 0),   Rgb(123, 0, 0),   Rgb(90, 0, 0)};
constexpr int kTrailPause = 2;

Salvo initialize_gob(ELEMENT& ship)
{
    return {ForwardShot(ship, {.offset = 23,
                               .speed = 120,
                               .inherited_velocity = kHalfOfIt,
                               .life = 10,
                               .damage = 1,
                               .blast_offset = 2})};
}

bool Slides(const STARSHIP& owner)
{
    return owner.holds(kUseSpecial) && owner.holds(kTurning);
}

/// Relative to the facing; 0 when the keys ask for none of the extra engines.
int ThrustDirection(const STARSHIP& owner)
{
    if (!Slides(owner))
        return owner.holds(kReverse) ? kFacingAft : 0;
    // Left wins if both turn keys are held. With reverse held too, the side is averaged with aft
    // for a slanting push.
    const int side = owner.holds(kTurnLeft) ? kFacingLeft : kFacingRight;
    return owner.holds(kReverse) ? (side + kFacingAft) / 2 : side;
}

void veroz_preprocess(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    // In a slide the turn keys choose an engine, so the wait is kept off 0 to stop them from
    // turning the ship as well. This stands before the return below, so it also holds while thrust
    // has to wait.
    if (Slides(owner) && ship.turn_wait == 0)
        ship.turn_wait = 1;
    const int direction = ThrustDirection(owner);
    if (ship.thrust_wait != 0)
        return;

    // Plain thrust leaves a trail too, though its direction is 0 and no push is added for it here.
    // The special's counter is free to space out the puffs, since this ship never spends it on a
    // special.
    if ((direction != 0 || owner.holds(kThrust)) && owner.special_counter == 0) {
        const auto fade = [](ELEMENT& puff) { FadeThrough(puff, kTrailColors); };
        LeaveTrail(&owner, PointAt(ship.current.location), PointPrimitive(kTrailColors[0]), fade);
        owner.special_counter = kTrailPause;
    }
    if (direction != 0) {
        // The ship's usual thrust with another facing: the push goes aft or sideways while
        // owner.facing stays as it is.
        Thrust thrust = ThrustOf(owner);
        thrust.facing = NormalizeFacing(owner.facing + direction);
        ApplyThrust(ship, thrust);
    }
}

bool IsHeadOn(const ELEMENT& ship, const CONCERN_DESC& enemy)
{
    const int heading = FacingToAngle(ship.parent->facing);
    // The enemy must lie within a quarter circle of our heading, and must itself face within 8
    // angle units of the opposite way.
    return AngleWithin(ARCTAN(PlainWay(ship, *enemy.object)), heading, kQuarterCircle) &&
           AngleWithin(enemy.facing, heading + kHalfCircle, 8);
}

void veroz_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    const bool isReady = owner.special_counter == 0;
    const bool strafes = isReady && enemy.within(12) && IsHeadOn(ship, enemy);
    owner.ship_input.set(kUseSpecial, strafes);
    if (strafes)
        enemy.move_state = MOVE_PURSUE;
    ship_intelligence(ship, concerns);
    if (owner.ship_input.has(kUseSpecial))
        owner.ship_input.set(kThrust | kWeapon);

    const CONCERN_DESC& threat = concerns[CONCERN_ENEMY_WEAPON];
    if (isReady && threat.object && threat.move_state == MOVE_DODGE && ship.turn_wait == 0) {
        // A turn already under way keeps its side, so that the dodge does not waver from frame to
        // frame; otherwise the side is drawn at random.
        const ShipStatus side = owner.holds(kTurning) ? owner.status & kTurning
                                : RandomSign() < 0    ? kTurnLeft
                                                      : kTurnRight;
        owner.ship_input.replace(kTurning | kThrust | kUseSpecial, side | kUseSpecial);
    }
}

} // namespace

RACE_DESC init_veroz()
{
    // A shot covers 120 * 10 = 1200 units at its own speed, twice the weapon_range given here.
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 14,
                 .crew_level = 12,
                 .max_crew = 12,
                 .energy_level = 12,
                 .max_energy = 12},
        .fleet = {.strength = 60, .home = {7468, 9246}},
        .characteristics = {.max_thrust = 40,
                            .thrust_increment = 8,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 0,
                            .energy_wait = 5,
                            .turn_wait = 1,
                            .thrust_wait = 0,
                            .weapon_wait = 2,
                            .special_wait = 0,
                            .ship_mass = 4},
        .weapon_range = 600,
        .keys = StandardKeys("veroz", {.ship = "blade", .weapon = "glob"}),
        .hooks = {.intelligence = veroz_intelligence,
                  .preprocess = veroz_preprocess,
                  .init_weapon = initialize_gob},
    };
}

} // namespace ovn
