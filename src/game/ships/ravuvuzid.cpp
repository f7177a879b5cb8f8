// The Ravuvuzid ship: a pair of weak guns, and an afterburner that leaves a trail of fire. The
// ship's `race_byte` says on which side the second gun fires next.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/ships/habits.h"

namespace ovn {
namespace {

// Runs a ship whose special key replaces ordinary thrust with a faster burn that drops one fire
// element per burning frame. The preprocess hook runs the burn, pays for it and swaps the side
// gun, while the weapon hook fires two shots at once. The special counter is a three-step payment
// cycle here, not a recharge delay. For a computer pilot, the intelligence hook picks a move
// state, lets ship_intelligence steer, and only then decides on the burner, since that choice
// reads the keys just pressed.
constexpr int kSideGunDistance = 25;
constexpr int kBurnerThrust = 12;
constexpr int kBurnerSpeed = 72;

// The fire flickers between its last two pictures, then burns down through the others.
constexpr int kLowFlickerFrame = 6;
constexpr int kFlickerPause = 2;
// A pause of 2 changes the picture every third frame, so the six steps from picture 6 down to
// picture 0 take 6 * 3 = 18 frames.
constexpr int kBurnDownFrames = kLowFlickerFrame * (kFlickerPause + 1);

Salvo initialize_weapon(ELEMENT& ship)
{
    const STARSHIP& owner = *ship.parent;
    MISSILE_INIT horn{.offset = 17,
                      .speed = 72,
                      .inherited_velocity = kAllOfIt,
                      .life = 10,
                      .hit_points = 2,
                      .damage = 1,
                      .blast_offset = 8};
    ELEMENT* middle = ForwardShot(ship, horn);
    // The middle shot is already launched, so the same settings can be changed for the side gun:
    // it starts 25 to one side and less far forward, with speed, life and damage unchanged.
    horn.offset = 9;
    horn.shift = Ahead(owner.facing + kFacingRight,
                       owner.race_byte != 0 ? kSideGunDistance : -kSideGunDistance);
    return {middle, ForwardShot(ship, horn)};
}

void flame_napalm_preprocess(ELEMENT& fire)
{
    // Cleared on every frame, so whatever speed the fire was given or picked up, it stays where it
    // was dropped.
    fire.velocity = {};
    if (fire.has(ELEM_NO_CONTACT)) {
        fire.flags.clear(ELEM_NO_CONTACT);
        fire.primitive = kStampPrimitive;
        RefreshIntersect(fire);
    } else if (EveryPause(fire.turn_wait, kFlickerPause)) {
        // Above 18 frames of life, picture 6 jumps back to the last one, which keeps the flicker
        // going. From 18 down the jump is barred and each change steps one picture lower.
        if (fire.life_span > kBurnDownFrames &&
            GetFrameIndex(fire.current.image) == kLowFlickerFrame)
            ShowFrame(fire, GetFrameCount(fire.current.image) - 1);
        else
            StepFrame(fire, -1);
    }
}

/// The fire catches a frame later, when the ship has moved on.
void DropNapalm(ELEMENT& ship)
{
    const ImageSet& images = DescOf(ship).special_images;
    ELEMENT* fire =
        initialize_missile(ship, {.life = 96,
                                  .hit_points = 2,
                                  .damage = 2,
                                  .image_set = &images,
                                  .image_index = images.count() - 1,
                                  .turn_wait = kFlickerPause,
                                  .flags = ELEM_SKIP_KIN | ELEM_NO_CONTACT | ELEM_PRE_DONE,
                                  .preprocess = flame_napalm_preprocess});
    if (!fire)
        return;
    // Undrawn and without contact for its first frame. The first run of flame_napalm_preprocess
    // undoes both, and refreshes the intersection data because the fire becomes touchable only
    // then.
    fire->primitive.type = PrimitiveType::None;
    fire->next = fire->current;
    InsertQueue(disp_q, *fire, disp_q.head);
    PlayShipSound(ship, kSpecialSound);
}

void Afterburn(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    // On the first frame of a burn the speed flags still describe ordinary flight, with its limit
    // of 28, and would mislead a thrust that is limited to 72.
    if (!owner.keepsHolding(kUseSpecial))
        owner.status.clear(kSpeedFlags);
    // A wait of at least 1 keeps the ship's ordinary thrust from being added to the burner's in
    // the same frame.
    ship.thrust_wait = std::max<std::uint8_t>(ship.thrust_wait, 1);
    ApplyThrust(ship, {owner.facing, kBurnerThrust, kBurnerSpeed, owner.status});

    // It pays in two frames out of three.
    if (owner.special_counter == 0 || owner.special_counter == 2)
        DeltaEnergy(ship, -1);
    // Starting from 3 and falling by one a frame, the counter is seen here as 0, 2, 1, 0 and so
    // on: pay, pay, free, pay.
    if (owner.special_counter == 0)
        owner.special_counter = 3;
    DropNapalm(ship);
}

void ravuvuzid_preprocess(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    // The counter passes through 1 once on its way down from the weapon wait of 3, so the side
    // changes once for each salvo and not once a frame.
    if (owner.weapon_counter == 1)
        owner.race_byte = owner.race_byte == 0;

    if (!owner.holds(kUseSpecial)) {
        // The key has just been let go. Top speed under the burner is far above the ship's own
        // limit, so the flag is raised to say so before ordinary thrust takes over again.
        if (owner.old_status.has(kUseSpecial) && owner.status.has(kAtMaxSpeed))
            owner.status.set(kBeyondMaxSpeed);
    } else if (DescOf(ship).info.energy_level == 0) {
        DeltaEnergy(ship, -1);
    } else {
        Afterburn(ship);
    }
}

bool BurnsToEscape(const ELEMENT& ship, const ELEMENT& shot)
{
    const STARSHIP& owner = *ship.parent;
    // The shot's course is turned about before the comparison: a shot flying exactly against the
    // ship's heading then matches it, and two facings either way still count as head on.
    const bool comesHeadOn = FacingWithin(shot.travelFacing() + kFacingAft, owner.facing, 2);
    return owner.ship_input.has(kThrust) || IsSteady(ship) || !comesHeadOn;
}

// In pursuit the burner is a sprint, which needs more than 2 energy and stops being asked for once
// the ship is flat out. When enticing, it lays fire in the path of a chaser.
bool BurnsAgainst(const ELEMENT& ship, const CONCERN_DESC& enemy)
{
    const STARSHIP& owner = *ship.parent;
    if (enemy.move_state == MOVE_PURSUE) {
        const bool isFlatOut = owner.holds(kUseSpecial) && owner.status.has(kSpeedFlags);
        return DescOf(ship).info.energy_level > 2 && IsSteady(ship) && !isFlatOut;
    }
    if (enemy.move_state != MOVE_ENTICE)
        return false;
    if (enemy.turns > 24)
        return !owner.ship_input.has(kTurning);
    const int bearing = ARCTAN(PlainWay(ship, *enemy.object));
    const bool isBehind =
        AngleWithin(bearing, FacingToAngle(owner.facing + kFacingAft), kQuarterCircle);
    const bool follows =
        AngleWithin(bearing, enemy.object->velocity.travel_angle + kHalfCircle, 10);
    // Beyond 24 turns the ship burns whenever it flies straight, and from 17 to 24 it does not
    // burn. From 12 to 16 the enemy must be behind and heading for the ship, and below 12 being
    // behind is enough.
    return enemy.turns <= 16 && isBehind && (enemy.turns < 12 || follows);
}

void ravuvuzid_intelligence(ELEMENT& ship, Concerns& concerns)
{
    constexpr int kBriskSpeed = 16 * kVelocityScale;
    STARSHIP& owner = *ship.parent;
    CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    const CONCERN_DESC& threat = concerns[CONCERN_ENEMY_WEAPON];
    if (enemy.object) {
        // Both sides are squared, which compares speeds without taking a root.
        const bool isBrisk = LengthSquared(GetCurrentVelocityComponents(enemy.object->velocity)) >
                             kBriskSpeed * kBriskSpeed;
        // Set before ship_intelligence, which steers by it, and read again by BurnsAgainst
        // afterwards.
        enemy.move_state = enemy.within(8) && isBrisk ? MOVE_ENTICE : MOVE_PURSUE;
    }
    ship_intelligence(ship, concerns);
    if (owner.special_counter != 0)
        return;

    const bool burns = IsKeptAtBay(threat) ? BurnsToEscape(ship, *threat.object)
                                           : enemy.object && BurnsAgainst(ship, enemy);
    owner.ship_input.set(kUseSpecial, burns);
    // The burner does the pushing, so the thrust key is let go. With no energy there is no burn,
    // and the key stays as it was.
    if (burns && DescOf(ship).info.energy_level != 0)
        owner.ship_input.clear(kThrust);
}

} // namespace

// The special wait is 0 because Afterburn keeps its own cycle. Leaving regeneration aside, a full
// battery of 14 pays for 20 frames of burning, as two frames in three cost 1.
RACE_DESC init_ravuvuzid()
{
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 10,
                 .crew_level = 10,
                 .max_crew = 10,
                 .energy_level = 14,
                 .max_energy = 14},
        .fleet = {.strength = 150, .home = {2535, 8358}},
        .characteristics = {.max_thrust = 28,
                            .thrust_increment = 7,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 2,
                            .special_energy_cost = 1,
                            .energy_wait = 6,
                            .turn_wait = 1,
                            .thrust_wait = 0,
                            .weapon_wait = 3,
                            .special_wait = 0,
                            .ship_mass = 4},
        .weapon_range = 360,
        .keys = StandardKeys("ravuvuzid", {.ship = "torch", .weapon = "horn", .special = "napalm"}),
        .hooks = {.intelligence = ravuvuzid_intelligence,
                  .preprocess = ravuvuzid_preprocess,
                  .init_weapon = initialize_weapon},
    };
}

} // namespace ovn
