// The Va-Zuder, the platform of the final battle. For as long as one of its eight generators
// stands, it shields its gate and sends out comets and sentinels. The bomb must then be flown into
// the gate.

#include "game/battle/arena.h"
#include "game/battle/dice.h"
#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/starship.h"
#include "game/battle/tactics.h"
#include "game/battle/weapons.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/state/activity.h"
#include "game/state/story.h"

namespace ovn {
namespace {

constexpr int kAttackerSide = 0;

// The ship pictures, after the platform's.
constexpr int kFirstTurretFrame = 1;
constexpr int kLastTurretFrame = 10;
// The gate's pictures run from here to the end of the set, so pictures added after them would join
// its cycle.
constexpr int kFirstGateFrame = 11;

/// From the platform, in world units.
constexpr std::array<POINT, 8> kGeneratorPlaces = {{{-544, -144},
                                                    {-192, -288},
                                                    {128, -272},
                                                    {464, -176},
                                                    {448, 176},
                                                    {256, 304},
                                                    {-384, 304},
                                                    {-592, 176}}};
constexpr int kGeneratorHitPoints = 15;
// Damage of 0 to 4 gives a pause of 0, 5 to 9 gives 1, and 10 to 14 gives 2, so a battered
// generator spins more slowly.
constexpr int kDamagePerSlowing = 5;
constexpr int kLastGeneratorFrame = 9;
// Counted on from picture 9, so the wreck shows pictures 10 to 21.
constexpr int kGeneratorWreckFrames = 12;

constexpr int kGateHitPoints = 100;
constexpr int kGateDamage = 1;
constexpr int kDamageToShots = 50; ///< Of the gate, and of comets.

constexpr int kMostComets = 3;
constexpr int kCometSpeed = 48;
constexpr int kCometDamage = 2;
constexpr int kCometHitPoints = 12;
constexpr int kCometSteeringPause = 3;
// Comets and sentinels are both launched without naming a picture set. Comets use pictures 24 to
// 28, sentinels 0 to 5, and sentinel blasts 6 to 11.
constexpr int kCometHeadFrame = 24;
constexpr int kLastCometFrame = 28;

constexpr int kMostSentinels = 4;
constexpr int kSentinelSpeed = 32;
constexpr int kSentinelHitPoints = 10;
constexpr int kSentinelLaunchPause = 3;
constexpr int kSentinelRest = 12;
constexpr int kLastSentinelFrame = 5;
constexpr int kSentinelBlastFrames = 6;
constexpr int kRamSpeed = 40;
constexpr int kFastestRammed = 160;
constexpr int kDistancePerFrameOfLead = 64;

// This hook is also the mark by which `IsShielded` knows a standing generator, so it must not be
// given to anything else.
void generator_preprocess(ELEMENT& generator)
{
    const int damage = kGeneratorHitPoints - generator.hit_points;
    if (EveryPause(generator.turn_wait, damage / kDamagePerSlowing))
        CycleFrames(generator, 0, kLastGeneratorFrame);
}

// Searches the list afresh on each call, so there is no count of generators to keep up to date.
bool IsShielded()
{
    return FindElement([](const ELEMENT& e) { return e.preprocess == generator_preprocess; });
}

/// Whatever is not a shot bounces off.
void Obstruct(ELEMENT& element, ELEMENT& other, const Contact&)
{
    if (!other.has(ELEM_TIMED))
        element.flags.set(ELEM_HIT);
}

/// Runs again in every frame of the wreck: the turn wait counts its pictures, and the thrust wait
/// holds each for a second frame. The wreck starts from the last picture of the spin.
void generator_death(ELEMENT& generator)
{
    // The timed flag tells the first call from later ones, so the waits are set only once.
    if (!generator.has(ELEM_TIMED)) {
        generator.flags.set(ELEM_TIMED | ELEM_NO_CONTACT);
        // Losing the hook takes the generator out of `IsShielded` at once. The shield falls when
        // the last one dies, not when its wreck has burnt out.
        generator.preprocess = nullptr;
        generator.turn_wait = kGeneratorWreckFrames;
        generator.thrust_wait = 0;
        generator.current.image = SetAbsFrameIndex(generator.current.image, kLastGeneratorFrame);
    }
    // With both waits the wreck lasts 24 frames: a step to a new picture, then a frame that holds
    // it, twelve times over. The held frame still has to revive the element and ask for a redraw.
    if (!CountDown(generator.thrust_wait)) {
        Revive(generator);
        generator.flags.set(ELEM_REDRAW);
    } else if (!CountDown(generator.turn_wait)) {
        Revive(generator);
        StepFrame(generator);
        generator.thrust_wait = 1;
    }
}

void turret_preprocess(ELEMENT& turret)
{
    CycleFrames(turret, kFirstTurretFrame, kLastTurretFrame);
}

/// Does `damage` to `other` as a shot would, but stays as it was and leaves no blast.
void BurnThrough(ELEMENT& element, ELEMENT& other, const Contact& contact, int damage)
{
    // Whatever the caller sets before this point is what the element has again after the strike.
    const ELEMENT before = element;
    // For `weapon_collision` the mass is the damage. It is not put back, so each caller passes the
    // damage it wants every time.
    element.mass = ToByte(damage);
    if (ELEMENT* blast = weapon_collision(element, other, contact))
        EraseElement(*blast);
    element.hit_points = before.hit_points;
    element.life_span = before.life_span;
    // The strike marks its shot as spent and struck; these flags would remove the element or
    // change its course.
    element.flags.clear(ELEM_VANISHING | ELEM_NO_CONTACT | ELEM_HIT);
}

/// A Zuz shell is on neither side, but it is the attacker's all the same.
bool IsAttackers(const ELEMENT& element)
{
    // An element of no side is judged by its parent's side, if it has a parent.
    const bool isShell = element.side >= kSideCount && element.parent;
    return (isShell ? element.parent->side : element.side) == kAttackerSide;
}

void gate_collision(ELEMENT& gate, ELEMENT& other, const Contact& contact)
{
    if (!IsAttackers(other))
        return;
    // The timed flag means the shield is up; `gate_preprocess` clears it when the last generator
    // falls.
    if (gate.has(ELEM_TIMED)) {
        // Filled up before `BurnThrough` takes its copy, so the shielded gate comes out of every
        // strike with its full 100 and is never worn down.
        gate.hit_points = kGateHitPoints;
        gate.life_span = 1;
        return BurnThrough(gate, other, contact, other.isShip() ? kGateDamage : kDamageToShots);
    }
    Obstruct(gate, other, contact);
    // Only a ship carrying the bomb ends the battle, and only through the open gate, since the
    // shielded case has returned above.
    if (other.isShip() && Story.bombCarrier)
        GameActivity.clear(ACTF_BATTLE_ON);
}

void gate_preprocess(ELEMENT& gate)
{
    if (IsShielded()) {
        // Makes up for the frame that passes, so the timed gate does not run out while shielded.
        ++gate.life_span;
        return CycleFrames(gate, kFirstGateFrame, GetFrameCount(gate.current.image) - 1);
    }
    // Runs once, as the hook is cleared below: from here on the gate is open, and no shield can
    // come back.
    gate.mass = kImmovableMass;
    gate.life_span = kNormalLife + 1;
    gate.flags.clear(ELEM_TIMED);
    gate.preprocess = nullptr;
    gate.primitive = SilhouettePrimitive(kBlack);
}

void comet_collision(ELEMENT& comet, ELEMENT& other, const Contact& contact)
{
    // A plain test of the side, unlike the gate's: an element of no side passes through a comet.
    if (other.side != kAttackerSide)
        return;
    // A ship takes 2 and the comet flies on unharmed. Against a shot, the comet strikes with 50
    // and is itself subject to the usual outcome.
    if (other.isShip())
        return BurnThrough(comet, other, contact, kCometDamage);
    comet.mass = kDamageToShots;
    weapon_collision(comet, other, contact);
}

// Declared ahead because a new head is given this hook, and the hook in turn makes the next head.
void comet_preprocess(ELEMENT& comet);

/// A comet is a chain. Each frame its head makes a new one, and falls back into the tail.
bool spawn_comet(const ELEMENT& source)
{
    ELEMENT* head = Launch(initialize_missile(source, {.life = 2,
                                                       .hit_points = kCometHitPoints,
                                                       .damage = kCometDamage,
                                                       .image_index = kCometHeadFrame,
                                                       .preprocess = comet_preprocess,
                                                       .collision = comet_collision}));
    if (!head)
        return false;
    // The target is handed down the chain, so the comet keeps after the same ship.
    head->target = source.target;
    // A comet fresh from the platform sets out in a random direction. Otherwise the source is the
    // old head, and its velocity, hit points and steering wait pass on, so damage done to one head
    // still counts against the next.
    if (source.isShip()) {
        SetVelocityVector(head->velocity, kCometSpeed, RandomBelow(kFacingCount));
    } else {
        head->velocity = source.velocity;
        head->hit_points = source.hit_points;
        head->turn_wait = source.turn_wait;
    }
    int facing = head->travelFacing();
    // Steers on the new head's own wait and turns `facing` in place; the velocity is set only if
    // there was a turn to make.
    if (EveryPause(head->turn_wait, kCometSteeringPause) && SteerTowardEnemy(*head, facing))
        SetVelocityVector(head->velocity, kCometSpeed, facing);
    return true;
}

void comet_preprocess(ELEMENT& comet)
{
    const int shown = GetFrameIndex(comet.current.image);
    if (shown == kCometHeadFrame) {
        // The new head must be made before the old one is slowed, as it copies the velocity. If
        // none can be made, the comet dies out with its tail.
        spawn_comet(comet);
        // The old head can no longer be touched, which also keeps it out of the count in
        // `vazuder_postprocess`.
        comet.flags.set(ELEM_NO_CONTACT);
        SetVelocityComponents(comet.velocity, GetCurrentVelocityComponents(comet.velocity) / 2);
    }
    // Each picture before the last earns one more frame. An old head goes through 25, 26 and 27 to
    // 28 and then fades, so the tail has a fixed length.
    if (shown < kLastCometFrame) {
        ++comet.life_span;
        StepFrame(comet);
    }
}

/// A sentinel goes for the intruder only when that is farther from the platform than itself.
/// `facing` is the sentinel's heading this frame, which tracking may turn only in a copy.
const ELEMENT& QuarryOf(ELEMENT& sentinel, int facing)
{
    if (!sentinel.target)
        TrackShip(sentinel, facing);
    const ELEMENT& platform = *sentinel.parent->ship_element;
    // Squared distances are enough for a comparison and need no root.
    const auto remoteness = [&](const ELEMENT& element) {
        return LengthSquared(PlainWayBefore(element, platform));
    };
    const ELEMENT* intruder = sentinel.target;
    // At 300 from the platform a sentinel chases an intruder at 500, but heads home if the
    // intruder is at 200. With no intruder it also heads home.
    return intruder && remoteness(sentinel) <= remoteness(*intruder) ? *intruder : platform;
}

void sentinel_preprocess(ELEMENT& sentinel)
{
    // Cancels the passing of the frame, so a sentinel does not die of age.
    ++sentinel.life_span;
    if (EveryPause(sentinel.thrust_wait, 1))
        CycleFrames(sentinel, 0, kLastSentinelFrame);
    // Steering waits here. `Ram` and `BounceOffSentinel` set this wait to hold the sentinel to its
    // rest or its new course.
    if (!EveryPause(sentinel.turn_wait, 1))
        return;

    int facing = sentinel.travelFacing();
    // True after a ram, when the rest is over. The velocity was then 0 and gives no heading, so a
    // random one is drawn.
    if (sentinel.has(ELEM_NO_CONTACT)) {
        sentinel.flags.clear(ELEM_NO_CONTACT);
        RefreshIntersect(sentinel);
        facing = RandomBelow(kFacingCount);
    }
    const ELEMENT& quarry = QuarryOf(sentinel, facing);
    const POINT way = ShortestWay(PlainWayBefore(sentinel, quarry));
    // A quarry 640 away is led by 10 frames. Anything nearer than 128 gets 1, which is also the
    // least.
    const int frames = std::max(Length(way) / kDistancePerFrameOfLead, 1);
    const POINT lead = ShortestWay(way + DisplacementAfter(quarry.velocity, frames));
    // Turns by one facing at most, the shorter way round. `turn` is normalized, so up to
    // kFacingAft means a positive turn.
    if (const int turn = NormalizeFacing(FacingOf(lead) - facing); turn != 0)
        facing += turn <= kFacingAft ? 1 : -1;
    SetVelocityVector(sentinel.velocity, kSentinelSpeed, NormalizeFacing(facing));
}

void BounceOffSentinel(ELEMENT& sentinel, const Contact& contact)
{
    // A jammed sentinel has already bounced or rammed, and is not sent off again.
    if (sentinel.has(ELEM_JAMMED) || contact.own == sentinel.intersect.stamp.origin)
        return;
    // The direction runs from the other's point of contact to its own, so it moves straight away
    // from the other sentinel.
    SetVelocityComponents(sentinel.velocity, Polar(ARCTAN(contact.own - contact.other),
                                                   kSentinelSpeed * kVelocityScale));
    // Holds off steering for a moment; otherwise it would turn back toward its quarry at once.
    sentinel.turn_wait = 1;
    sentinel.flags.set(ELEM_HIT | ELEM_JAMMED);
}

/// The sentinel passes its motion on to the ship, and rests where nothing can touch it.
void Ram(ELEMENT& sentinel, ELEMENT& ship)
{
    ship.parent->status.clear(kSpeedFlags);
    Stun(ship);
    // Must come before the sentinel's velocity is cleared, as its direction of travel gives the
    // push.
    DeltaVelocityComponents(ship.velocity,
                            Polar(sentinel.velocity.travel_angle, kRamSpeed * kVelocityScale));
    // The push is added to the ship's own motion, so repeated rams could otherwise build up
    // without limit.
    LimitSpeed(ship.velocity, kFastestRammed);

    sentinel.velocity = {};
    sentinel.turn_wait = kSentinelRest;
    // Only the vanishing flag set by the strike is taken back. The no-contact flag stays on
    // through the rest, until `sentinel_preprocess` clears it.
    sentinel.flags.clear(ELEM_VANISHING);
    sentinel.flags.set(ELEM_JAMMED);
}

void sentinel_collision(ELEMENT& sentinel, ELEMENT& other, const Contact& contact)
{
    // On its own side a sentinel reacts only to other sentinels, and passes through comets and the
    // platform's parts.
    if (other.side == sentinel.side) {
        if (other.preprocess == sentinel_preprocess)
            BounceOffSentinel(sentinel, contact);
        return;
    }
    const ELEMENT before = sentinel;
    sentinel.thrust_wait = 0; // Its blast offset, here.
    ELEMENT* blast = weapon_collision(sentinel, other, contact);
    // Tested after the strike, so the ship's hit points are what is left. The sentinel survives
    // only if it hit a ship that still lives and can be pushed; otherwise it is spent and gets its
    // own blast.
    if (other.isShip() && other.hit_points != 0 && other.mass < kImmovableMass) {
        sentinel.hit_points = before.hit_points;
        sentinel.life_span = before.life_span;
        Ram(sentinel, other);
    } else {
        RestyleBlast(blast, *sentinel.next.farray, kLastSentinelFrame + 1, kSentinelBlastFrames);
    }
}

bool spawn_sentinel(const ELEMENT& platform)
{
    // False if nothing could be launched. The caller then leaves its counter at 0 and tries again
    // in the next frame.
    return Launch(initialize_missile(platform, {.speed = kSentinelSpeed,
                                                .life = 2,
                                                .hit_points = kSentinelHitPoints,
                                                .damage = 1,
                                                .turn_wait = kSentinelLaunchPause,
                                                .flags = {},
                                                .preprocess = sentinel_preprocess,
                                                .collision = sentinel_collision}));
}

/// A part of the platform. It goes right after it in the list, so that they scroll together.
ELEMENT* Attach(const ELEMENT& platform, ELEMENT part)
{
    part.parent = platform.parent;
    part.side = platform.side;
    part.flags.set(ELEM_SKIP_KIN | ELEM_ENTERING);
    part.primitive = kStampPrimitive;
    // Callers give a place relative to the platform, and it becomes a place in the world here.
    part.current.location += platform.current.location;
    // Each part goes in right after the platform, so the one attached last stands nearest to it in
    // the list.
    return InsertElement(part, platform.succ);
}

void BuildDefenses(const ELEMENT& platform)
{
    const RACE_DESC& desc = DescOf(platform);
    for (const POINT place : kGeneratorPlaces) {
        ELEMENT* generator = Attach(platform, {.preprocess = generator_preprocess,
                                               .collision = Obstruct,
                                               .death = generator_death,
                                               .life_span = kNormalLife,
                                               .hit_points = kGeneratorHitPoints,
                                               .mass = kImmovableMass,
                                               .current = Showing(desc.special_images, 0, place)});
        // Its first picture is drawn only for a generator that could be made.
        if (generator) {
            // A random picture from 0 to 9 keeps the eight generators from spinning in step.
            generator->current.image = SetAbsFrameIndex(
                generator->current.image, ToByte(ZEB_Random()) % (kLastGeneratorFrame + 1));
        }
    }
    Attach(platform, {.preprocess = turret_preprocess,
                      .flags = ELEM_NO_CONTACT,
                      .life_span = kNormalLife,
                      .hit_points = 1,
                      .current = Showing(desc.ship_images, kFirstTurretFrame, {})});
    // The gate starts with the timed flag, and so shielded, with a short life that
    // `gate_preprocess` renews.
    Attach(platform, {.preprocess = gate_preprocess,
                      .collision = gate_collision,
                      .flags = ELEM_TIMED,
                      .life_span = 2,
                      .hit_points = kGateHitPoints,
                      .mass = kGateDamage,
                      .current = Showing(desc.ship_images, kFirstGateFrame, {})});
    // Half waits bring the first comet after 120 frames and the first sentinel after 36, instead
    // of 240 and 72.
    platform.parent->weapon_counter = desc.characteristics.weapon_wait / 2;
    platform.parent->special_counter = desc.characteristics.special_wait / 2;
}

void vazuder_preprocess(ELEMENT& platform)
{
    // The parts are attached only in the platform's entering frame, which keeps them from being
    // built twice.
    if (platform.has(ELEM_ENTERING))
        return BuildDefenses(platform);
    // Never ready to turn or thrust.
    ++platform.turn_wait;
    ++platform.thrust_wait;
}

void vazuder_postprocess(ELEMENT& platform)
{
    // With the generators gone no more are sent out, but comets and sentinels already in flight go
    // on.
    if (!IsShielded())
        return;
    int comets = 0;
    int sentinels = 0;
    // Counted anew each frame, so nothing has to be reported when one is destroyed. Tail pieces
    // share the comet's hook, and only solidity tells the head from them.
    for (const ELEMENT& element : disp_q) {
        if (element.preprocess == comet_preprocess && element.isSolid())
            ++comets;
        else if (element.preprocess == sentinel_preprocess && !element.has(ELEM_VANISHING))
            ++sentinels;
    }

    STARSHIP& ship = *platform.parent;
    const Characteristics& pace = DescOf(platform).characteristics;
    // The launch is tried last, and the counter is set only if it succeeds. While three comets are
    // out the counter rests at 0, so a lost one is replaced without a further wait.
    if (ship.weapon_counter == 0 && comets < kMostComets && spawn_comet(platform))
        ship.weapon_counter = pace.weapon_wait;
    if (ship.special_counter == 0 && sentinels < kMostSentinels && spawn_sentinel(platform))
        ship.special_counter = pace.special_wait;
}

} // namespace

RACE_DESC init_vazuder()
{
    ShipKeys keys =
        StandardKeys("vazuder", {.ship = "vazuder", .weapon = "sentinel", .special = "generator"});
    // The platform goes without the strings, icons and victory tune that `StandardKeys` names for
    // a ship.
    keys.race_strings.clear();
    keys.icons.clear();
    keys.melee_icons.clear();
    keys.ditty.clear();
    // There is no `init_weapon` hook: comets and sentinels come from `vazuder_postprocess`, paced
    // by `weapon_wait` and `special_wait`. The platform's thrust is 0, and `vazuder_preprocess`
    // keeps it from turning.
    return {
        .info = {.ship_flags = SF_INSTANT_WEAPON | SF_CREW_IMMUNE,
                 .ship_cost = 16,
                 .crew_level = 1,
                 .max_crew = 1,
                 .energy_level = 42,
                 .max_energy = 42},
        .characteristics = {.max_thrust = 0,
                            .thrust_increment = 0,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 2,
                            .special_energy_cost = 3,
                            .energy_wait = 6,
                            .turn_wait = 0,
                            .thrust_wait = 0,
                            .weapon_wait = 240,
                            .special_wait = 72,
                            .ship_mass = 100},
        .weapon_range = 0,
        .keys = keys,
        .hooks = {.intelligence = ship_intelligence,
                  .preprocess = vazuder_preprocess,
                  .postprocess = vazuder_postprocess},
    };
}

} // namespace ovn
