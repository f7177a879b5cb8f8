/*
 * Handles bounces, gravity wells and random placement in battle. collide settles the directions
 * and the impulse from both velocities first, then calls Push once for each element to split that
 * impulse by mass. Gravity is applied from the massive side only, while a light element merely
 * asks whether it stands in a well. Placement joins that question with a picture overlap test and
 * retries until both are clear.
 */
#include "game/battle/physics.h"

#include "game/battle/ship.h"
#include "game/shell/options.h"

#include <cstdlib>

namespace ovn {
namespace {

/// In velocity units. Anything slower would not come free.
constexpr int kLeastBounce = 127;

/// How far from its travel angle something that stays jammed is pushed.
constexpr int kUnjamTurn = 24;

void Push(ELEMENT& element, const ELEMENT& other, int angle, int impulse)
{
    if (element.mass >= kImmovableMass)
        return;
    if (element.isShip()) {
        // Old speed flags would let inertial_thrust return early although the velocity has
        // changed.
        element.parent->status.clear(kSpeedFlags);
        if (!element.has(ELEM_JAMMED))
            Stun(element);
    }
    // The share depends on the other's mass: with an impulse of 900 and masses 6 and 3, the
    // heavier gets 300 and the lighter 600. The floor of 1 keeps two massless elements from
    // dividing by zero.
    const int share = impulse * other.mass / std::max(element.mass + other.mass, 1);
    DeltaVelocityComponents(element.velocity, Polar(angle, share));

    const POINT velocity = GetCurrentVelocityComponents(element.velocity);
    if (std::abs(velocity.x) + std::abs(velocity.y) <= kLeastBounce)
        SetVelocityComponents(element.velocity, Polar(angle, kLeastBounce));
}

bool HasMoved(const ELEMENT& element)
{
    return element.next.location != element.current.location;
}

/// A fleeing ship is made immovable, but a DAZ may still arrive close to it.
bool IsMassiveFor(const ELEMENT& body, const ELEMENT& asker)
{
    const bool fleeing = body.isShip() && body.parent->retreating && body.parent->hasCrew();
    if (fleeing && opt_retreat != kRetreatNever && BelongsTo(asker, Species::Daz))
        return false;
    return body.mass >= kImmovableMass;
}

void Pull(ELEMENT& body, POINT toSource)
{
    // The pull adds the same speed, one world unit a frame, whatever the distance or mass.
    DeltaVelocityComponents(body.velocity, Polar(ARCTAN(toSource), kVelocityScale));
    if (body.isShip()) {
        body.parent->status.set(kInGravityWell);
        body.parent->status.clear(kAtMaxSpeed);
    }
}

INTERSECT_CONTROL Standing(const ELEMENT& element)
{
    const POINT place = WorldToPixels(element.current.location);
    return {.end = place, .stamp = {place, CollisionImage(element.current)}};
}

} // namespace

void collide(ELEMENT& a, ELEMENT& b)
{
    // Read now, because the jammed case below zeroes both velocities before these angles are used.
    const int travelA = a.velocity.travel_angle;
    const int travelB = b.velocity.travel_angle;
    const POINT relative =
        GetCurrentVelocityComponents(a.velocity) - GetCurrentVelocityComponents(b.velocity);

    int pushA = ARCTAN(a.next.location - b.next.location);
    int pushB = pushA + kHalfCircle;
    int approach = ARCTAN(relative) - pushA;
    if (AngleWithin(approach, 0, kQuarterCircle)) {
        // They are not closing along the line between them, so each is sent straight back.
        approach = kHalfCircle;
        pushA = travelA + kHalfCircle;
        pushB = travelB + kHalfCircle;
    }

    if (!HasMoved(a) && !HasMoved(b)) {
        // A first contact without movement marks both; a second one drops their velocities and
        // turns the push off their old course. The impulse may be 0, yet Push still gives
        // kLeastBounce.
        if (a.has(ELEM_JAMMED) && b.has(ELEM_JAMMED)) {
            a.velocity = b.velocity = {};
            pushA = travelA + kUnjamTurn;
            pushB = travelB + kUnjamTurn;
        }
        a.flags.set(ELEM_HIT | ELEM_JAMMED);
        b.flags.set(ELEM_HIT | ELEM_JAMMED);
    }

    const int impulse = ToSignedWord(Polar(approach, 2 * Length(relative)).y);
    Push(a, b, pushA, impulse);
    Push(b, a, pushB, impulse);
}

bool CalculateGravity(ELEMENT& element)
{
    const bool massive = element.isSolid() && element.mass >= kImmovableMass;
    for (ELEMENT& other : disp_q) {
        // Only a massive and a light element act on each other, so two of a kind are skipped.
        if (&other == &element || !other.isSolid() || IsMassiveFor(other, element) == massive)
            continue;
        const POINT way = WayBetween(element, other);
        if (!WithinPixels(way, kGravityRange))
            continue;
        if (!massive)
            return true;
        Pull(other, -way);
    }
    return false;
}

bool Overlap(const ELEMENT& element)
{
    const ELEMENT* below = FindElement([&](const ELEMENT& other) {
        if (&other == &element || !(other.isSolid() || other.isShip()))
            return false;
        INTERSECT_CONTROL first = Standing(element);
        INTERSECT_CONTROL second = Standing(other);
        return DrawablesIntersect(first, second) != 0;
    });
    return below && (below->obstacle || !element.teleporting);
}

bool StandsClear(ELEMENT& element)
{
    // For a massive element the gravity call pulls its neighbours and returns false, so the
    // overlap alone decides.
    return !CalculateGravity(element) && !Overlap(element);
}

void PlaceAtRandom(ELEMENT& element)
{
    do
        element.current.location = RandomLocation();
    while (!StandsClear(element));
}

} // namespace ovn
