// The Dared ship: a continuous laser, a tractor beam, and three satellites that guard it.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"

namespace ovn {
namespace {

constexpr int kLaserReach = 600;
// Indexed by the owner's special counter, so a beam that is held goes through these in order and
// starts again after the fourth.
constexpr std::array kLaserColors = {Rgb(189, 0, 0), Rgb(255, 24, 0), Rgb(255, 140, 0),
                                     Rgb(255, 24, 0)};
// Sparks keep at least this far from the ship, and a shorter beam leaves none.
constexpr int kNearestSpark = 112;

// The weapon pictures. The first 16 are never shown: their corners mark the muzzle.
constexpr int kFirstFlashFrame = 16;
constexpr int kFirstSparkFrame = 32;
constexpr int kSparkFrames = 9;

constexpr int kTractorFocus = 272; ///< Ahead of the ship.
constexpr int kTractorForce = 384;

constexpr int kSatelliteDelay = 16;
constexpr std::array<std::uint8_t, 3> kSatelliteAngles = {0, 21, 43};
constexpr int kSatelliteHitPoints = 10;
constexpr int kOrbitRadius = 256;
constexpr int kSatelliteSpeed = 80;
constexpr int kSatelliteRange = 64; ///< In pixels.
constexpr int kSatelliteReload = 2;
constexpr int kSpinFrames = 8;
constexpr int kWreckFrames = 4;

/// `turn_wait` holds the satellite's angle in its orbit.
POINT OrbitPoint(const ELEMENT& satellite)
{
    // Measured from where the ship will be this frame, so that the orbit does not lag behind a
    // moving ship.
    return satellite.parent->ship_element->next.location + Polar(satellite.turn_wait, kOrbitRadius);
}

void satellite_preprocess(ELEMENT& satellite)
{
    // Makes up for the frame that a timed element loses, so the satellite lasts until something
    // destroys it.
    ++satellite.life_span;
    CycleFrames(satellite, 0, kSpinFrames - 1);
    satellite.turn_wait = ToByte(NormalizeAngle(satellite.turn_wait + 1));
    // Set again by each living satellite in every frame: when one dies and clears the flag, the
    // survivors bring it back.
    DescOf(satellite).info.ship_flags.set(SF_SATELLITE_GUARD);

    // The satellite is steered by its velocity, not placed. Within 80 units it lands exactly on
    // its orbit point; from further off it covers 80 toward it. A way of {48, 64} is 80 long and
    // is closed at once, while {60, 80} is 100 long and leaves 20 for the next frame.
    const POINT way = ShortestWay(OrbitPoint(satellite) - satellite.current.location);
    const bool inReach = LengthSquared(way) <= kSatelliteSpeed * kSatelliteSpeed;
    SetVelocityComponents(satellite.velocity,
                          inReach ? way * kVelocityScale
                                  : Polar(ARCTAN(way), kSatelliteSpeed * kVelocityScale));
}

/// Shoots the weakest thing in range, and of equals the nearest.
void spawn_point_defense(ELEMENT& timer)
{
    // The timer was started on the satellite, which it keeps as its target; its parent is the
    // ship's owner.
    ELEMENT* satellite = timer.target;
    if (!satellite)
        return;
    const ELEMENT* best = nullptr;
    std::pair<int, int> bestRank{UINT8_MAX, kSatelliteRange + 1};
    // Walks from the timer toward the head of the queue, so what was queued after the timer is not
    // considered.
    for (const ELEMENT* other = timer.pred; other; other = other->pred) {
        const POINT way = PlainWay(*satellite, *other);
        // Pairs compare by hit points first, and by squared distance only when those are equal:
        // {1, 900} beats {2, 100}.
        const std::pair<int, int> rank{other->hit_points, PixelDistanceSquared(way)};
        // Hostility is judged from the ship, but range from the satellite. The strict comparison
        // keeps the first found of two equal targets.
        if (IsHostileTo(*timer.parent->ship_element, *other) &&
            WithinPixels(way, kSatelliteRange) && rank < bestRank) {
            best = other;
            bestRank = rank;
        }
    }
    // The reload wait starts only when a laser was really launched. Without a target, or without
    // room for the beam, the satellite may look again as soon as its next turn comes.
    if (best && Launch(initialize_laser(
                    *satellite, {.reach = PlainWay(*satellite, *best), .color = Rgb(255, 82, 82)})))
        satellite->thrust_wait = kSatelliteReload;
}

void satellite_postprocess(ELEMENT& satellite)
{
    // A satellite with no life left is about to die and must not start another shot.
    if (CountDown(satellite.thrust_wait) && satellite.life_span != 0)
        StartTimer(satellite, spawn_point_defense);
}

void satellite_death(ELEMENT& satellite)
{
    // This may be wrong for one moment if other satellites live on; their next preprocess sets the
    // flag again.
    DescOf(satellite).info.ship_flags.clear(SF_SATELLITE_GUARD);
    // Replaces the callbacks, so satellite_preprocess no longer prolongs the life and the wreck
    // ends after its four frames.
    PlayOut(satellite, kWreckFrames);
    // The spinning pictures are 0 to 7, so the wreck begins at picture 8.
    ShowFrame(satellite, kSpinFrames);
    // No longer an angle. It has to follow PlayOut, which sets this field to 0.
    satellite.turn_wait = 1;
}

void spawn_satellites(ELEMENT& timer)
{
    STARSHIP& owner = *timer.parent;
    for (std::size_t i = 0; i < kSatelliteAngles.size(); ++i) {
        // A ship that has not retreated yet gets fresh satellites. One that comes back takes their
        // hit points from stored_words, where 0 means that the satellite of that place does not
        // appear.
        const std::uint16_t hitPoints =
            owner.retreat_count == 0 ? kSatelliteHitPoints : owner.stored_words[i];
        if (hitPoints == 0)
            continue;
        ELEMENT* satellite = AppendElement({.preprocess = satellite_preprocess,
                                            .postprocess = satellite_postprocess,
                                            .death = satellite_death,
                                            .parent = &owner,
                                            .side = timer.side,
                                            .flags = ELEM_ENTERING | ELEM_SKIP_KIN | ELEM_TIMED,
                                            .obstacle = true,
                                            .life_span = 2,
                                            .hit_points = hitPoints,
                                            .mass = 10,
                                            .turn_wait = kSatelliteAngles[i],
                                            .primitive = kStampPrimitive});
        // The place is filled in after the append because OrbitPoint reads the parent and the
        // angle that the new element holds. The first picture is drawn from 0 to 7, the range that
        // CycleFrames goes through.
        if (satellite)
            satellite->current = Showing(DescOf(timer).special_images, RandomBelow(kSpinFrames),
                                         OrbitPoint(*satellite));
    }
}

void dared_preprocess(ELEMENT& ship)
{
    StartTimer(ship, spawn_satellites, kSatelliteDelay);
    // Runs once per descriptor. If the hook stayed, every frame would start another timer and so
    // bring three more satellites.
    DescOf(ship).hooks.preprocess = nullptr;
}

ELEMENT* AddWeaponEffect(const ELEMENT& ship, int frame, int frameCount, POINT place)
{
    // Serves both the sparks and the muzzle flash. The result is null when there is no room, so a
    // caller that goes on to move the effect must check it.
    ELEMENT effect =
        Animation(Showing(DescOf(ship).weapon_images, frame, place), frameCount, ship.side);
    effect.parent = ship.parent;
    effect.flags.set(ELEM_SKIP_KIN);
    return AppendElement(effect);
}

/// Hands the next colour back to the ship, and mostly leaves a spark somewhere along the beam.
void laser_death(ELEMENT& laser)
{
    // initialize_megawatt_laser left the next colour's index in turn_wait. Since dared_postprocess
    // sets the counter to 0 in each frame, the sequence goes on only while there is a beam to hand
    // it back; after a pause it starts from the first colour.
    laser.parent->special_counter = laser.turn_wait;
    const ELEMENT& ship = *laser.parent->ship_element;
    const POINT beam = PlainWayBefore(ship, laser);
    // One beam in eight leaves no spark. The draw comes first, so it is taken for short beams too.
    // The length test also keeps the divisor below at 1 or more.
    if (RandomBelow(8) == 0 || Length(beam) < kNearestSpark)
        return;
    // Without room for the spark, its place is not drawn either.
    ELEMENT* spark = AddWeaponEffect(ship, kFirstSparkFrame, kSparkFrames, ship.current.location);
    if (!spark)
        return;
    // For a beam of 600 the divisor is 489, which gives distances from 112 to 600, both included.
    const int distance = kNearestSpark + ToWord(ZEB_Random()) % (Length(beam) - kNearestSpark + 1);
    spark->current.location += Polar(ARCTAN(beam), distance);
}

/// The special counter is the beam's colour.
Salvo initialize_megawatt_laser(ELEMENT& ship)
{
    const STARSHIP& owner = *ship.parent;
    const RECT marker = GetFrameRect(DescOf(ship).weapon_images[owner.facing]);
    // The corner is in pixels, so the ship is snapped to a pixel before the offset is added. The
    // shift then goes back to being relative to the ship's exact place.
    const POINT muzzle = SnapToPixel(ship.next.location) + PixelsToWorld({marker.x, marker.y});
    ELEMENT* laser = initialize_laser(
        ship, {.shift = muzzle - ship.next.location,
               .reach = Ahead(owner.facing, kLaserReach),
               .facing = owner.facing,
               .damage = 2,
               .color = kLaserColors[owner.special_counter % kLaserColors.size()]});
    if (laser) {
        laser->death = laser_death;
        // Kept in the laser until laser_death passes it on. After colour 3 comes (3 + 1) % 4 = 0.
        laser->turn_wait = ToByte((owner.special_counter + 1) % std::ssize(kLaserColors));
    }
    return {laser};
}

void LeaveAfterimages(const ELEMENT& victim, int angle)
{
    // Distances ahead of the victim on the line of the pull; the further off an image is, the
    // darker its blue.
    constexpr struct {
        int distance;
        COLOR color;
    } kAfterimages[] = {{32, Rgb(0, 0, 132)},
                        {68, Rgb(0, 0, 115)},
                        {112, Rgb(0, 0, 99)},
                        {168, Rgb(0, 0, 74)},
                        {240, Rgb(0, 0, 57)}};

    for (const auto& [distance, color] : kAfterimages) {
        // Copies the picture and place that the victim has this frame, so the images match its
        // present facing. They live for one frame, and a pull that goes on leaves a new set each
        // time.
        STATE state = victim.next;
        state.location += Polar(angle, distance);
        PrependElement({.parent = victim.parent,
                        .side = victim.side,
                        .flags = ELEM_NO_CONTACT | ELEM_SKIP_KIN | ELEM_TIMED | ELEM_POST_DONE,
                        .life_span = 1,
                        .velocity = victim.velocity,
                        .primitive = SilhouettePrimitive(color),
                        .current = state,
                        .next = state});
    }
}

void PullEnemy(ELEMENT& ship)
{
    // Comes before the search for a target: the sound is heard, and the energy already spent, even
    // if there is nothing to pull.
    PlayShipSound(ship, kSpecialSound, ship.target);
    int tracked = 0;
    // TrackShip is called for the target it leaves in the ship; the facing in `tracked` is not
    // used.
    if (!TrackShip(ship, tracked) || ship.target->mass >= kImmovableMass)
        return;
    ELEMENT& victim = *ship.target;
    // The pull is toward a point 272 ahead of the ship's nose, not toward the ship, so the enemy
    // is drawn into the line of fire.
    const int angle = ARCTAN(PlainWay(victim, ship) + Ahead(ship.parent->facing, kTractorFocus));
    // Heavier ships are pulled less: a mass of 6 gives 384 / 6 = 64, a mass of 9 gives 42 after
    // rounding down.
    DeltaVelocityComponents(victim.velocity, Polar(angle, kTractorForce / victim.mass));

    // The pull can carry the victim past what its own engines reach, so its speed flags are worked
    // out anew. Squares are compared, which needs no root. At exactly top speed only kAtMaxSpeed
    // is set, above it both are.
    const std::int64_t speed = LengthSquared(GetCurrentVelocityComponents(victim.velocity));
    const std::int64_t topSpeed =
        LengthSquared({DescOf(victim).characteristics.max_thrust * kVelocityScale, 0});
    victim.parent->status.set(kAtMaxSpeed, speed >= topSpeed);
    victim.parent->status.set(kBeyondMaxSpeed, speed > topSpeed);
    LeaveAfterimages(victim, angle);
}

void dared_postprocess(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    // The counter is still the colour of the beam just fired, so the flash shows with colours 0
    // and 2, in every other frame of a held beam.
    if (HasJustFired(ship, PrimitiveType::Line) && owner.special_counter % 2 == 0)
        AddWeaponEffect(ship, kFirstFlashFrame + owner.facing, 1, ship.next.location);
    if (owner.holds(kUseSpecial) && PayForSpecial(ship))
        PullEnemy(ship);
    // Must come last, as the flash needs the old value. laser_death restores it if there was a
    // beam.
    owner.special_counter = 0;
}

void dared_intelligence(ELEMENT& ship, Concerns& concerns)
{
    ship_intelligence(ship, concerns);

    // A distant enemy is pulled when the two fly much the same way: in a chase.
    STARSHIP& owner = *ship.parent;
    // Reads the input that ship_intelligence has just chosen, so it has to run after it.
    const CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    const bool chasing = enemy.object && enemy.turns > 12 &&
                         AngleWithin(ship.velocity.travel_angle,
                                     enemy.object->velocity.travel_angle, kQuarterCircle - 1);
    // A counter other than 0 means that a beam was fired a moment ago. The tractor waits for that
    // and for the laser, so the two do not drain the battery together.
    owner.ship_input.set(kUseSpecial,
                         chasing && owner.special_counter == 0 && !owner.ship_input.has(kWeapon));
}

} // namespace

RACE_DESC init_dared()
{
    // SF_SATELLITE_GUARD is only the value at the start; from then on the satellites set and clear
    // it.
    return {
        .info = {.ship_flags =
                     SF_HOMING_SPECIAL | SF_SATELLITE_GUARD | SF_INSTANT_WEAPON | SF_FIRES_FORE,
                 .ship_cost = 30,
                 .crew_level = 42,
                 .max_crew = 42,
                 .energy_level = 42,
                 .max_energy = 42},
        .characteristics = {.max_thrust = 35,
                            .thrust_increment = 7,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 2,
                            .special_energy_cost = 1,
                            .energy_wait = 1,
                            .turn_wait = 3,
                            .thrust_wait = 5,
                            .weapon_wait = 0,
                            .special_wait = 0,
                            .ship_mass = 9},
        .weapon_range = kCloseRange,
        .keys =
            StandardKeys("dared", {.ship = "avatar", .weapon = "muzzle", .special = "satellite"}),
        .hooks = {.intelligence = dared_intelligence,
                  .preprocess = dared_preprocess,
                  .postprocess = dared_postprocess,
                  .init_weapon = initialize_megawatt_laser},
    };
}

} // namespace ovn
