#include "support/pilot/battle_moves.h"

#include "game/adventure/encounter.h"
#include "game/battle/angles.h"
#include "game/battle/arena.h"
#include "game/battle/element.h"
#include "game/battle/starship.h"
#include "game/battle/velocity.h"
#include "game/state/activity.h"
#include "support/pilot/conversation_moves.h"
#include "support/pilot/held_key.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace ovn {
namespace {

constexpr auto kLongestBattle = 30min;
constexpr auto kFrame = 40ms;

// World units.
constexpr int kHitRadius = 44; ///< Of a generator or a comet, about; a shot passing closer hits.
constexpr int kUnit = 1024;    ///< The length of the unit vectors below.

// The lines of fire: from a generator away from the platform, along a facing near the one
// straight out, so that the gun has nothing else of the platform's in its way.
constexpr int kWidestLine = 2;     ///< Facings either side of straight out.
constexpr int kLineWidth = 28;     ///< Either side, within which it is on the line.
constexpr int kLineDrift = 2;      ///< Speed across the line that it leaves be, once on it.
constexpr int kLineApproach = 12;  ///< Frames in which it means to make up an offset from it.
constexpr int kLookAhead = 16;     ///< Frames ahead that its drift must keep it on the line.
constexpr int kFullGenerator = 15; ///< Hit points.
// What a line costs beyond the way to it: a fresh generator, and a slant.
constexpr int kFreshCost = 200;
constexpr int kSlantCost = 100;

constexpr int kCometRange = 1400; ///< Within which an oncoming comet is turned to and met.
constexpr int kCometFrame = 24;   ///< The first of the comets' pictures among the platform's shots.
constexpr int kEnergyForComets = 20; ///< Kept back from the generators while a comet is about.

constexpr int kNearStand = 240; ///< From where it turns to aim.
constexpr int kGateRunUp = 360;
constexpr int kGateArc = 2;      ///< Facings off the gate's side within which the run-up is clear.
constexpr int kGateBerth = 1100; ///< From the platform, going round it.
/// Frames to come to rest from a speed, a frame a world unit: turning round and thrusting back.
constexpr int kBrakingFrames = 24;

/// The reach of a ship's guns, and the lines of fire that come of it, in world units.
struct Guns {
    int reach = 0;
    int nearestShot = 0; ///< From the generator.
    int standOff = 0;    ///< The nearest to the generator that it makes for.
};

/// The flagship's shots go 96 a frame for 15 frames, from 112 ahead of it; the Dared escorts'
/// lasers reach less far.
Guns GunsOf(const ELEMENT& ship)
{
    constexpr int kFlagshipReach = 1400;
    constexpr int kEscortReach = 560;
    constexpr int kNearestFlagshipShot = 360;
    const int reach = ship.parent->species == Species::Flagship ? kFlagshipReach : kEscortReach;
    return {.reach = reach,
            .nearestShot = std::min(kNearestFlagshipShot, reach / 3),
            .standOff = reach * 9 / 14};
}

ELEMENT* ShipOf(int side)
{
    return FindElement([side](const ELEMENT& e) { return e.isShip() && e.side == side; });
}

bool IsPlatformPart(const ELEMENT& e)
{
    return e.side == kAlienSide && !e.isShip() && e.isSolid() && e.parent;
}

bool IsGenerator(const ELEMENT& e)
{
    return IsPlatformPart(e) && e.current.farray == &DescOf(e).special_images;
}

bool IsGate(const ELEMENT& e)
{
    return IsPlatformPart(e) && e.current.farray == &DescOf(e).ship_images;
}

/// The head of a comet: the one link of its chain that can touch anything.
bool IsComet(const ELEMENT& e)
{
    return IsPlatformPart(e) && e.current.farray == &DescOf(e).weapon_images &&
           GetFrameIndex(e.current.image) >= kCometFrame;
}

POINT WayTo(const ELEMENT& from, POINT to)
{
    return ShortestWay(to - from.current.location);
}

/// Of `a` along the unit vector `b`.
int Component(POINT a, POINT b)
{
    return static_cast<int>((std::int64_t{a.x} * b.x + std::int64_t{a.y} * b.y) / kUnit);
}

/// The middle of what the element shows, in world units.
POINT MiddleOf(const ELEMENT& e)
{
    const RECT rect = GetFrameRect(e.current.image);
    return e.current.location +
           PixelsToWorld(rect.corner() + POINT{rect.extent().width, rect.extent().height} / 2);
}

/// Whether a shot fired along `facing` from `ship` passes within `radius` of `target`.
bool Bears(const ELEMENT& ship, int facing, POINT target, int radius)
{
    const POINT way = WayTo(ship, target);
    const POINT along = Ahead(facing, kUnit);
    const int ahead = Component(way, along);
    const int aside = Component(way, {along.y, -along.x});
    return ahead > 0 && ahead < GunsOf(ship).reach && std::abs(aside) < radius;
}

/// Where the flagship should be, and which way it should then face.
struct Post {
    POINT place;
    int facing = 0;
    int topSpeed = 0;          ///< World units a frame; 0 for the ship's own.
    bool holds = false;        ///< Turns to the facing where it is, without thrust.
    std::optional<POINT> mark; ///< Shot at from anywhere on the line to it along the facing.
};

/// The nearest comet that is closing on the flagship, if one is near enough to be turned to.
const ELEMENT* Oncoming(const ELEMENT& ship)
{
    const ELEMENT* nearest = nullptr;
    for (const ELEMENT& e : disp_q) {
        if (!IsComet(e))
            continue;
        const POINT way = WayTo(ship, e.current.location);
        const POINT motion =
            GetCurrentVelocityComponents(e.velocity) - GetCurrentVelocityComponents(ship.velocity);
        const bool closing = std::int64_t{way.x} * motion.x + std::int64_t{way.y} * motion.y < 0;
        if (closing && Length(way) < kCometRange &&
            (!nearest ||
             LengthSquared(way) < LengthSquared(WayTo(ship, nearest->current.location))))
            nearest = &e;
    }
    return nearest;
}

/// The line of fire that is quickest to reach, rather to a generator that is damaged already, so
/// that the shots are not spread over them all.
std::optional<Post> LineOfFire(const ELEMENT& ship, const ELEMENT& platform)
{
    const Guns guns = GunsOf(ship);
    std::optional<Post> best;
    int bestCost = 0;
    for (const ELEMENT& e : disp_q) {
        if (!IsGenerator(e))
            continue;
        const POINT mark = MiddleOf(e);
        const int outward = FacingOf(ShortestWay(mark - platform.current.location));
        const POINT from = ShortestWay(ship.current.location - mark);
        for (int slant = -kWidestLine; slant <= kWidestLine; ++slant) {
            const int back = NormalizeFacing(outward + slant);
            const int reach = std::clamp(Component(from, Ahead(back, kUnit)), guns.standOff,
                                         guns.reach - kNearStand / 2);
            const POINT place = mark + Ahead(back, reach);
            const int cost = Length(ShortestWay(place - ship.current.location)) +
                             (e.hit_points == kFullGenerator ? kFreshCost : 0) +
                             std::abs(slant) * kSlantCost;
            if (!best || cost < bestCost) {
                best = Post{place, back + kFacingAft, 0, false, mark};
                bestCost = cost;
            }
        }
    }
    return best;
}

int GeneratorsLeft()
{
    int count = 0;
    for (const ELEMENT& e : disp_q)
        count += IsGenerator(e) ? 1 : 0;
    return count;
}

std::optional<Post> NextPost(const ELEMENT& ship, const ELEMENT& platform)
{
    // A comet is faster than the flagship: it is met head on, in the gun's line for longest.
    if (const ELEMENT* comet = Oncoming(ship))
        return Post{comet->current.location, FacingOf(WayTo(ship, comet->current.location)), 0,
                    true};
    if (std::optional<Post> post = LineOfFire(ship, platform))
        return post;
    const ELEMENT* gate = FindElement(IsGate);
    if (!gate)
        return std::nullopt;
    // Straight in from outside, where nothing else of the platform is in the way.
    const POINT middle = MiddleOf(*gate);
    const int outward = FacingOf(ShortestWay(middle - platform.current.location));
    const POINT runUp = middle + Ahead(outward, kGateRunUp);
    // Round the platform, well clear of it, until the run-up is in sight beyond it.
    const int bearing = FacingOf(ShortestWay(ship.current.location - platform.current.location));
    const int offCourse = NormalizeFacing(outward - bearing);
    if (offCourse > kGateArc && offCourse < kFacingCount - kGateArc) {
        const int step = offCourse < kFacingAft ? kGateArc : -kGateArc;
        return Post{platform.current.location + Ahead(bearing + step, kGateBerth),
                    outward + kFacingAft};
    }
    const bool onTheRunUp = Length(WayTo(ship, runUp)) < kNearStand;
    constexpr int kIntoTheGate = 12;
    return onTheRunUp || Bears(ship, outward + kFacingAft, middle, kHitRadius)
               ? Post{middle, outward + kFacingAft, kIntoTheGate}
               : Post{runUp, outward + kFacingAft};
}

/// A shot is spent only on what it can bring down and what is worth it: comets first, and the
/// generators with what is left over. Sentinels soak up shots and come back, so they are let be.
bool IsWorthAShot(const ELEMENT& ship, int facing)
{
    const bool spare = DescOf(ship).info.energy_level >= kEnergyForComets;
    const bool cometsAbout = FindElement(IsComet) != nullptr;
    return FindElement([&](const ELEMENT& e) {
               if (IsComet(e))
                   return Bears(ship, facing, e.current.location, kHitRadius);
               return IsGenerator(e) && (spare || !cometsAbout) &&
                      Bears(ship, facing, MiddleOf(e), kHitRadius);
           }) != nullptr;
}

class Helm {
public:
    explicit Helm(Pilot& pilot)
        : left_(pilot, FlightControl::Left), right_(pilot, FlightControl::Right),
          thrust_(pilot, FlightControl::Up), fire_(pilot, FlightControl::Weapon),
          special_(pilot, FlightControl::Special)
    {
    }

    /// A point defence, where the ship has one, against whatever of the platform's comes near.
    void defend(const ELEMENT& ship)
    {
        constexpr int kDefenceRange = 380;
        special_.set(ship.parent->species == Species::Earthling &&
                     FindElement([&](const ELEMENT& e) {
                         return e.side == kAlienSide && !e.isShip() && e.isSolid() &&
                                !IsGenerator(e) && !IsGate(e) &&
                                Length(WayTo(ship, e.current.location)) < kDefenceRange;
                     }) != nullptr);
    }

    void steer(const ELEMENT& ship, const Post& post)
    {
        if (post.mark)
            return keepToLine(ship, post);
        const Characteristics& drive = DescOf(ship).characteristics;
        const POINT way = WayTo(ship, post.place);
        const int distance = Length(way);
        const int topSpeed = post.topSpeed != 0 ? post.topSpeed : drive.max_thrust;
        const int speed = std::min(topSpeed, distance / kBrakingFrames);
        const POINT wanted = distance == 0 ? POINT{} : way * (speed * kVelocityScale) / distance;
        const POINT amiss = wanted - GetCurrentVelocityComponents(ship.velocity);
        const bool onCourse = Length(amiss) < drive.thrust_increment * kVelocityScale;

        const int facing = ship.parent->facing;
        const int heading = post.holds              ? post.facing
                            : !onCourse             ? FacingOf(amiss)
                            : distance < kNearStand ? post.facing
                                                    : FacingOf(way);
        turnTo(facing, heading);
        thrust_.set(!post.holds && !onCourse && FacingWithin(facing, FacingOf(amiss), 1));
        fire_.set(IsWorthAShot(ship, facing));
    }

private:
    /// Onto the line of fire, and along it into the guns' reach of the mark, facing the mark once
    /// on it. A sentinel rams it out along the line, which thrust at the mark makes up for.
    void keepToLine(const ELEMENT& ship, const Post& post)
    {
        const Characteristics& drive = DescOf(ship).characteristics;
        const Guns guns = GunsOf(ship);
        const int top = drive.max_thrust;
        const POINT out = Ahead(post.facing + kFacingAft, kUnit);
        const POINT side = {out.y, -out.x};
        const POINT from = ShortestWay(ship.current.location - *post.mark);
        const int along = Component(from, out);
        const int aside = Component(from, side);
        const POINT velocity = GetCurrentVelocityComponents(ship.velocity);
        const int outwardSpeed = Component(velocity, out) / kVelocityScale;

        // In world units a frame: back across the line, and in along it from beyond the reach;
        // within it, on as it goes, for as long as that keeps it within.
        const int across = -std::clamp(aside / kLineApproach, -top, top);
        const int outward = along > guns.reach
                                ? -top
                                : std::clamp(outwardSpeed, (guns.nearestShot - along) / kLookAhead,
                                             (guns.reach - along) / kLookAhead);
        const POINT wanted =
            (side * across + out * std::clamp(outward, -top, top)) * kVelocityScale / kUnit;
        const POINT amiss = wanted - velocity;
        const int amissAside = Component(amiss, side) / kVelocityScale;
        const int amissOut = Component(amiss, out) / kVelocityScale;
        const bool onLine =
            std::abs(aside) < kLineWidth && along > guns.nearestShot && along < guns.reach;
        const bool steady = std::abs(amissAside) <= (onLine ? kLineDrift : 1) &&
                            amissOut <= drive.thrust_increment / 2;

        const int facing = ship.parent->facing;
        const int heading = steady ? post.facing : FacingOf(amiss);
        turnTo(facing, heading);
        thrust_.set(steady
                        ? facing == NormalizeFacing(heading) && -amissOut >= drive.thrust_increment
                        : FacingWithin(facing, heading, 1));
        fire_.set(IsWorthAShot(ship, facing));
    }

    void turnTo(int facing, int heading)
    {
        const int turn = NormalizeFacing(heading - facing);
        right_.set(turn != 0 && turn < kFacingAft);
        left_.set(turn >= kFacingAft);
    }

    HeldKey left_;
    HeldKey right_;
    HeldKey thrust_;
    HeldKey fire_;
    HeldKey special_;
};

} // namespace

/// The escort in the lowest bay, or the flagship once they are gone or the shield is down.
void PickNextShip(Pilot& pilot, bool shieldIsDown = false)
{
    std::optional<int> bay;
    for (const STARSHIP& ship : race_q[kPlayerSide]) {
        if (!shieldIsDown && ship.index != kFlagshipIndex && ship.species != Species::None &&
            ship.crew_level != 0 && (!bay || ship.index < *bay))
            bay = ship.index;
    }
    if (bay) {
        constexpr int kBaysPerRow = 6;
        constexpr int kFlagshipColumn = 3;
        const int column = *bay % kBaysPerRow;
        const int steps = (column < kFlagshipColumn ? column : column + 1) - kFlagshipColumn;
        pilot.tap(steps < 0 ? kLeft : kRight, std::abs(steps));
        if (*bay >= kBaysPerRow)
            pilot.tap(kDown);
    }
    pilot.tap(kSelect);
}

void GoIntoTheLastBattle(Pilot& pilot)
{
    // The choice heeds a key only once it has sounded its alarm.
    for (int tries = 0; tries < 5 && !pilot.waitUntil([] { return IsTalking("talkingpet"); }, 3s);
         ++tries)
        pilot.tap(kSelect);
    ASSERT_TRUE(pilot.waitUntil([] { return IsTalking("talkingpet"); }));
    TakeLeave(pilot);
    pilot.wait(3s);
    PickNextShip(pilot);
}

LastBattleOutcome TakeApartTheVaZuder(Pilot& pilot)
{
    const auto battleIsOn = [] { return GameActivity.has(ACTF_BATTLE_ON); };
    LastBattleOutcome outcome;
    if (!pilot.waitUntil([] { return ShipOf(kPlayerSide) && ShipOf(kAlienSide); }))
        return outcome;
    const auto began = pilot.now();
    // Keys held across a pick are forgotten by the game, so each ship gets a helm of its own.
    std::optional<Helm> helm(std::in_place, pilot);
    bool shieldWasUp = false;
    const auto deadline = began + kLongestBattle;
    while (battleIsOn() && pilot.now() < deadline) {
        const ELEMENT* ship = ShipOf(kPlayerSide);
        const ELEMENT* platform = ShipOf(kAlienSide);
        if (!platform)
            break;
        if (!ship) {
            helm.reset();
            // Lost: the next ship is picked.
            if (!pilot.waitUntil([] { return ShipOf(kPlayerSide) != nullptr; }, 6s)) {
                PickNextShip(pilot, shieldWasUp && outcome.generatorsLeft == 0);
                if (!pilot.waitUntil([] { return ShipOf(kPlayerSide) != nullptr; }, 10s))
                    break;
            }
            continue;
        }
        if (!helm)
            helm.emplace(pilot);
        outcome.generatorsLeft = GeneratorsLeft();
        outcome.took = pilot.now() - began;
        shieldWasUp = shieldWasUp || outcome.generatorsLeft != 0;
        if (const std::optional<Post> post = NextPost(*ship, *platform))
            helm->steer(*ship, *post);
        helm->defend(*ship);
        // Only the flagship opens the gate. An escort that has brought the shield down leaves,
        // which it may while the flagship has not yet been in.
        if (ship->parent->species != Species::Flagship && shieldWasUp &&
            outcome.generatorsLeft == 0)
            pilot.tap(FlightKey{FlightControl::Escape});
        pilot.wait(kFrame);
    }
    const ELEMENT* ship = ShipOf(kPlayerSide);
    // The ships are unloaded by now, so the generators are as they were last seen.
    outcome.won = !battleIsOn() && ship && ship->hit_points != 0 && outcome.generatorsLeft == 0;
    return outcome;
}

} // namespace ovn
