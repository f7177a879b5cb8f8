/*
 * Steers the flagship during a flight. Before each move the autopilot has the first say, working
 * through the same status bits as the keys. If it declines, the player's keys count, and without
 * thrust or power the ship brakes. After the move the velocity is saved in GlobData, from which an
 * entering flagship takes it up again, and the fire or cancel key may open the menu.
 */
#include "game/adventure/hyperspace/helm.h"

#include "game/adventure/hyperspace.h"
#include "game/adventure/hyperspace/scenery.h"
#include "game/battle/starship.h"
#include "game/shell/input_state.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"

namespace ovn {
namespace {

constexpr int kMenuCooldown = 10;

bool HasPower()
{
    return GlobData.sis.fuel != 0 || InQuasispace();
}

/// Once the engines are ready, makes the flagship `steps` thrusts faster and sends it along `way`.
void ChangeSpeed(ELEMENT& flagship, int steps, POINT way)
{
    if (flagship.thrust_wait != 0)
        return;
    const Characteristics& engines = DescOf(flagship).characteristics;
    const int limit = engines.max_thrust * kVelocityScale;
    int speed = Length(GetCurrentVelocityComponents(flagship.velocity)) +
                steps * engines.thrust_increment * kVelocityScale;
    if (steps < 0)
        flagship.parent->status.clear(kAtMaxSpeed);
    speed = steps < 0 ? std::max(speed, 0) : std::min(speed, limit);
    // Only the direction of `way` matters: {3, 4} at speed 50 gives {30, 40}. Multiplying first
    // keeps the fractions, and the floor of 1 avoids dividing by zero for a ship at rest.
    SetVelocityComponents(flagship.velocity, way * speed / std::max(Length(way), 1));
    flagship.thrust_wait = engines.thrust_wait;
}

void Brake(ELEMENT& flagship)
{
    constexpr int kPrecision = 16;
    // Scaled up because Length gives whole numbers, which would distort the direction of a slow
    // ship.
    ChangeSpeed(flagship, -1, GetCurrentVelocityComponents(flagship.velocity) * kPrecision);
}

/// Presses the key that turns the flagship toward `course`. True when that turn is the last.
bool TurnToward(ELEMENT& flagship, int course)
{
    STARSHIP& ship = *flagship.parent;
    if (flagship.turn_wait != 0)
        return false;
    // Picks the shorter way round. From facing 2 to course 3 the difference of -1 wraps to the
    // highest facing, past aft, so the turn is to the right.
    const bool clockwise = NormalizeFacing(ship.facing - course) >= kFacingAft;
    ship.status.set(clockwise ? kTurnRight : kTurnLeft);
    if (!FacingWithin(ship.facing, course, 1))
        return false;
    // Drops the old drift, so that the thrust that follows starts along the new course.
    flagship.velocity = {};
    return true;
}

/// False when the autopilot is off, has been overruled, has arrived, or has overshot.
bool FlyAutopilot(ELEMENT& flagship)
{
    STARSHIP& ship = *flagship.parent;
    const POINT goal = GlobData.autopilot;
    const POINT here = FlagshipPosition();
    if (goal.x == kNowhere.x || goal.y == kNowhere.y || ship.holds(kTurning | kThrust) ||
        IsWithin(here, goal, {1, 1}))
        return false;

    // Universe y runs opposite to the y of facings and velocities, so its difference is taken the
    // other way round.
    const POINT way = {goal.x - here.x, here.y - goal.y};
    const int course = FacingOf(way);
    const bool underWay = ship.status.has(kAtMaxSpeed);
    // A ship at speed whose goal lies more than kFacingRight off its bow has flown past it.
    if (underWay && !FacingWithin(ship.facing, course, kFacingRight))
        return false;

    // The order matters: TurnToward presses a key, and is reached only by a ship that is neither
    // at speed nor on course.
    if ((underWay || ship.facing == course || TurnToward(flagship, course)) && HasPower()) {
        ship.status.set(kAtMaxSpeed);
        ChangeSpeed(flagship, 1, way);
    } else {
        Brake(flagship);
    }
    return true;
}

} // namespace

void sis_hyper_preprocess(ELEMENT& flagship)
{
    STARSHIP& ship = *flagship.parent;
    if (flagship.has(ELEM_ENTERING))
        flagship.velocity = GlobData.velocity;
    ++ship.weapon_counter; // The fire key opens the menu instead.
    if (FlyAutopilot(flagship))
        return;

    // Any refusal drops the goal for good, so one touch of a steering key ends the autopilot.
    GlobData.autopilot = kNowhere;
    if (!ship.holds(kThrust) || !HasPower()) {
        Brake(flagship);
        // Also covers a thrust key held with an empty tank.
        ship.status.clear(kThrust);
    }
}

void sis_hyper_postprocess(ELEMENT& flagship)
{
    STARSHIP& ship = *flagship.parent;
    GlobData.velocity = flagship.velocity;
    if (ship.special_counter != 0 || !(ship.holds(kWeapon) || Pulsed(MenuControl::Cancel)))
        return;
    HyperspaceMenu();
    // Otherwise a new goal chosen in the menu could pass for one already overshot, and be dropped.
    ship.status.clear(kAtMaxSpeed);
    ship.special_counter = kMenuCooldown;
}

} // namespace ovn
