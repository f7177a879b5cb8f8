// The Ozevari ship: a blob that swells for as long as the weapon is held, and a shot that leaves
// the enemy turning helplessly.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/ships/habits.h"

namespace ovn {
namespace {

enum Sound { kConfusionSound = 1, kSwellSound, kReleaseSound };

// A blob's `turn_wait` is its level, with a flag, and its `thrust_wait` the time to the next level.
constexpr std::uint8_t kPulsingDown = 0x80;
constexpr int kTopLevel = 3;
// A blob that is held from level 0 reaches level 3 after three spans of 72, which is 216 frames.
constexpr int kFramesPerLevel = 72;
constexpr int kPicturesPerLevel = 5;
// Four levels of 5 pictures take up 0 to 19.
constexpr int kFirstBurstFrame = 20;
// Doubled at each level: 2, 4, 8, 16.
constexpr int kLeastDamage = 2;
constexpr int kReleaseSpeed = 180;
constexpr int kReleasedLife = 10;
constexpr int kMuzzleOffset = 24;

constexpr int kConfusionFrames = 400;
constexpr int kSpinPictures = 8; ///< Of the shot, and then as many of its effect.

int LevelOf(const ELEMENT& blob)
{
    // Needed wherever the level is used as a number, as the flag would turn level 2 into 130.
    return blob.turn_wait & ~kPulsingDown;
}

/// The next picture, to and fro among those of the blob's level.
FRAME Pulse(ELEMENT& blob)
{
    const int position = GetFrameIndex(blob.current.image) % kPicturesPerLevel;
    // At either end the direction flips before the step, so the pictures go 3, 4, 3 and 1, 0, 1
    // without showing an end twice.
    if (position == ((blob.turn_wait & kPulsingDown) ? 0 : kPicturesPerLevel - 1))
        blob.turn_wait ^= kPulsingDown;
    // Only the direction is stored in the blob; the caller has to put the returned picture in
    // place.
    return SetRelFrameIndex(blob.current.image, (blob.turn_wait & kPulsingDown) ? -1 : 1);
}

void pump_up_preprocess(ELEMENT& blob)
{
    if (--blob.thrust_wait % 2 != 0)
        ShowFrame(blob, GetFrameIndex(Pulse(blob)));
}

/// It flies on through anything weaker than itself.
void pump_up_collision(ELEMENT& blob, ELEMENT& other, const Contact& contact)
{
    const int radius = GetFrameExtent(blob.next.image).width / 2;
    // weapon_collision takes the blast offset from `thrust_wait`, so the field is lent to it with
    // the radius, which sets the blast at the blob's rim. The countdown goes back in if the blob
    // flies on.
    const std::uint8_t untilNextLevel = std::exchange(blob.thrust_wait, ToByte(radius));
    RestyleBlast(weapon_collision(blob, other, contact), *blob.next.farray, kFirstBurstFrame,
                 LevelOf(blob) + 3);
    // A blob swollen to a mass of 16 passes through anything up to 15; an equal mass ends it.
    if (other.mass < blob.mass) {
        blob.thrust_wait = untilNextLevel;
        return;
    }
    blob.flags.set(ELEM_VANISHING);
    // Otherwise a blob that was hit while still held would be replaced by a new one.
    blob.postprocess = nullptr;
    blob.thrust_wait = 0;
}

void pump_up_postprocess(ELEMENT& held);

ELEMENT* NewBlob(const ELEMENT& ship)
{
    // Starts at the lowest level. The blast offset doubles as the countdown to the next level, and
    // two frames of life are enough because pump_up_postprocess replaces a held blob.
    return initialize_missile(ship, {.facing = ship.parent->facing,
                                     .offset = kMuzzleOffset,
                                     .speed = 96,
                                     .life = 2,
                                     .hit_points = kLeastDamage,
                                     .damage = kLeastDamage,
                                     .blast_offset = kFramesPerLevel,
                                     .postprocess = pump_up_postprocess,
                                     .collision = pump_up_collision});
}

void Swell(ELEMENT& blob, const ELEMENT& before)
{
    blob.current.image = before.current.image;
    blob.turn_wait = before.turn_wait;
    blob.thrust_wait = ToByte(before.thrust_wait - 1);
    // Uses the level before any rise below, so the frame that reaches level 1 still has 2, and the
    // next has 4.
    blob.hit_points = blob.mass = ToByte(kLeastDamage << LevelOf(before));

    if (blob.thrust_wait % 2 != 0)
        blob.current.image = Pulse(blob);
    if (blob.thrust_wait != 0)
        return;
    blob.thrust_wait = kFramesPerLevel;
    if (LevelOf(blob) < kTopLevel) {
        ++blob.turn_wait;
        // Keeps the same place among the next level's pictures, as from 3 to 8.
        blob.current.image = SetRelFrameIndex(blob.current.image, kPicturesPerLevel);
        PlayShipSound(blob, kSwellSound);
    }
}

void Release(ELEMENT& blob, const ELEMENT& ship)
{
    blob.life_span = kReleasedLife;
    // From now on the preprocess does the pulsing, and with the postprocess gone nothing replaces
    // the blob.
    blob.preprocess = pump_up_preprocess;
    blob.postprocess = nullptr;
    // Speed, life and inherited share have to match initialize_test_pump_up, or the computer would
    // aim along a wrong path.
    SetVelocityComponents(blob.velocity,
                          Ahead(ship.parent->facing, kReleaseSpeed * kVelocityScale));
    InheritVelocity(blob, ship, kHalfOfIt);
    PlayShipSound(blob, kReleaseSound);
}

/// A blob that is held is replaced every frame by a new one at the muzzle.
void pump_up_postprocess(ELEMENT& held)
{
    // In its first frame the blob is only brought to rest at the muzzle; its successor comes a
    // frame later.
    if (held.has(ELEM_ENTERING)) {
        held.velocity = {};
        return;
    }
    STARSHIP& owner = *held.parent;
    ELEMENT& ship = *owner.ship_element;
    ELEMENT* blob = Launch(NewBlob(ship));
    if (!blob)
        return;
    DeltaEnergy(ship, 0);
    Swell(*blob, held);
    // Kept at 1 while the key is down, so the weapon does not come ready for a second blob.
    // ozevari_intelligence reads the 1 as the sign of charging.
    if (owner.keepsHolding(kWeapon))
        owner.weapon_counter = 1;
    else
        Release(*blob, ship);
    // The old blob is neither drawn nor touched from here on, so the two do not act together.
    held.primitive.type = PrimitiveType::None;
    held.flags.set(ELEM_NO_CONTACT);
}

Salvo initialize_pump_up(ELEMENT& ship)
{
    return {NewBlob(ship)};
}

/// What a blob will be once it is released, for the computer to aim with.
Salvo initialize_test_pump_up(ELEMENT& ship)
{
    return {initialize_missile(ship, {.facing = ship.parent->facing,
                                      .offset = kMuzzleOffset,
                                      .speed = kReleaseSpeed,
                                      .inherited_velocity = kHalfOfIt,
                                      .life = kReleasedLife,
                                      .hit_points = kLeastDamage,
                                      .damage = kLeastDamage})};
}

/// False when there is nobody left to follow, which ends the element.
bool FollowVictim(ELEMENT& element)
{
    if (!element.target || !element.target->parent) {
        Vanish(element);
        return false;
    }
    element.next.location = element.target->next.location;
    return true;
}

/// The effect is unseen at the head of the list, where it acts before its victim does; a copy at
/// the tail shows it. Its `turn_wait` holds the turn that it forces.
void confuse_preprocess(ELEMENT& effect)
{
    if (!FollowVictim(effect))
        return;
    // Runs through pictures 8 to 15: 9 follows 8, and 15 gives 8 + 16 % 8, which is 8 again.
    effect.next.image = SetAbsFrameIndex(
        effect.next.image, kSpinPictures + (GetFrameIndex(effect.next.image) + 1) % kSpinPictures);

    STARSHIP& victim = *effect.target->parent;
    // Puts the forced turn in place of the victim's own steering and takes away its special; the
    // other keys are left alone.
    victim.ship_input.replace(kTurning | kUseSpecial, ShipStatus(effect.turn_wait));
    // This holds the Kalvex turret's reload.
    if (victim.species == Species::Kalvex)
        ++victim.aux_counter;

    // The copy lives for one frame and follows the victim again in its own preprocess, by when the
    // victim has moved.
    AppendElement({.preprocess = [](ELEMENT& copy) { FollowVictim(copy); },
                   .parent = effect.parent,
                   .target = effect.target,
                   .side = effect.side,
                   .flags = ELEM_REDRAW | ELEM_NO_CONTACT | ELEM_TIMED,
                   .life_span = 1,
                   .primitive = kStampPrimitive,
                   .current = effect.next,
                   .next = effect.next});
}

void confusion_collision(ELEMENT& shot, ELEMENT& other, const Contact&)
{
    if (!other.isShip())
        return;
    // One effect serves for all hits by the same ship. A second hit finds it, sets it back to 400
    // frames and draws the direction anew.
    ELEMENT* effect = FindElement([&](const ELEMENT& element) {
        return element.preprocess == confuse_preprocess && element.parent == shot.parent &&
               !element.has(ELEM_VANISHING);
    });
    if (!effect) {
        const STATE state = Showing(*shot.next.farray, kSpinPictures, shot.next.location);
        effect = PrependElement({.preprocess = confuse_preprocess,
                                 .parent = shot.parent,
                                 .target = &other,
                                 .side = shot.side,
                                 .flags = ELEM_REDRAW | ELEM_NO_CONTACT | ELEM_TIMED,
                                 .current = state,
                                 .next = state});
    }
    if (effect) {
        effect->life_span = kConfusionFrames;
        effect->turn_wait = ToByte((RandomSign() < 0 ? kTurnLeft : kTurnRight).bits());
    }
    Vanish(shot);
    shot.flags.set(ELEM_HIT);
}

Salvo initialize_confusion(ELEMENT& ship)
{
    return {initialize_missile(
        ship, {.facing = ship.parent->facing,
               .offset = kMuzzleOffset,
               .speed = 120,
               .inherited_velocity = kThreeQuartersOfIt,
               .life = 20,
               .hit_points = 50,
               .blast_offset = 4,
               .image_set = &DescOf(ship).special_images,
               .preprocess = [](ELEMENT& shot) { CycleFrames(shot, 0, kSpinPictures - 1); },
               .collision = confusion_collision})};
}

/// The energy is spent even when there is no room for the shot, but the special is not used up.
void ozevari_postprocess(ELEMENT& ship)
{
    const RACE_DESC& desc = DescOf(ship);
    if (!WantsSpecial(ship) || !DeltaEnergy(ship, -desc.characteristics.special_energy_cost))
        return;
    if (ELEMENT* shot = Launch(*initialize_confusion(ship).begin())) {
        PlayShipSound(*shot, kConfusionSound);
        ship.parent->special_counter = desc.characteristics.special_wait;
    }
}

/// Asks the common tactics, with steering barred, whether they would fire the confusion shot.
bool WouldConfuse(ELEMENT ship, Concerns concerns)
{
    STARSHIP& owner = *ship.parent;
    const ShipStatus chosen = owner.ship_input;
    // `ship` and `concerns` are copies, but the descriptor and `ship_input` belong to the real
    // ship. The input is put back below, the hook by the caller.
    DescOf(ship).hooks.init_weapon = initialize_confusion;
    // A wait above 0 bars turning, and the next line thrusting.
    ++ship.turn_wait;
    ++ship.thrust_wait;
    // Drops the concerns after the enemy ship, so that they cannot prompt a shot.
    concerns.count = CONCERN_ENEMY_SHIP + 1;
    ship_intelligence(ship, concerns);
    return std::exchange(owner.ship_input, chosen).has(kWeapon);
}

void ozevari_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    RACE_DESC& desc = DescOf(ship);
    const int confusionCost = desc.characteristics.special_energy_cost;
    const bool hasEnergyToSpare =
        desc.info.energy_level >= confusionCost + desc.characteristics.weapon_energy_cost;
    const std::uint8_t weaponCounter = owner.weapon_counter;
    const bool charging = weaponCounter == 1;
    // ship_intelligence is to weigh firing, which a weapon still on its wait would rule out.
    if (charging)
        owner.weapon_counter = 0;

    // Below 25 energy, the price of a confusion shot and a blob, it hangs back, unless the weapon
    // was already in use.
    CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    if (enemy.object && !hasEnergyToSpare && !owner.old_status.has(kWeapon))
        enemy.move_state = MOVE_ENTICE;
    else
        PursueUnlessOutgunned(enemy);
    // The aim is worked out for a released blob, since NewBlob gives only a speed of 96 and 2
    // frames of life.
    desc.hooks.init_weapon = initialize_test_pump_up;
    ship_intelligence(ship, concerns);

    // To fire a blob that is charging is to let go of the key.
    if (charging)
        owner.ship_input.set(kWeapon, !owner.ship_input.has(kWeapon));
    else if (weaponCounter == 0 && (owner.special_counter != 0 || hasEnergyToSpare))
        owner.ship_input.set(kWeapon);

    owner.ship_input.clear(kUseSpecial);
    if (owner.special_counter == 0 && desc.info.energy_level >= confusionCost &&
        WouldConfuse(ship, concerns))
        owner.ship_input.set(kUseSpecial);
    // Put back only now, as WouldConfuse also needs the weapon to look ready.
    owner.weapon_counter = weaponCounter;
    // Has to come last: the hook still holds the test shot, or the confusion shot if WouldConfuse
    // has run.
    desc.hooks.init_weapon = initialize_pump_up;
}

} // namespace

RACE_DESC init_ozevari()
{
    // A full 42 energy covers two confusion shots at 20, or one and four blobs. The range of 1800
    // is a released blob's 180 a frame over 10 frames.
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 20,
                 .crew_level = 20,
                 .max_crew = 20,
                 .energy_level = 42,
                 .max_energy = 42},
        .fleet = {.strength = kUnlimitedStrength, .home = {4999, 4999}},
        .characteristics = {.max_thrust = 36,
                            .thrust_increment = 6,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 5,
                            .special_energy_cost = 20,
                            .energy_wait = 4,
                            .turn_wait = 4,
                            .thrust_wait = 4,
                            .weapon_wait = 1,
                            .special_wait = 20,
                            .ship_mass = 7},
        .weapon_range = 1800,
        .keys =
            StandardKeys("ozevari", {.ship = "trader", .weapon = "pumpup", .special = "confuse"}),
        .hooks = {.intelligence = ozevari_intelligence,
                  .postprocess = ozevari_postprocess,
                  .init_weapon = initialize_pump_up},
    };
}

} // namespace ovn
