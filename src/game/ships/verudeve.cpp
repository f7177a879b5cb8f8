// The Verudeve ship has two forms: the X-form turns quickly and has twin lasers; the Y-wing is fast
// and has homing missiles.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "libs/log/log.h"

#include <source_location>

namespace ovn {
namespace {

// Runs a ship that changes between two sets of pictures, characteristics and weapons. The pictures
// shown are the mark of the current form, and the weapon, the rearming and the computer's choices
// all go by them. A change takes two steps in one frame: the preprocess hook pays for it and
// switches the pictures, then the postprocess hook sees the new farray, swaps the characteristics
// with the spare set in OtherForm and calls Rearm. A word stored with the STARSHIP brings the
// Y-wing back when the ship enters battle again.
constexpr int kYWingWeaponSound = 2;
constexpr int kMuzzleDistance = 16;
constexpr int kLaserReach = 576;
constexpr int kLaserSpread = 40;
constexpr int kMissileSpeed = 80;
constexpr int kMissileSteeringPause = 5;

// Its max_thrust must differ from that of kYWing, since CheckOtherForm tells the forms apart by
// that number.
constexpr Characteristics kXForm = {.max_thrust = 20,
                                    .thrust_increment = 5,
                                    .energy_regeneration = 2,
                                    .weapon_energy_cost = 1,
                                    .special_energy_cost = 10,
                                    .energy_wait = 6,
                                    .turn_wait = 1,
                                    .thrust_wait = 1,
                                    .weapon_wait = 0,
                                    .special_wait = 0,
                                    .ship_mass = 3};

constexpr Characteristics kYWing = {.max_thrust = 50,
                                    .thrust_increment = 10,
                                    .energy_regeneration = 1,
                                    .weapon_energy_cost = 1,
                                    .special_energy_cost = 10,
                                    .energy_wait = 6,
                                    .turn_wait = 14,
                                    .thrust_wait = 0,
                                    .weapon_wait = 20,
                                    .special_wait = 0,
                                    .ship_mass = 3};

/// Each form keeps whatever damage limpets have done to it.
struct OtherForm {
    // A new ship is an X-form, so the spare set starts as the Y-wing's.
    Characteristics characteristics = kYWing;
};

/// Not 0 in Y-wing form. It is kept across an escape.
std::uint16_t& YWingWord(const ELEMENT& ship)
{
    return ship.parent->stored_words[0];
}

void twin_laser_collision(ELEMENT& laser, ELEMENT& other, const Contact& contact)
{
    // The beams start close to the ship's own hull, so ships of the same side are passed over.
    // Anything else is struck as usual.
    if (!other.isShip() || other.side != laser.side)
        weapon_collision(laser, other, contact);
}

void missile_preprocess(ELEMENT& missile)
{
    // The pictures are numbered by facing, so the frame shown is also the missile's course.
    int facing = GetFrameIndex(missile.next.image);
    // The pause is tested first, so steering is tried only when it is due. Picture and velocity
    // then change together, and only if the missile did turn.
    if (EveryPause(missile.turn_wait, kMissileSteeringPause) && SteerTowardEnemy(missile, facing)) {
        ShowFrame(missile, facing);
        SetVelocityVector(missile.velocity, kMissileSpeed, facing);
    }
}

Salvo initialize_dual_weapons(ELEMENT& ship)
{
    const int facing = ship.parent->facing;
    const POINT muzzle = Ahead(facing, kMuzzleDistance);
    Salvo salvo;
    for (const int side : {1, -1}) {
        if (ShowsSpecialImages(ship)) {
            // Each missile heads one facing inward, so the pair crosses ahead of the ship: the
            // right one (side 1) flies at facing - 1, the left one at facing + 1. At facing 0 the
            // right one's course is -1, which must be wrapped because it also serves as the image
            // index.
            const POINT aside = TurnedRight(Ahead(facing - 1, kMuzzleDistance)) * side;
            const int course = NormalizeFacing(facing - side);
            salvo.add(initialize_missile(ship, {.shift = muzzle + aside,
                                                .facing = course,
                                                .speed = kMissileSpeed,
                                                .life = 40,
                                                .damage = 1,
                                                .image_index = course,
                                                .turn_wait = kMissileSteeringPause,
                                                .preprocess = missile_preprocess}));
        } else {
            // The beams start 40 to either side of the muzzle. Taking the same offset off the
            // reach cancels it at the far end, so both meet at one point, 576 ahead of the muzzle.
            const POINT aside = TurnedRight(Ahead(facing, kLaserSpread)) * side;
            salvo.add(initialize_laser(ship, {.shift = muzzle + aside,
                                              .reach = Ahead(facing, kLaserReach) - aside,
                                              .facing = facing,
                                              .color = Rgb(255, 82, 82),
                                              .flags = {},
                                              .collision = twin_laser_collision}));
        }
    }
    return salvo;
}

/// Everything about a change of form but the pictures and the characteristics.
void Rearm(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    RACE_DESC& desc = DescOf(ship);
    const bool isYWing = ShowsSpecialImages(ship);
    PlayShipSound(ship, kSpecialSound);
    // The old form's wait is dropped, so a Y-wing's pause of 20 does not hold back the X-form's
    // lasers.
    owner.weapon_counter = 0;
    desc.maneuverability = 0;
    desc.weapon_range = isYWing ? kLongRange - 1 : kCloseRange;
    desc.weapon_sound = isYWing ? kYWingWeaponSound : kWeaponSound;
    desc.info.ship_flags.set(SF_HOMING_WEAPON, isYWing);
    desc.info.ship_flags.set(SF_INSTANT_WEAPON, !isYWing);
    // A ship at the X-form's top speed of 20 is far below the Y-wing's 50, so becoming a Y-wing
    // clears these flags. In the other direction they stay set if they were set.
    owner.status.set(kSpeedFlags, !isYWing && owner.status.has(kSpeedFlags));
}

/// The ship has its Y-wing's characteristics back already.
void ReturnAsYWing(ELEMENT& ship)
{
    RACE_DESC& desc = DescOf(ship);
    // The spare set of a newly made ship is the Y-wing's, which is the form now in use, so the
    // X-form's must take its place.
    desc.state<OtherForm>().characteristics = kXForm;
    // Both states get the new pictures. If next alone had them, verudeve_postprocess would see a
    // change of farray and swap the characteristics, which are right already.
    ship.current = ship.next =
        Showing(desc.special_images, ship.parent->facing, ship.current.location);
    Rearm(ship);
}

void verudeve_preprocess(ELEMENT& ship)
{
    const RACE_DESC& desc = DescOf(ship);
    // While the ship is entering, the special is not looked at, so a stored form is restored
    // before another change can be asked for.
    if (ship.has(ELEM_ENTERING)) {
        if (YWingWord(ship) != 0)
            ReturnAsYWing(ship);
    } else if (UseSpecial(ship)) {
        const bool toYWing = !ShowsSpecialImages(ship);
        YWingWord(ship) = toYWing;
        // The frame index is carried over, so the new form faces the same way. The characteristics
        // are still the old form's until verudeve_postprocess runs.
        ShowImages(ship, toYWing ? desc.special_images : desc.ship_images,
                   GetFrameIndex(ship.next.image));
    }
}

/// Unless limpets have slowed them to one, the two forms never share a top speed: the form not in
/// use has then been written over, and is rebuilt where the speed tells which form is in use.
void CheckOtherForm(const ELEMENT& ship)
{
    if (ship.parent->limpets != 0)
        return;
    RACE_DESC& desc = DescOf(ship);
    Characteristics& other = desc.state<OtherForm>().characteristics;
    const int thrust = desc.characteristics.max_thrust;
    if (other.max_thrust != thrust)
        return;
    // If both sets say 50, the ship is a Y-wing and the spare becomes kXForm; if both say 20, the
    // spare becomes kYWing. Any other shared speed does not tell the form, so it is logged and
    // both sets are left alone.
    if (thrust == kYWing.max_thrust) {
        other = kXForm;
    } else if (thrust == kXForm.max_thrust) {
        other = kYWing;
    } else {
        const std::source_location here = std::source_location::current();
        log_add(LogLevel::Error, "WARNING - Verudeve transformation data is corrupted.\t%s:%u",
                here.file_name(), static_cast<unsigned>(here.line()));
    }
}

void verudeve_postprocess(ELEMENT& ship)
{
    if (ship.next.farray != ship.current.farray) {
        // The whole sets trade places, so changes made to one form's values wait in the spare
        // until that form returns. CheckOtherForm must come after this, when the set in use
        // matches the pictures.
        std::swap(DescOf(ship).characteristics, DescOf(ship).state<OtherForm>().characteristics);
        Rearm(ship);
    }
    CheckOtherForm(ship);
}

// The concern must have an object; verudeve_intelligence tests that before it calls.
bool PrefersOtherForm(const ELEMENT& ship, const CONCERN_DESC& concern)
{
    const ELEMENT& enemy = *concern.object;
    const bool moves = IsMoving(enemy.velocity);
    const POINT way = moves ? PlainWayBefore(ship, enemy) : POINT{};
    const int fromEnemy = moves ? ARCTAN(way * -1) : 0;

    if (!ShowsSpecialImages(ship)) {
        // An enemy that stands still counts as approaching, because both angles are then 0. The
        // X-form changes for it only if it is a slow ship more than 8 turns away.
        const bool approaches =
            AngleWithin(fromEnemy, moves ? enemy.velocity.travel_angle : 0, kQuarterCircle);
        return concern.turns > 8 && (DescOf(enemy).maneuverability <= kSlowShip || !approaches);
    }
    const int drift = ARCTAN(way - GetCurrentVelocityComponents(ship.velocity));
    // The Y-wing changes back at 8 turns or fewer. From 9 to 15 it does so if the two angles are
    // within 8 of each other, from 16 to 32 it stays, and beyond 32 it changes if they are more
    // than a quarter circle apart.
    if (concern.turns < 16)
        return concern.turns <= 8 || AngleWithin(fromEnemy, drift, 8);
    return concern.turns > 32 && !AngleWithin(fromEnemy, drift, kQuarterCircle);
}

void verudeve_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    const RACE_DESC& desc = DescOf(ship);
    const CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    const bool canChange = owner.special_counter == 0 &&
                           desc.info.energy_level >= desc.characteristics.special_energy_cost;
    ship_intelligence(ship, concerns);

    // A shot that ship_intelligence wants to fire comes before a change of form. The result
    // overwrites whatever that call chose for the special key.
    const bool changes = canChange && enemy.object && !owner.ship_input.has(kWeapon) &&
                         PrefersOtherForm(ship, enemy);
    owner.ship_input.set(kUseSpecial, changes);
    // The Y-wing's missiles steer themselves, so it fires whenever there is an enemy, without
    // waiting for a good aim.
    if (ShowsSpecialImages(ship))
        owner.ship_input.set(kWeapon, !changes && enemy.object);
}

} // namespace

RACE_DESC init_verudeve()
{
    // The flags, range and characteristics must agree with what Rearm and OtherForm take for the
    // X-form. A change costs 10, the whole of max_energy, so it needs a full store.
    return {
        .info = {.ship_flags = SF_INSTANT_WEAPON | SF_FIRES_FORE,
                 .ship_cost = 20,
                 .crew_level = 20,
                 .max_crew = 20,
                 .energy_level = 10,
                 .max_energy = 10},
        .characteristics = kXForm,
        .weapon_range = kCloseRange,
        .keys =
            StandardKeys("verudeve", {.ship = "xform", .weapon = "torpedo", .special = "ywing"}),
        .hooks = {.intelligence = verudeve_intelligence,
                  .preprocess = verudeve_preprocess,
                  .postprocess = verudeve_postprocess,
                  .init_weapon = initialize_dual_weapons},
    };
}

} // namespace ovn
