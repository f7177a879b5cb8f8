/*
 * Runs a fighter from launch to its end. LaunchFighters trades a crew member for each one, and its
 * preprocess then steers it out, to a station behind the enemy, and home. Its postprocess starts
 * the timer that fires the laser, while its collision bounces, docks or blasts it. Each fighter
 * adds itself to the shared Squadron count once a frame, and TakeFighterCount empties that.
 */
#include "game/ships/kalvex_fighters.h"

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/ships/armament.h"

namespace ovn {
namespace {

enum Sound { kLaserSound = 3, kDockSound };

// Frames of the special pictures, after the fighter's facings.
constexpr int kLaserBlastFrame = 16;
constexpr int kFighterBlastFrame = 17;

constexpr int kSpeed = 32;
constexpr int kHangarDistance = 56;
constexpr int kStationDistance = 144;
constexpr int kStationFacing = 5; ///< From the nose of the ship that it circles.
constexpr int kCrowdedSquared = 2048;
constexpr int kShove = 384;
constexpr int kLaserRange = 52; ///< In pixels.
constexpr int kLaserReload = 24;

// A sortie, by the fighter's life span.
constexpr int kLife = 680;
// The span runs down from 680, so steering begins about 7 frames after launch and the way home
// after 276.
constexpr int kClearOfShipAt = 673;
constexpr int kTurnsHomeAt = 404;

struct Squadron {
    int count = 0;
};

// A fighter's `turn_wait` is 1 if it keeps to the left flank, and its `thrust_wait` is its reload.

int FlankOf(const ELEMENT& fighter)
{
    return fighter.turn_wait != 0 ? -1 : 1;
}

bool IsReloading(const ELEMENT& fighter)
{
    return fighter.thrust_wait != 0;
}

struct Course {
    int facing = 0;
    int speed = kSpeed;
};

Course CourseTo(const ELEMENT& fighter, POINT goal)
{
    return {FacingOf(ShortestWay(goal - fighter.current.location))};
}

/// To its station behind the enemy's flank; once it has fired from there, it keeps pace.
Course HuntingCourse(const ELEMENT& fighter)
{
    const ELEMENT& quarry = fighter.target ? *fighter.target : *fighter.parent->ship_element;
    const int nose = GetFrameIndex(quarry.current.image);
    const int quarrySpeed = Length(GetCurrentVelocityComponents(quarry.velocity)) / kVelocityScale;
    const bool isAstern =
        FacingWithin(FacingOf(PlainWayBefore(quarry, fighter)), nose + kFacingAft, 4);
    // Keeps pace only with a quarry at speeds from 16 to 31; for a faster or slower one it heads
    // for the station.
    if (IsReloading(fighter) && isAstern && quarrySpeed >= kSpeed / 2 && quarrySpeed < kSpeed) {
        // Gives -2, 0, 2 or 4, which is 1 on average, so the fighter gains slowly. At 30, a step
        // of 4 is cut to 32.
        const int jitter = (RandomBelow(8) & ~1) - 2;
        return {quarry.travelFacing(), std::min(quarrySpeed + jitter, kSpeed)};
    }
    // Five of sixteen facings off the nose puts the station a little behind abeam.
    return CourseTo(fighter, quarry.current.location +
                                 Ahead(nose + FlankOf(fighter) * kStationFacing, kStationDistance));
}

void Fly(ELEMENT& fighter, Course course)
{
    int facing = GetFrameIndex(fighter.next.image);
    const int turn = NormalizeFacing(course.facing - facing);
    // A goal dead astern is as near by left as by right, so the flank decides and a pair parts.
    facing = NormalizeFacing(facing + (turn == kFacingAft ? FlankOf(fighter) : StepToward(turn)));
    ShowFrame(fighter, facing);
    // Sets the velocity afresh, wiping out the last shove, so KeepApart has to come after Fly.
    SetVelocityVector(fighter.velocity, course.speed, facing);
}

void KeepApart(ELEMENT& fighter)
{
    std::int64_t nearest = kCrowdedSquared;
    POINT crowding;
    for (const ELEMENT& other : disp_q) {
        // The shared preprocess function marks another fighter. One that is reloading gives no
        // shove, nor does it get one.
        if (&other == &fighter || other.preprocess != fighter.preprocess ||
            other.side != fighter.side || IsReloading(other) || other.has(ELEM_VANISHING))
            continue;
        if (const POINT way = ShortestWay(PlainWayBefore(fighter, other));
            LengthSquared(way) < nearest) {
            nearest = LengthSquared(way);
            crowding = way;
        }
    }
    if (crowding.x != 0)
        DeltaVelocityComponents(fighter.velocity, crowding / Length(crowding) * -kShove);
}

void fighter_preprocess(ELEMENT& fighter)
{
    // Counted before the early return, so that fighters still leaving the hangar are included.
    ++DescOf(fighter).state<Squadron>().count;
    if (fighter.life_span > kClearOfShipAt || fighter.has(ELEM_REDRAW))
        return;

    int tracked = GetFrameIndex(fighter.next.image);
    const bool findsNobody =
        fighter.life_span % 2 == 0 && !fighter.target && !TrackShip(fighter, tracked);
    // With no crew left on the ship there is no home to fly to, and the hunt goes on.
    const bool goesHome =
        fighter.parent->hasCrew() && (findsNobody || fighter.life_span <= kTurnsHomeAt);
    // Only on its way home can it touch its ship.
    fighter.flags.set(ELEM_SKIP_KIN, !goesHome);
    Fly(fighter, goesHome ? CourseTo(fighter, fighter.parent->ship_element->current.location)
                          : HuntingCourse(fighter));
    if (!IsReloading(fighter))
        KeepApart(fighter);
}

void ShowStillBlast(ELEMENT* blast, const ELEMENT& source, int frame)
{
    RestyleBlast(blast, DescOf(source).special_images, frame, 2);
    if (blast)
        blast->preprocess = nullptr;
}

/// It drains energy even through a shield.
void laser_collision(ELEMENT& laser, ELEMENT& other, const Contact& contact)
{
    if (other.isShip() && other.parent) {
        if (DescOf(other).info.energy_level != 0)
            DeltaEnergy(other, -1);
        // The laser's own damage is 0, so the crew member is taken here, and only without a
        // shield. When that was the last one, the ship ends.
        if (other.life_span == kNormalLife && !DeltaCrew(other, -1))
            other.life_span = 0;
    }
    ShowStillBlast(weapon_collision(laser, other, contact), laser, kLaserBlastFrame);
}

void spawn_fighter_laser(ELEMENT& timer)
{
    ELEMENT* fighter = timer.target;
    if (!fighter)
        return;
    const ELEMENT* enemy = FindElement([&](const ELEMENT& other) {
        return other.isShip() && IsHostileTo(*timer.parent->ship_element, other) &&
               WithinPixels(PlainWay(*fighter, other), kLaserRange);
    });
    if (!enemy)
        return;
    if (ELEMENT* laser = Launch(initialize_laser(*fighter, {.reach = PlainWay(*fighter, *enemy),
                                                            .offset = 4,
                                                            .damage = 0,
                                                            .color = Rgb(41, 181, 255),
                                                            .collision = laser_collision}))) {
        PlayShipSound(*laser, kLaserSound);
        // Reloads only after a real shot. With nobody in range, the postprocess starts another
        // timer in the next frame.
        fighter->thrust_wait = kLaserReload;
    }
}

void fighter_postprocess(ELEMENT& fighter)
{
    CountDown(fighter.thrust_wait);
    if (!IsReloading(fighter))
        StartTimer(fighter, spawn_fighter_laser);
}

/// A copy flies on, a quarter turn away from what was hit.
void Bounce(const ELEMENT& fighter, const Contact& contact)
{
    ELEMENT* copy = AppendElement(fighter);
    if (!copy)
        return;
    const int heading = fighter.velocity.travel_angle;
    const int offset = NormalizeAngle(ARCTAN(contact.other - contact.own) - heading);
    // An obstacle on the right sends the copy left, and the reverse; dead ahead, chance decides.
    const int away = offset == 0 ? RandomSign() : offset <= kHalfCircle ? -1 : 1;
    const int facing = AngleToFacing(heading + away * kQuarterCircle);
    // The copy comes from a fighter that has had its preprocess this frame, and needs one of its
    // own.
    copy->flags.clear(ELEM_PRE_DONE);
    copy->next = copy->current;
    ShowFrame(*copy, facing);
    SetVelocityVector(copy->velocity, kSpeed, facing);
}

void fighter_collision(ELEMENT& fighter, ELEMENT& other, const Contact& contact)
{
    const bool isKin = other.parent == fighter.parent;
    // The copy has to be made before the fighter is ended below, so that it keeps the life span
    // and the reload.
    if (other.side == kNeutralSide || (other.isShip() && !isKin) ||
        other.preprocess == fighter_preprocess) {
        Bounce(fighter, contact);
    } else if (other.isShip()) {
        PlayShipSound(other, kDockSound);
        DeltaCrew(other, 1);
    } else if (!isKin) {
        // The reload shares this field with a shot's blast offset, so it is cleared before
        // weapon_collision.
        fighter.thrust_wait = 0;
        ShowStillBlast(weapon_collision(fighter, other, contact), fighter, kFighterBlastFrame);
    } else {
        return;
    }
    // Where it struck as a shot, it has blasted and goes at once; elsewhere it stays a frame more.
    fighter.flags.set(ELEM_HIT | ELEM_NO_CONTACT);
    fighter.hit_points = fighter.life_span = 0;
    // It had counted itself this frame. A bounced copy counts itself anew in its preprocess.
    --DescOf(fighter).state<Squadron>().count;
}

/// `side` is 1 for the hangar on the right of the stern, -1 for the one on the left.
void LaunchFighter(ELEMENT& ship, int side)
{
    const POINT astern = Ahead(ship.parent->facing + kFacingAft, kHangarDistance);
    const int facing = NormalizeFacing(ship.parent->facing + side * 6);
    // `astern` turned right points to port, hence the minus sign for the hangar on the right. That
    // hangar's fighter takes the left flank.
    ELEMENT* fighter =
        Launch(initialize_missile(ship, {.shift = astern - TurnedRight(astern) * side,
                                         .facing = facing,
                                         .speed = kSpeed,
                                         .life = kLife,
                                         .image_set = &DescOf(ship).special_images,
                                         .image_index = facing,
                                         .turn_wait = side > 0 ? 1 : 0,
                                         .flags = ELEM_SKIP_KIN | ELEM_CREW_POD,
                                         .preprocess = fighter_preprocess,
                                         .postprocess = fighter_postprocess,
                                         .collision = fighter_collision}));
    if (fighter) {
        fighter->thrust_wait = kLaserReload;
        // Charged only once the fighter exists, so a failed launch costs no crew.
        DeltaCrew(ship, -1);
    }
}

} // namespace

void LaunchFighters(ELEMENT& ship)
{
    // With 3 crew both go and 1 stays; with 2 only the right one goes. The caller has made sure of
    // at least 2.
    if (ship.hit_points > 2)
        LaunchFighter(ship, -1);
    LaunchFighter(ship, 1);
}

int TakeFighterCount(const ELEMENT& ship)
{
    return std::exchange(DescOf(ship).state<Squadron>().count, 0);
}

} // namespace ovn
