/*
 * Builds laser beams and missiles, settles what happens when they strike, and steers whatever
 * hunts a ship. The initialize functions fill in an unlinked element, which Launch then puts in
 * the list. On contact, Strike deals the damage and decides whether the shot ends; only if it does
 * is a blast added, placed with the help of the travel angle and the offset that the shot carries.
 * Tracking goes through Track, which remembers its chosen ship in the tracker's `target` from one
 * call to the next.
 */
#include "game/battle/weapons.h"

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/space.h"

#include <cstdlib>

namespace ovn {
namespace {

constexpr int kPlainBlastLife = 2;

// Drops the returned blast, to fit the signature that collision functions have.
void StandardCollision(ELEMENT& shot, ELEMENT& other, const Contact& contact)
{
    weapon_collision(shot, other, contact);
}

ELEMENT NewShot(const ELEMENT& source, ElementFlags flags, CollisionFunction onContact)
{
    return {.collision = onContact ? onContact : StandardCollision,
            .parent = source.parent,
            .side = source.side,
            .flags = flags | ELEM_TIMED | ELEM_ENTERING};
}

/// The blast has a picture for each main direction, and one for all that lies between two of them.
int BlastFrame(int travelAngle)
{
    const int backward = AngleToFacing(travelAngle + kHalfCircle);
    // Backward facings 0, 4, 8 and 12 give pictures 0, 2, 4 and 6; those between give the odd
    // ones, so 5, 6 and 7 all give 3.
    return backward / 4 * 2 + (backward % 4 != 0 ? 1 : 0);
}

/// Deals the damage. True when that is the end of the shot.
bool Strike(ELEMENT& shot, ELEMENT& other)
{
    // A shot marked as having hit deals no more damage and leaves no second blast.
    if (shot.has(ELEM_HIT))
        return false;
    const int damage = shot.mass;
    if (damage != 0 && (other.has(ELEM_TIMED) || other.life_span == kNormalLife)) {
        do_damage(other, damage);
        shot.flags.set(ELEM_HIT, other.hit_points != 0);
    }
    // Against another timed element, the shot outlives one that is already marked as having hit,
    // or whose mass is below the shot's own hit points: with 3 of them it passes a mass of 2, but
    // ends on a mass of 3.
    if (other.has(ELEM_TIMED) && (other.has(ELEM_HIT) || other.mass < shot.hit_points))
        return false;

    if (damage != 0)
        PlayHitSound(other, damage);
    // A laser is still drawn, as far as it got.
    if (shot.primitive.type != PrimitiveType::Line)
        shot.flags.set(ELEM_VANISHING);
    shot.flags.set(ELEM_HIT | ELEM_NO_CONTACT);
    shot.hit_points = shot.life_span = 0;
    return true;
}

POINT BlastLocation(const ELEMENT& shot, const Contact& contact)
{
    return PixelsToWorld(contact.own) +
           Polar(shot.velocity.travel_angle, shot.thrust_wait * kWorldUnitsPerPixel);
}

enum class Sight { Plain, ThroughCloaks };

std::optional<int> Track(ELEMENT& tracker, int& facing, Sight sight)
{
    std::optional<int> turn;
    int nearest = 0;
    const auto consider = [&](ELEMENT& ship) {
        if (ship.life_span == 0 || !ship.parent || !ship.parent->hasCrew())
            return;
        const POINT way = WayBetween(tracker, ship);
        const int distance = std::abs(way.x) + std::abs(way.y);
        if (turn && distance >= nearest)
            return;
        nearest = distance;
        tracker.target = &ship;
        turn = NormalizeFacing(FacingOf(way) - facing);
    };

    // A target already held is considered alone, with no new test for cloaks. If it has lost its
    // life or crew, this call finds nothing and leaves the target null, so that the next one
    // searches the list.
    if (ELEMENT* target = std::exchange(tracker.target, nullptr)) {
        consider(*target);
    } else {
        const bool seesAll =
            sight == Sight::ThroughCloaks || tracker.flags.hasAll(ELEM_SHIP | ELEM_ENTERING);
        for (ELEMENT& other : disp_q) {
            if (other.isShip() && other.side != tracker.side && (seesAll || !other.isHidden()))
                consider(other);
        }
    }

    // Without a target this is false, since an empty optional compares below every number. With 16
    // facings, facing 2 and a target at 14 give a turn of 12: facing steps back to 1, and 12 is
    // returned.
    if (turn > 0)
        facing = NormalizeFacing(facing + StepToward(*turn));
    return turn;
}

} // namespace

ELEMENT* initialize_laser(const ELEMENT& source, const LASER_INIT& laser)
{
    // Taken off the reach below, as the beam starts that much further on: with a reach of 400
    // world units and a gap of 40 it moves 360, and so ends 400 from the origin.
    const POINT gap = Ahead(laser.facing, laser.offset * kWorldUnitsPerPixel);
    ELEMENT shot = NewShot(source, laser.flags, laser.collision);
    shot.life_span = shot.hit_points = shot.thrust_wait = 1;
    shot.mass = ToByte(laser.damage);
    shot.primitive = {.type = PrimitiveType::Line, .color = laser.color};
    shot.current = PointAt(source.next.location + laser.shift + gap);
    // The beam is a point that covers its whole length in one frame.
    SetVelocityComponents(shot.velocity, (laser.reach - gap) * kVelocityScale);
    return AllocElement(shot);
}

ELEMENT* initialize_missile(const ELEMENT& source, const MISSILE_INIT& missile)
{
    ELEMENT shot = NewShot(source, missile.flags, missile.collision);
    shot.preprocess = missile.preprocess;
    shot.postprocess = missile.postprocess;
    shot.life_span = ToWord(missile.life);
    shot.hit_points = ToWord(missile.hit_points);
    shot.mass = ToByte(missile.damage);
    shot.turn_wait = ToByte(missile.turn_wait);
    shot.thrust_wait = ToByte(missile.blast_offset);
    shot.primitive = kStampPrimitive;

    // It starts one step back, so that its first move brings it to the muzzle.
    const POINT velocity = Ahead(missile.facing, missile.speed * kVelocityScale);
    const POINT muzzle = source.next.location + missile.shift +
                         Ahead(missile.facing, missile.offset * kWorldUnitsPerPixel);
    SetVelocityComponents(shot.velocity, velocity);
    shot.current = Showing(missile.image_set ? *missile.image_set : DescOf(source).weapon_images,
                           missile.image_index, muzzle - VelocityToWorld(velocity));
    // Comes after the velocity and place are set, as it adjusts both.
    InheritVelocity(shot, source, missile.inherited_velocity);
    return AllocElement(shot);
}

ELEMENT* Launch(ELEMENT* shot)
{
    if (shot)
        PutQueue(disp_q, *shot);
    return shot;
}

void InheritVelocity(ELEMENT& shot, const ELEMENT& source, Share share)
{
    // Multiplied before dividing, because 1 / 2 alone would be 0 in whole numbers.
    const POINT inherited = GetCurrentVelocityComponents(source.velocity) * share.parts / share.of;
    DeltaVelocityComponents(shot.velocity, inherited);
    shot.current.location -= VelocityToWorld(inherited);
}

ELEMENT* weapon_collision(ELEMENT& shot, ELEMENT& other, const Contact& contact)
{
    const int explosionFrames = GetFrameCount(shot.next.image) - kFacingCount;
    // Checked before Strike, as the plain version strikes for itself. With 16 facings, 21 pictures
    // leave 5 for the explosion, beginning at picture 16.
    if (explosionFrames <= 0)
        return PlainWeaponCollision(shot, other, contact);
    if (!Strike(shot, other))
        return nullptr;
    const STATE start = Showing(*shot.next.farray, kFacingCount, BlastLocation(shot, contact));
    return AppendElement(Animation(start, explosionFrames, shot.side));
}

ELEMENT* PlainWeaponCollision(ELEMENT& shot, ELEMENT& other, const Contact& contact)
{
    if (!Strike(shot, other))
        return nullptr;
    return AppendElement({.side = shot.side,
                          .flags = kEffectFlags,
                          .life_span = kPlainBlastLife,
                          .primitive = kStampPrimitive,
                          .current = Showing(Space.blast, BlastFrame(shot.velocity.travel_angle),
                                             BlastLocation(shot, contact))});
}

void do_damage(ELEMENT& element, int damage)
{
    if (element.isShip()) {
        if (DeltaCrew(element, -damage))
            return;
    } else if (element.isPlanet()) {
        return;
    } else {
        element.hit_points = ToWord(std::max(element.hit_points - ToByte(damage), 0));
        if (element.hit_points != 0)
            return;
    }
    element.life_span = 0;
    element.flags.set(ELEM_NO_CONTACT);
}

std::optional<int> TrackShip(ELEMENT& tracker, int& facing)
{
    return Track(tracker, facing, Sight::Plain);
}

std::optional<int> TrackAnyShip(ELEMENT& tracker, int& facing)
{
    return Track(tracker, facing, Sight::ThroughCloaks);
}

bool SteerTowardEnemy(ELEMENT& tracker, int& facing)
{
    return TrackShip(tracker, facing) > 0;
}

int StepToward(int clockwise)
{
    // With 16 facings, 3 gives 1 and 13 gives -1; a turn of -3 becomes 13 first.
    const int turn = NormalizeFacing(clockwise);
    if (turn == kFacingAft)
        return RandomSign();
    return turn == 0 ? 0 : turn < kFacingAft ? 1 : -1;
}

} // namespace ovn
