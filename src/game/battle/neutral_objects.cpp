/*
 * Makes the things in a battle that fight for no side: asteroids, the planet, drifting crew, and
 * the marks that tell two ships of one species apart. Asteroids go round in a cycle driven by
 * death functions: a destroyed one leaves rubble, and the end of the rubble brings a new asteroid
 * in at the edge of the arena. Crew pods start in AbandonShip, steer themselves frame by frame,
 * and end on touching something or when their time runs out. Elements come from a shared pool that
 * can run out, so the asteroid, planet and pod code tests for null before filling in the rest.
 */
#include "game/battle/neutral_objects.h"

#include "game/battle/effects.h"
#include "game/battle/physics.h"
#include "game/battle/ship.h"
#include "game/battle/space.h"
#include "game/battle/weapons.h"
#include "game/shell/options.h"
#include "game/shell/sounds.h"
#include "libs/math/random.h"

namespace ovn {
namespace {

constexpr int kAsteroidMass = 3;
constexpr int kSpinFrames = 16; ///< The rubble's pictures follow these.
constexpr int kRubbleFrames = 5;
/// In an asteroid's `thrust_wait`, beside the pause between its pictures.
constexpr int kSpinsBackward = 0x80;

constexpr int kPlanetMass = 200;

constexpr int kPodLife = 300;
constexpr int kPodWakeLength = 100; ///< In pixels.
constexpr COLOR kPodColor{0, 165, 0};
constexpr COLOR kPodFlashColor{82, 247, 82};

void asteroid_preprocess(ELEMENT& asteroid)
{
    if (!EveryPause(asteroid.turn_wait, asteroid.thrust_wait & ~kSpinsBackward))
        return;
    // Modulo 16, a step of 15 is one step back: picture 5 is followed by 4, and 0 by 15.
    const int step = (asteroid.thrust_wait & kSpinsBackward) != 0 ? kSpinFrames - 1 : 1;
    ShowFrame(asteroid, (GetFrameIndex(asteroid.current.image) + step) % kSpinFrames);
}

// Runs as the rubble dies. If the pool has no room for an asteroid, the rubble is kept on without
// a picture so that the attempt can be repeated; otherwise the cycle would end here.
void ReplaceAsteroid(ELEMENT& rubble)
{
    if (spawn_asteroid())
        return;
    rubble.primitive.type = PrimitiveType::None;
    Revive(rubble);
}

void spawn_rubble(ELEMENT& asteroid)
{
    ELEMENT rubble = Animation(Showing(Space.asteroid, kSpinFrames, asteroid.current.location),
                               kRubbleFrames, asteroid.side);
    rubble.death = ReplaceAsteroid;
    AppendElement(rubble);
}

POINT RandomEdgeLocation()
{
    // Bit 0 picks the axis and bit 1 the near or far edge: 3 gives x = kArenaWidth at a random
    // height, 2 gives y = kArenaHeight at a random x.
    const std::uint32_t edge = ZEB_Random();
    const bool far = (edge & 2) != 0;
    if ((edge & 1) != 0)
        return {far ? kArenaWidth : 0, RandomCoordinate(kArenaHeight)};
    return {RandomCoordinate(kArenaWidth), far ? kArenaHeight : 0};
}

constexpr int Sign(int value)
{
    return (value > 0) - (value < 0);
}

void crew_preprocess(ELEMENT& pod)
{
    pod.primitive.color = pod.primitive.color == kPodColor ? kPodFlashColor : kPodColor;
    pod.flags.set(ELEM_REDRAW);

    // A pod with a target moves one pixel along each axis where they differ, so a way of (-30, 0)
    // shifts it by (-1, 0). Without one it turns to its own ship while that has crew, and failing
    // that leaves the search to TrackShip, whose facing is not used.
    if (pod.target) {
        const POINT way = ShortestWay(pod.target->current.location - pod.current.location);
        pod.next.location += PixelsToWorld({Sign(way.x), Sign(way.y)});
    } else if (pod.parent && pod.parent->hasCrew()) {
        pod.target = pod.parent->ship_element;
    } else {
        int facing = 0;
        TrackShip(pod, facing);
    }
}

void crew_collision(ELEMENT& pod, ELEMENT& other, const Contact&)
{
    // The test of the pod's hit points keeps one pod from being counted twice: Vanish below clears
    // them, so a second ship touched in the same frame gains nobody.
    if (other.isShip() && other.life_span != 0 && pod.hit_points != 0 &&
        !DescOf(other).info.ship_flags.has(SF_CREW_IMMUNE)) {
        ProcessSound(GameSound(BattleSound::CrewAboard), &other);
        DeltaCrew(other, 1);
    }
    Vanish(pod);
    pod.flags.set(ELEM_HIT);
}

/// A random pixel along one axis of the hull, on the side that `wake` points to.
int RandomHullOffset(int size, int wake)
{
    // For a size of 20 this gives -10 to 9 when there is no wake on this axis, 0 to 19 when the
    // wake points to the positive side, and -19 to 0 when it points to the negative.
    const int offset = RandomBelow(size);
    return wake == 0 ? offset - size / 2 : offset * Sign(wake);
}

/// The spot on the hull where a pod comes out: in the wake of a moving ship, else toward the
/// attacker.
POINT RandomHatch(const ELEMENT& ship, const ELEMENT& attacker)
{
    const bool moving = IsMoving(ship.velocity);
    const POINT wake =
        moving ? Polar(ship.velocity.travel_angle + kHalfCircle, kPodWakeLength) : POINT{};
    const EXTENT size = GetFrameExtent(ship.intersect.stamp.frame);
    const int x = RandomHullOffset(size.width, wake.x);
    const int y = RandomHullOffset(size.height, wake.y);

    const POINT center = ship.intersect.end;
    const POINT near = center + POINT{x, y};
    const POINT far = moving ? near + wake : WorldToPixels(attacker.next.location);
    // A probe runs from the far point toward the chosen one, against a hull that stands still
    // because its start and end are the same. If they meet, the probe's end is the place of
    // contact and the pod comes out there; if not, it starts at the chosen point.
    INTERSECT_CONTROL approach{.end = near, .stamp = {far, PointAt({}).image}};
    INTERSECT_CONTROL hull{.end = center, .stamp = {center, ship.intersect.stamp.frame}};
    return PixelsToWorld(DrawablesIntersect(approach, hull) != 0 ? approach.end : near);
}

} // namespace

bool spawn_asteroid()
{
    ELEMENT* asteroid = AppendElement({.preprocess = asteroid_preprocess,
                                       .collision = collision,
                                       .death = spawn_rubble,
                                       .side = kNeutralSide,
                                       .flags = ELEM_ENTERING,
                                       .obstacle = true,
                                       .life_span = kNormalLife,
                                       .hit_points = 1,
                                       .mass = kAsteroidMass,
                                       .primitive = kStampPrimitive});
    if (!asteroid)
        return false;

    const POINT location = RandomEdgeLocation();
    // From 16 to 44, in steps of 4.
    const int speed = 16 + 4 * RandomBelow(8);
    SetVelocityVector(asteroid->velocity, speed, RandomBelow(kFacingCount));
    asteroid->current = Showing(Space.asteroid, RandomBelow(kSpinFrames), location);
    asteroid->turn_wait = ToByte(RandomBelow(4));
    // The low bits hold the pause and the top bit the direction, which asteroid_preprocess takes
    // apart again: a pause of 2, spinning backward, is 0x82.
    asteroid->thrust_wait = ToByte(asteroid->turn_wait | (ZEB_Random() & kSpinsBackward));
    return true;
}

void spawn_planet()
{
    ELEMENT* planet = AppendElement({.postprocess = [](ELEMENT& body) { CalculateGravity(body); },
                                     .collision = collision,
                                     .side = kNeutralSide,
                                     .flags = ELEM_ENTERING,
                                     .obstacle = true,
                                     .life_span = kNormalLife + 1,
                                     .hit_points = kPlanetMass,
                                     .primitive = kStampPrimitive,
                                     .current = Showing(Space.planet, 0, {})});
    if (!planet)
        return;
    // It gets its mass last, so as to pull nothing while a place is sought.
    PlaceAtRandom(*planet);
    // Being above kImmovableMass, this is also what makes isPlanet() true, so the planet does not
    // count as one until here.
    planet->mass = kPlanetMass;
}

// Turns up to `count` of the ship's crew into pods, one each. The attacker must have a parent,
// since its ship becomes the pods' first target.
void AbandonShip(ELEMENT& ship, const ELEMENT& attacker, int count)
{
    if (DescOf(ship).info.ship_flags.has(SF_CREW_IMMUNE))
        return;
    for (; count > 0; --count) {
        ELEMENT* pod = AppendElement({.preprocess = crew_preprocess,
                                      .collision = crew_collision,
                                      .parent = ship.parent,
                                      .target = attacker.parent->ship_element,
                                      .side = kNeutralSide,
                                      .flags = ELEM_CREW_POD | ELEM_TIMED | ELEM_ENTERING,
                                      .life_span = kPodLife,
                                      .hit_points = 1,
                                      .primitive = PointPrimitive(kPodColor)});
        // The pod is made before the crew member is taken off, so when the pool is used up nobody
        // is lost and the rest stay aboard.
        if (!pod)
            return;
        DeltaCrew(ship, -1);
        pod->current = PointAt(RandomHatch(ship, attacker));
    }
}

bool IsDriftingCrew(const ELEMENT& element)
{
    // A pod is known by its preprocess function, so giving it another would hide it from this
    // test.
    return element.preprocess == crew_preprocess;
}

void draw_reticle(const ELEMENT& ship)
{
    const ELEMENT* twin = FindElement([&](const ELEMENT& other) {
        return other.isShip() && other.side != ship.side && BelongsTo(other, ship.parent->species);
    });
    if (!twin)
        return;

    // The first mark is for the first human's ship. Peers may differ over showing the marks, so the
    // element is made either way: it takes room in the pool.
    const auto isHuman = [](const ELEMENT& e) {
        return PlayerControl[e.parent->side].has(kHumanControl);
    };
    // Between two humans the lower side gets picture 0 and the other picture 1. Against a computer
    // the human gets 0, and two computers both get 1.
    const bool first = isHuman(ship) && !(isHuman(*twin) && twin->side < ship.side);
    // The mark is timed with a life span of 1, so it has to be made anew to stay in view. With the
    // option off, an empty primitive takes the place of the picture.
    InsertElement({.parent = ship.parent,
                   .side = kNeutralSide,
                   .flags = kEffectFlags | ELEM_BACKGROUND,
                   .life_span = 1,
                   .velocity = ship.velocity,
                   .primitive = opt_reticles != 0 ? kStampPrimitive : PRIMITIVE{},
                   .current = Showing(Space.reticle, first ? 0 : 1, ship.current.location)},
                  disp_q.tail);
}

} // namespace ovn
