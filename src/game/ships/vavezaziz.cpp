// The VavEzaZiz ship: a spray of shots that stray and slow down, and a tongue that is deadly up
// close.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"

namespace ovn {
namespace {

constexpr int kSpitPause = 2;
constexpr int kSpitBraking = 8;
constexpr int kSpitAimMargin = 80;

// On each step the picture decides what happens: reaching picture 1 bends the course, and any
// other picture slows the shot.
void spit_preprocess(ELEMENT& spit)
{
    if (!EveryPause(spit.turn_wait, kSpitPause))
        return;
    StepFrame(spit);
    const int angle = spit.velocity.travel_angle;
    // A negative length along the line of travel takes speed away without turning the shot.
    if (GetFrameIndex(spit.next.image) != 1)
        return DeltaVelocityComponents(spit.velocity, Polar(angle, -kSpitBraking * kVelocityScale));
    // The remainder is 0, 1 or 2, so the course bends by -1, 0 or 1: a draw of 5 leaves 2 and
    // gives 1.
    const int stray = ToWord(ZEB_Random()) % 3 - 1;
    // The present length is used again, so straying costs no speed.
    SetVelocityComponents(
        spit.velocity, Polar(angle + stray, Length(GetCurrentVelocityComponents(spit.velocity))));
}

Salvo initialize_spit(ELEMENT& ship)
{
    return {initialize_missile(ship, {.facing = ship.parent->facing,
                                      .offset = 13,
                                      .speed = 104,
                                      .inherited_velocity = {2, 3},
                                      .life = 10,
                                      .damage = 1,
                                      .preprocess = spit_preprocess})};
}

/// Only the first lash hurts. Any touch stops the tongue growing, and draws it in sooner.
void tongue_collision(ELEMENT& segment, ELEMENT& other, const Contact& contact)
{
    // The ship's special counter is also the tongue's length, so shortening it here shortens the
    // tongue made in later frames.
    std::uint8_t& length = segment.parent->special_counter;
    // Must be tested before the length changes. The tongue has its full length only at the start
    // of a lash, and that is what marks the first one.
    if (length == DescOf(segment).characteristics.special_wait)
        weapon_collision(segment, other, contact);
    // Takes off the segments that would have followed. Touched with 2 to come at length 6, the
    // tongue drops to 4 and no longer hurts. Several segments may touch in one frame, so the
    // result is held at 0 or above.
    length = ToByte(std::max(length - std::exchange(segment.turn_wait, 0), 0));
    segment.flags.set(ELEM_NO_CONTACT);
}

// Declared ahead because it and `spawn_tongue` refer to each other.
void tongue_postprocess(ELEMENT& segment);

/// The tongue is made anew every frame, each segment from the one before. A segment's `turn_wait`
/// is how many more follow it.
void spawn_tongue(const ELEMENT& source, int following, POINT shift)
{
    // A life of 1 lets each segment last just its frame. `following` travels in `turn_wait`, which
    // `tongue_postprocess` reads to go on with the chain.
    Launch(ForwardShot(source, {.shift = shift,
                                .life = 1,
                                .damage = 12,
                                .blast_offset = 4,
                                .image_set = &DescOf(source).special_images,
                                .turn_wait = following,
                                .postprocess = tongue_postprocess,
                                .collision = tongue_collision}));
}

void tongue_postprocess(ELEMENT& segment)
{
    // The tip ends the chain. A lash started with 6 therefore has seven segments, counted 6 down
    // to 0.
    if (segment.turn_wait == 0)
        return;
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    const int facing = segment.parent->facing;
    // Only the signs of this vector are used. Its great length keeps a small part from being
    // rounded to 0.
    const POINT outward = Ahead(facing, 1 << kSineShift);
    const EXTENT size = GetFrameExtent(DescOf(segment).special_images[facing]);
    // Moves by half a picture along each axis the tongue points to. For a 20 by 12 picture and
    // signs 1 and -1 that is 10 and -6 pixels; an axis with sign 0 adds nothing.
    spawn_tongue(
        segment, segment.turn_wait - 1,
        PixelsToWorld({size.width / 2 * sign(outward.x), size.height / 2 * sign(outward.y)}));
}

void vavezaziz_postprocess(ELEMENT& ship)
{
    if (UseSpecial(ship))
        PlayShipSound(ship, kSpecialSound);
    // Read after `UseSpecial`, so a new lash shows in the frame it begins. From then on the first
    // segment is launched from here each frame until the counter is 0.
    if (const int length = ship.parent->special_counter; length != 0)
        spawn_tongue(ship, length, {});
}

// The test for an object must come first, as it guards the dereference.
bool IsWorthSpittingAt(const ELEMENT& ship, const CONCERN_DESC& concern)
{
    return concern.object && ship_weapons(ship, *concern.object, kSpitAimMargin);
}

void vavezaziz_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    // Kept in a variable because it also holds back the spit at the end, whatever the common
    // tactics do in between.
    const bool goesForTongue = owner.special_counter == 0 && enemy.within(4);
    if (goesForTongue)
        enemy.move_state = MOVE_PURSUE;
    // The tongue only lashes straight ahead, so the facing must match exactly. `goesForTongue` is
    // tested first and so guards the enemy's pointer.
    if (owner.special_counter == 0)
        owner.ship_input.set(
            kUseSpecial, goesForTongue && owner.facing == FacingOf(PlainWay(ship, *enemy.object)));

    // The common tactics aim too exactly for so wayward a shot, so they are kept from firing.
    ++owner.weapon_counter;
    ship_intelligence(ship, concerns);
    // Takes back the extra count. If something is left, the weapon was not ready in the first
    // place.
    if (--owner.weapon_counter != 0)
        return;
    const CONCERN_DESC& threat = concerns[CONCERN_ENEMY_WEAPON];
    // A threat being dodged is not shot at, but the enemy ship still may be.
    owner.ship_input.set(kWeapon, !goesForTongue && ((threat.move_state != MOVE_DODGE &&
                                                      IsWorthSpittingAt(ship, threat)) ||
                                                     IsWorthSpittingAt(ship, enemy)));
}

} // namespace

RACE_DESC init_vavezaziz()
{
    // `special_wait` is both the pause between lashes and the tongue's full length, so raising it
    // also lengthens the reach. At a cost of 7, a full battery of 10 allows one lash.
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 8,
                 .crew_level = 10,
                 .max_crew = 10,
                 .energy_level = 10,
                 .max_energy = 10},
        .fleet = {.strength = 58, .home = {3761, 5333}},
        .characteristics = {.max_thrust = 42,
                            .thrust_increment = 10,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 7,
                            .energy_wait = 4,
                            .turn_wait = 1,
                            .thrust_wait = 0,
                            .weapon_wait = 0,
                            .special_wait = 6,
                            .ship_mass = 5},
        .weapon_range = 400,
        .keys = StandardKeys("vavezaziz",
                             {.ship = "stinger", .weapon = "spit", .special = "proboscis"}),
        .hooks = {.intelligence = vavezaziz_intelligence,
                  .postprocess = vavezaziz_postprocess,
                  .init_weapon = initialize_spit},
    };
}

} // namespace ovn
