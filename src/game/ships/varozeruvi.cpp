// The Varozeruvi ship: a swarm of wandering bubbles, and a second form, the blazer, which rams at
// great speed until its energy is gone.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/ships/habits.h"

namespace ovn {
namespace {

constexpr int kBubbleSpeed = 32;
constexpr int kBubbleSteeringPause = 2;

constexpr int kBlazerSpeed = 60;
constexpr int kBlazerDamage = 3;
// Handed to `weapon_collision` through the blazer's `thrust_wait`, which a shot uses for its blast
// offset.
constexpr int kBlazerBlastOffset = 10;
constexpr int kBlazerMass = 1;
constexpr int kBlazerTurnWait = 1;
// The pilot will not ram with less than this, a third of the full 24. The change itself asks only
// for `special_energy_cost`, which is 2.
constexpr int kEnergyWorthBlazing = 8;
constexpr std::array kBlazerTrailColors = {Rgb(132, 0, 74), Rgb(107, 0, 66), Rgb(66, 0, 49)};

// Only the turn wait needs saving. The guardian's mass still stands in the characteristics, and
// its regeneration is put back as a constant.
struct Guardian {
    std::uint8_t turn_wait = 0; ///< Kept while the ship is a blazer.
};

// Picks a heading that leans toward the enemy but overshoots by a random amount, less than half a
// circle, on the side of the turn. With no target the heading is wholly random. The result is not
// normalized and may be negative or past the last facing.
int WanderTowardEnemy(ELEMENT& bubble)
{
    int facing = bubble.travelFacing();
    // `TrackShip` may change `facing`, so the sum below must be made after this call.
    const std::optional<int> turn = TrackShip(bubble, facing);
    if (!turn)
        return RandomBelow(kFacingCount);
    const int overshoot = RandomBelow(kFacingCount / 2);
    return facing + (*turn <= kFacingAft ? overshoot : -overshoot);
}

/// `turn_wait` holds two waits: for the next picture in its high half, for steering in its low one.
void bubble_preprocess(ELEMENT& bubble)
{
    // The halves are unpacked into bytes of their own because the countdown helpers change the
    // byte they are given.
    std::uint8_t pictureWait = bubble.turn_wait >> 4;
    std::uint8_t steeringWait = bubble.turn_wait & 0x0F;
    if (CountDown(pictureWait)) {
        StepFrame(bubble);
        // A random wait of 0 to 3 keeps bubbles from changing pictures in step.
        pictureWait = ToByte(RandomBelow(4));
    }
    if (EveryPause(steeringWait, kBubbleSteeringPause))
        SetVelocityVector(bubble.velocity, kBubbleSpeed, WanderTowardEnemy(bubble));
    // Both waits must stay below 16 to fit their halves; here they reach 3 and 2 at most. Waits of
    // 3 and 2 are stored as 3 * 16 + 2 = 50.
    bubble.turn_wait = ToByte(pictureWait << 4 | steeringWait);
}

Salvo initialize_bubble(ELEMENT& ship)
{
    // The launch speed is the one `bubble_preprocess` steers with, so a bubble changes direction
    // but not pace.
    return {initialize_missile(ship, {.facing = ship.parent->facing,
                                      .offset = 14,
                                      .speed = kBubbleSpeed,
                                      .life = 192,
                                      .hit_points = 3,
                                      .damage = 2,
                                      .blast_offset = 3,
                                      .preprocess = bubble_preprocess})};
}

void spawn_blazer_trail(ELEMENT& ship)
{
    const auto fade = [](ELEMENT& trail) { FadeThrough(trail, kBlazerTrailColors); };
    ELEMENT* trail =
        LeaveTrail(ship.parent, ship.current, SilhouettePrimitive(kBlazerTrailColors[0]), fade);
    // Just below the ship, and so above the older trail.
    if (ELEMENT* below = ship.pred; trail && below != trail) {
        // An element has a single pair of links, so it must leave the list before it is put in
        // elsewhere.
        RemoveElement(*trail);
        InsertQueue(disp_q, *trail, below);
    }
}

/// The blazer strikes as a shot would, but survives it.
void blazer_collision(ELEMENT& blazer, ELEMENT& other, const Contact& contact)
{
    // Taken before the shot's values are borrowed, so that what the strike changes can be put
    // back.
    const ELEMENT before = blazer;
    blazer.thrust_wait = kBlazerBlastOffset;
    // For `weapon_collision` the mass is the damage: 3 for the strike, and 1 again before the
    // bounce is worked out below.
    blazer.mass = kBlazerDamage;
    weapon_collision(blazer, other, contact);
    blazer.mass = kBlazerMass;
    // The strike marks its shot as spent. Without this the ship would vanish with its first hit.
    blazer.flags.clear(ELEM_VANISHING | ELEM_NO_CONTACT);
    blazer.hit_points = before.hit_points;
    blazer.thrust_wait = before.thrust_wait;
    blazer.life_span = before.life_span;

    if (other.isPlanet() || (other.isShip() && other.life_span > kNormalLife)) {
        // A reference into the starship, so the ship really turns about. The picture is indexed by
        // facing and has to follow.
        int& facing = blazer.parent->facing;
        facing = NormalizeFacing(facing + kFacingAft);
        blazer.next.image = SetAbsFrameIndex(blazer.next.image, facing);
    }
    // The ordinary bounce comes last, with the true mass, flags and hit points back in place.
    collision(blazer, other, contact);
}

// Undoes both `varozeruvi_preprocess`'s change of pictures and the settings made in
// `varozeruvi_postprocess`. Anything new that the blazer alters must be restored here too.
void RevertToGuardian(ELEMENT& ship)
{
    RACE_DESC& desc = DescOf(ship);
    ship.velocity = {};
    // Orders given to the blazer must not be carried out by the guardian in the same frame.
    ship.parent->status.clear(kTurning | kThrust | kWeapon | kUseSpecial | kSpeedFlags);
    desc.characteristics.turn_wait = desc.state<Guardian>().turn_wait;
    // Repeats the figure in `init_varozeruvi`; the two must agree.
    desc.characteristics.energy_regeneration = 1;
    ship.mass = desc.characteristics.ship_mass;
    ship.collision = collision;
    ShowImages(ship, desc.ship_images, GetFrameIndex(ship.next.image));
}

// Clearing kUseSpecial here each frame also lets `varozeruvi_postprocess` tell the frame of the
// change from later ones.
void FlyBlazer(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    owner.status.clear(kThrust | kWeapon | kUseSpecial);
    if (!CountDown(ship.thrust_wait))
        return;
    // The turn itself comes later in the frame; the flight anticipates it.
    const bool turns = ship.turn_wait == 0 && owner.holds(kTurning);
    // Left is -1 and right 1: turning left from facing 5, the blazer already flies along 4.
    const int turn = !turns ? 0 : owner.holds(kTurnLeft) ? -1 : 1;
    owner.status.set(kSpeedFlags);
    SetVelocityVector(ship.velocity, kBlazerSpeed, owner.facing + turn);
    spawn_blazer_trail(ship);
}

// The pictures on show are the only record of which form the ship has. This hook swaps them, and
// the postprocess hook of the same frame does the rest of the change.
void varozeruvi_preprocess(ELEMENT& ship)
{
    RACE_DESC& desc = DescOf(ship);
    if (ShowsSpecialImages(ship)) {
        // Whatever slows the blazer's turning is passed on to the guardian.
        std::uint8_t& kept = desc.state<Guardian>().turn_wait;
        // If the kept wait is 4 and something raises the blazer's from 1 to 3, the sum is 4 + 3 -
        // 1 = 6, and the blazer is back at 1. With no slowing it stays 4 + 1 - 1 = 4.
        kept = ToByte(kept + std::exchange(desc.characteristics.turn_wait, kBlazerTurnWait) -
                      kBlazerTurnWait);
        return desc.info.energy_level == 0 ? RevertToGuardian(ship) : FlyBlazer(ship);
    }
    if (!ship.parent->holds(kUseSpecial))
        return;
    // The change is free, but needs some energy to burn.
    if (const int least = desc.characteristics.special_energy_cost;
        desc.info.energy_level < least) {
        DeltaEnergy(ship, -least);
        return;
    }
    ship.parent->status.clear(kWeapon);
    ShowImages(ship, desc.special_images, GetFrameIndex(ship.next.image));
}

// Acts in the frame of the change, or when a blazer is found with no energy. In other frames it
// leaves the energy counter to run.
void varozeruvi_postprocess(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    RACE_DESC& desc = DescOf(ship);
    const bool justChanged = owner.holds(kUseSpecial);
    if (!ShowsSpecialImages(ship) || (!justChanged && desc.info.energy_level != 0))
        return;

    // A negative regeneration makes the blazer burn its energy, one step each `energy_wait`.
    desc.characteristics.energy_regeneration = -1;
    owner.energy_counter = desc.characteristics.energy_wait;
    if (justChanged) {
        PlayShipSound(ship, kSpecialSound);
        // Old waits would hold up the first flight in `FlyBlazer`, which starts only at a thrust
        // wait of 0.
        ship.turn_wait = ship.thrust_wait = 0;
        ship.mass = kBlazerMass;
        ship.collision = blazer_collision;
        desc.state<Guardian>().turn_wait =
            std::exchange(desc.characteristics.turn_wait, kBlazerTurnWait);
    }
    // Must follow the setting of the counter above, since it replaces the full wait of 8 with 1.
    if (desc.info.energy_level == 0) {
        DeltaEnergy(ship, 1);
        owner.energy_counter = 1;
    }
}

// An enemy that fights at close range must fall to a single strike, so have 3 hit points or fewer.
// Others qualify with up to 9, three strikes, or by being slow.
bool IsEasyToRam(const ELEMENT& enemy)
{
    const RACE_DESC& desc = DescOf(enemy);
    if (desc.weapon_range <= kCloseRange)
        return enemy.hit_points <= kBlazerDamage;
    return enemy.hit_points <= 3 * kBlazerDamage || desc.maneuverability <= kSlowShip;
}

// Compares the course relative to the enemy with the way to it, so an enemy flying into a drifting
// ship counts too.
bool IsClosingOn(const ELEMENT& ship, const ELEMENT& enemy)
{
    const POINT approach =
        GetCurrentVelocityComponents(ship.velocity) - GetCurrentVelocityComponents(enemy.velocity);
    return AngleWithin(ARCTAN(approach), ARCTAN(PlainWay(ship, enemy)), 8);
}

// Concerns are trimmed before the common tactics see them: a blazer ignores crew, and of the
// weapons kept at bay it dodges only plain shots.
void PilotBlazer(ELEMENT& ship, Concerns& concerns)
{
    concerns[CONCERN_CREW].object = nullptr;
    if (CONCERN_DESC& threat = concerns[CONCERN_ENEMY_WEAPON]; IsKeptAtBay(threat)) {
        if (IsPlainShot(*threat.object))
            threat.move_state = MOVE_DODGE;
        else
            threat.object = nullptr;
    }
    ship_intelligence(ship, concerns);
}

void varozeruvi_intelligence(ELEMENT& ship, Concerns& concerns)
{
    if (ShowsSpecialImages(ship))
        return PilotBlazer(ship, concerns);

    STARSHIP& owner = *ship.parent;
    const RACE_DESC& desc = DescOf(ship);
    CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    const bool canRam =
        enemy.object && owner.special_counter == 0 && desc.info.energy_level >= kEnergyWorthBlazing;
    // Set before the common tactics run, as they act on the move state.
    if (enemy.within(16) && !(canRam && IsEasyToRam(*enemy.object)))
        enemy.move_state = MOVE_ENTICE;
    ship_intelligence(ship, concerns);

    if (owner.special_counter == 0) {
        // Ramming is chosen against an enemy with a range of at least 2000, twice the 1000 given
        // below, or against an easy one nearby. `canRam` comes first because it proves there is an
        // enemy to look at.
        const bool attacks =
            canRam && (DescOf(*enemy.object).weapon_range >= 2 * desc.weapon_range ||
                       (enemy.within(15) && IsEasyToRam(*enemy.object)));
        // Overrides whatever the common tactics chose. A weapon within 4 triggers the change even
        // when energy is below kEnergyWorthBlazing.
        owner.ship_input.set(kUseSpecial, attacks || concerns[CONCERN_ENEMY_WEAPON].within(4));
    }
    if (owner.ship_input.has(kUseSpecial) || owner.weapon_counter != 0)
        return;
    if (enemy.within(4) ||
        (enemy.within(12) && enemy.move_state != MOVE_PURSUE && IsClosingOn(ship, *enemy.object)))
        owner.ship_input.set(kWeapon);
}

} // namespace

RACE_DESC init_varozeruvi()
{
    // `special_energy_cost` is a threshold here, not a price. A full battery of 24 pays for eight
    // bubbles at 3 each.
    return {
        .info = {.ship_flags = SF_HOMING_WEAPON | SF_FIRES_FORE,
                 .ship_cost = 20,
                 .crew_level = 20,
                 .max_crew = 20,
                 .energy_level = 24,
                 .max_energy = 24},
        .fleet = {.strength = kUnlimitedStrength, .home = {4999, 4999}},
        .characteristics = {.max_thrust = 24,
                            .thrust_increment = 3,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 3,
                            .special_energy_cost = 2,
                            .energy_wait = 8,
                            .turn_wait = 4,
                            .thrust_wait = 0,
                            .weapon_wait = 0,
                            .special_wait = 0,
                            .ship_mass = 5},
        .weapon_range = 1000,
        .keys = StandardKeys("varozeruvi",
                             {.ship = "guardian", .weapon = "bubble", .special = "blazer"}),
        .hooks = {.intelligence = varozeruvi_intelligence,
                  .preprocess = varozeruvi_preprocess,
                  .postprocess = varozeruvi_postprocess,
                  .init_weapon = initialize_bubble},
    };
}

} // namespace ovn
