// How the computer flies toward, around and away from things.

#include "game/battle/neutral_objects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/battle/weapons.h"

namespace ovn {
namespace {

constexpr int kEighthCircle = kAngleCount / 8;
constexpr int kSidestep = 12;

/// A chase is only rethought from this many turns away.
constexpr int kLongChase = 24;

/// How near, in world units, a ship that keeps its distance lets its enemy come.
constexpr int kTooClose = 400;

/// Where a ship and an object of concern will be, in as many frames as the concern has turns.
struct Forecast {
    POINT ownWay;
    POINT theirWay;
    int toward = 0;
    int away = 0;

    [[nodiscard]] bool theyMove() const { return theirWay != POINT{}; }
};

Forecast LookAhead(ELEMENT& ship, const CONCERN_DESC& concern)
{
    const ELEMENT& object = *concern.object;
    const POINT ownWay = DisplacementAfter(ship.velocity, concern.turns);
    const POINT theirWay = DisplacementAfter(object.velocity, concern.turns);
    ship.next.location = ship.current.location + ownWay;
    const int toward = ARCTAN(ShortestWay(object.current.location + theirWay - ship.next.location));
    return {ownWay, theirWay, toward, NormalizeAngle(toward + kHalfCircle)};
}

int HeadingOf(const ELEMENT& ship)
{
    return FacingToAngle(ship.parent->facing);
}

void TurnIfFree(ELEMENT& ship, int angle)
{
    if (ship.turn_wait == 0)
        TurnShip(ship, angle);
}

void ThrustIfFree(ELEMENT& ship, int angle)
{
    if (ship.thrust_wait == 0)
        ThrustShip(ship, angle);
}

void Steer(ELEMENT& ship, int angle)
{
    TurnIfFree(ship, angle);
    ThrustIfFree(ship, angle);
}

/// How an enemy's guns stand to the ship.
struct LineOfFire {
    int angle = 0;       ///< Of the gun that threatens, or else of the last one.
    bool luring = false; ///< The ship is in front of it, and the enemy is backing off.
};

LineOfFire FindLineOfFire(const CONCERN_DESC& enemy, const Forecast& forecast, int retreatSpread)
{
    LineOfFire line{enemy.facing};
    for (int quarter = 0; quarter < std::ssize(kFiringDirections) && !line.luring; ++quarter) {
        if (!DescOf(*enemy.object).info.ship_flags.has(kFiringDirections[quarter]))
            continue;
        line.angle = enemy.facing + quarter * kQuarterCircle;
        line.luring = forecast.theyMove() &&
                      AngleWithin(forecast.away, line.angle, kEighthCircle) &&
                      AngleWithin(enemy.object->velocity.travel_angle, line.angle + kHalfCircle,
                                  retreatSpread);
    }
    return line;
}

/// Whether chasing a ship is hopeless or a trap, so that it is better met the other way round.
bool ShouldBreakOff(const ELEMENT& ship, const CONCERN_DESC& concern, const Forecast& forecast)
{
    const ELEMENT& enemy = *concern.object;
    const RACE_DESC& own = DescOf(ship);
    const RACE_DESC& theirs = DescOf(enemy);
    const bool far = concern.turns >= kLongChase;

    const bool fastGunner = own.maneuverability >= kFastShip && own.weapon_range > kCloseRange;
    const bool easyToCatch =
        theirs.characteristics.max_thrust <= 2 * own.characteristics.max_thrust / 3 &&
        !enemy.parent->status.has(kBeyondMaxSpeed);
    if (!fastGunner && (!far || easyToCatch))
        return false;
    if (own.maneuverability >= kMediumShip && FindLineOfFire(concern, forecast, kSidestep).luring)
        return true;

    const int course = enemy.velocity.travel_angle;
    if (!forecast.theyMove() || !far || !AngleWithin(forecast.toward, course, kEighthCircle))
        return false;
    const bool trailing = AngleWithin(course, ship.velocity.travel_angle, kEighthCircle) &&
                          ((ship.parent->status & kSpeedFlags) == kAtMaxSpeed ||
                           theirs.info.ship_flags.has(SF_DANGER_BEHIND));
    return trailing || AngleWithin(forecast.away, HeadingOf(ship), kEighthCircle);
}

/// Out of a shot's path, to the side that the ship is on already, or else faces.
int DodgeAngle(const ELEMENT& ship, int path, const Forecast& forecast)
{
    const int bearing = NormalizeAngle(forecast.away - path);
    const bool inPath = NormalizeAngle(bearing + 2) < 4;
    if (!inPath)
        return path + (bearing <= kHalfCircle ? kSidestep : -kSidestep);
    const int heading = NormalizeAngle(HeadingOf(ship) - path);
    if (heading % kHalfCircle == 0)
        return path + kSidestep * RandomSign();
    return path + (heading < kHalfCircle ? kSidestep : -kSidestep);
}

/// A ship with inertia does not flee a planet, but uses it: it thrusts only with the planet abeam.
void SwingRoundPlanet(ELEMENT& ship, const Forecast& forecast)
{
    const bool mayThrust = ship.thrust_wait == 0 && DescOf(ship).characteristics.inertialess();
    const auto steer = [&](int angle) {
        TurnIfFree(ship, angle);
        if (mayThrust)
            ThrustShip(ship, angle);
    };

    const int planet = AngleToFacing(forecast.toward);
    const int drift = ARCTAN(forecast.ownWay - forecast.theirWay);
    const auto planetWithin = [&](int facings) {
        return FacingWithin(planet, ship.parent->facing, facings);
    };
    if (!planetWithin(kFacingRight))
        return steer(forecast.toward);
    if (planetWithin(0) && AngleToFacing(drift) != planet)
        return steer(drift);
    if (planetWithin(mayThrust ? 3 : 2))
        return steer(forecast.away);
    Steer(ship, AngleWithin(HeadingOf(ship), drift, kQuarterCircle) ? HeadingOf(ship) : drift);
}

/// `lineOfFire` is where the object shoots or travels.
void KeepAtRange(ELEMENT& ship, const ELEMENT& object, const Forecast& forecast, int lineOfFire)
{
    const RACE_DESC& desc = DescOf(ship);
    const bool atSpeed = ship.parent->status.has(kSpeedFlags);
    if (!atSpeed && PlotIntercept(ship, object, 40, kTooClose) != 0) {
        const bool runs = !AngleWithin(forecast.away, lineOfFire, kEighthCircle) ||
                          AngleWithin(forecast.toward, HeadingOf(ship), kEighthCircle);
        return Steer(ship, runs ? forecast.away : HeadingOf(ship));
    }

    const int inRange = PlotIntercept(ship, object, 10, desc.weapon_range - desc.weapon_range / 4);
    const bool inertialess = desc.characteristics.inertialess();
    if (inRange == 0 || (inRange != 1 && inertialess))
        return Steer(ship, forecast.toward);

    // Coasting clear of it, the ship is free to bring its guns round.
    constexpr int kCourseSpread = 10;
    const int course = ARCTAN(forecast.ownWay);
    if (!inertialess && atSpeed &&
        (AngleWithin(forecast.away, course, kCourseSpread) ||
         PlotIntercept(ship, object, 30, kTooClose) == 0))
        return TurnIfFree(ship, forecast.toward);

    TurnIfFree(ship, forecast.away);
    const bool closing = AngleWithin(forecast.toward, course, kCourseSpread);
    ThrustIfFree(ship, closing ? HeadingOf(ship) : forecast.away);
}

void EnticeShip(ELEMENT& ship, const CONCERN_DESC& enemy, const Forecast& forecast)
{
    const RACE_DESC& own = DescOf(ship);
    const LineOfFire line = FindLineOfFire(enemy, forecast, kEighthCircle);
    if (line.luring && own.weapon_range < kLongRange) {
        if (enemy.turns <= 32)
            return Steer(ship, forecast.away);
    } else if (enemy.turns <= 8 &&
               own.characteristics.max_thrust <= DescOf(*enemy.object).characteristics.max_thrust) {
        // It is too late to run.
        return Steer(ship, forecast.toward);
    }
    KeepAtRange(ship, *enemy.object, forecast, line.angle);
}

bool ThrustHelps(const ELEMENT& ship, int facing)
{
    const STARSHIP& owner = *ship.parent;
    if (facing == ship.travelFacing() && owner.status.has(kSpeedFlags) &&
        !owner.status.has(kInGravityWell))
        return false;
    return FacingWithin(facing, owner.facing, owner.status.has(kBeyondMaxSpeed) ? kFacingRight : 0);
}

} // namespace

void Pursue(ELEMENT& ship, const CONCERN_DESC& concern)
{
    const ELEMENT& object = *concern.object;
    const Forecast forecast = LookAhead(ship, concern);
    const bool breaksOff =
        object.isShip() && object.mass <= kMaxShipMass && ShouldBreakOff(ship, concern, forecast);
    const int angle = breaksOff ? forecast.away : forecast.toward;

    // Anything else is only faced, to be shot at.
    TurnIfFree(ship, angle);
    if (object.isShip() || object.side == ship.side || IsDriftingCrew(object))
        ThrustIfFree(ship, angle);
}

void Entice(ELEMENT& ship, const CONCERN_DESC& concern)
{
    const ELEMENT& object = *concern.object;
    const Forecast forecast = LookAhead(ship, concern);
    if (concern.move_state == MOVE_DODGE)
        Steer(ship, DodgeAngle(ship, concern.facing, forecast));
    else if (object.isPlanet())
        SwingRoundPlanet(ship, forecast);
    else if (object.isShip())
        EnticeShip(ship, concern, forecast);
    else
        KeepAtRange(ship, object, forecast, concern.facing);
}

bool TurnShip(ELEMENT& ship, int angle)
{
    STARSHIP& owner = *ship.parent;
    const int step = -StepToward(owner.facing - AngleToFacing(angle));
    if (step == 0)
        return false;
    owner.ship_input.set(step < 0 ? kTurnLeft : kTurnRight);
    owner.facing = NormalizeFacing(owner.facing + step);
    ship.next.image = SetRelFrameIndex(ship.current.image, step);
    return true;
}

bool ThrustShip(ELEMENT& ship, int angle)
{
    STARSHIP& owner = *ship.parent;
    if (!owner.ship_input.has(kThrust) && !ThrustHelps(ship, AngleToFacing(angle)))
        return false;
    inertial_thrust(ship.velocity, ThrustOf(owner));
    owner.ship_input.set(kThrust);
    return true;
}

} // namespace ovn
