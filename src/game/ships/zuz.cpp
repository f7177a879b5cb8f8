// The Zuz ship: a howitzer on a turret, which the special key turns, and marines, which the special
// and weapon keys launch together. The ship's `race_byte` is the turret's facing relative to it.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/ships/habits.h"
#include "game/ships/zuz_marines.h"

namespace ovn {
namespace {

// Mounts a howitzer on a turret that turns apart from the hull, and launches marines. The turret
// is an element of its own, first placed when the ship enters and then replaced by a successor
// each frame, which turns, recoils and launches marines on the ship's behalf. Its direction lives
// in the ship's `race_byte`, which the shells and the computer pilot read as well. The special key
// gives other keys a second meaning, so the ship's preprocess hook holds back hull and gun while
// it is down.
constexpr int kTurretTurnWait = 3;
constexpr int kTurretRecoil = 8;
constexpr int kMuzzleDistance = 56;
// The turret's pictures, one for each facing, and the muzzle flash share one image set.
constexpr int kFirstFlashFrame = 16;
constexpr int kFlashFrames = 4;

/// Shells are on neither side, so they hit their own ship's marines too. Peers rely on the value.
constexpr int kShellSide = 256;

constexpr ElementFlags kTurretFlags = ELEM_NO_CONTACT | ELEM_SKIP_KIN | ELEM_TIMED;

// The stored facing is relative, so the turret swings along when the hull turns.
int TurretFacing(const STARSHIP& owner)
{
    return NormalizeFacing(owner.facing + owner.race_byte);
}

/// False when the keys do not ask for it.
bool TurnTurret(STARSHIP& owner)
{
    if (!owner.holds(kUseSpecial) || !owner.holds(kTurning))
        return false;
    // One left of 0 is -1, which must be wrapped before it goes into a byte. Right wins when both
    // keys are held.
    owner.race_byte = ToByte(NormalizeFacing(owner.race_byte + (owner.holds(kTurnRight) ? 1 : -1)));
    return true;
}

// Draws the turret 8 units back and puts a flash at its muzzle. The kick does not add up over
// several shots, because the next turret is placed from the ship's position again.
void Recoil(ELEMENT& turret, int facing)
{
    turret.current.location -= Ahead(facing, kTurretRecoil);
    // Measured from the turret after its kick, so the flash stays joined to the barrel.
    const POINT muzzle = turret.current.location + Ahead(facing, kMuzzleDistance);
    ELEMENT flash = Animation(Showing(*turret.current.farray, kFirstFlashFrame, muzzle),
                              kFlashFrames, turret.side);
    flash.parent = turret.parent;
    flash.flags.set(ELEM_SKIP_KIN);
    AppendElement(flash);
}

void LaunchMarineIfAsked(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    int facing = owner.facing;
    // The launch stands last because it is the only test that changes the battle. An enemy has to
    // be trackable, the last crew member stays aboard, and the wait starts only if a marine really
    // left.
    if (WantsSpecial(ship) && owner.holds(kWeapon) && ship.hit_points > 1 &&
        count_marines(owner) < kMaxMarines && TrackShip(ship, facing) && LaunchMarine(ship))
        owner.special_counter = DescOf(ship).characteristics.special_wait;
}

/// The turret lives for one frame. Its successor is put where the ship has ended up.
void turret_postprocess(ELEMENT& old)
{
    if (old.life_span != 0)
        return;
    STARSHIP& owner = *old.parent;
    ELEMENT& ship = *owner.ship_element;
    // Copied before the old turret is stripped, so the successor keeps its postprocess function
    // and its wait.
    ELEMENT turret = old;
    // The old turret must neither be drawn beside its successor nor produce another one.
    old.primitive.type = PrimitiveType::None;
    old.postprocess = nullptr;

    if (CountDown(turret.turn_wait) && TurnTurret(owner))
        turret.turn_wait = kTurretTurnWait;
    const int facing = TurretFacing(owner);
    // Keeps the ship's flags in line with where the gun points, for those who judge danger by
    // them. Adding 2 centres each group of four on a main direction: facing 1 gives 3 / 4 = 0,
    // while 2 to 5 give 1.
    DescOf(ship).info.ship_flags.replace(kFiringFlags,
                                         kFiringDirections[NormalizeFacing(facing + 2) / 4]);

    // Marked as processed because it goes in right behind the old turret, where the pass over the
    // elements would otherwise come to it in this same frame.
    turret.flags = kTurretFlags | ELEM_REDRAW | ELEM_PRE_DONE | ELEM_POST_DONE;
    turret.life_span = 1;
    // Taking over the ship's primitive makes the turret look as the ship does at this moment.
    turret.primitive = ship.primitive;
    turret.current = Showing(DescOf(ship).special_images, facing, ship.next.location);
    if (HasJustFired(ship, PrimitiveType::Stamp))
        Recoil(turret, facing);
    // Follows the recoil, so that both states hold the shifted position.
    turret.next = turret.current;
    InsertElement(turret, old.succ);
    LaunchMarineIfAsked(ship);
}

// Searches by function and owner, since the turret is a new element each frame and a pointer to it
// must not be kept. Returns null when there is none.
ELEMENT* FindTurret(const STARSHIP& owner)
{
    return FindElement([&](const ELEMENT& element) {
        return element.postprocess == turret_postprocess && element.parent == &owner;
    });
}

void zuz_preprocess(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    if (ship.has(ELEM_ENTERING)) {
        const STATE state =
            Showing(DescOf(ship).special_images, owner.facing, ship.current.location);
        // Placed right behind the ship, so that the ship's own turn comes first and its final
        // position is known.
        InsertElement({.postprocess = turret_postprocess,
                       .parent = &owner,
                       .side = ship.side,
                       .flags = kTurretFlags,
                       .life_span = 1,
                       .current = state,
                       .next = state},
                      ship.succ);
        return;
    }
    // With the special held, the other keys are not for the ship.
    if (owner.status.hasAll(kUseSpecial | kReverse))
        RecallMarines();
    else if ((owner.status | owner.old_status).has(kUseSpecial) && owner.holds(kTurning) &&
             ship.turn_wait == 0)
        ship.turn_wait = 1;
    // A running counter keeps the howitzer silent, because these two keys together ask for a
    // marine.
    if (owner.status.hasAll(kUseSpecial | kWeapon) && owner.weapon_counter == 0)
        owner.weapon_counter = 1;
}

void howitzer_collision(ELEMENT& shell, ELEMENT& other, const Contact& contact)
{
    // Shells have the same side, so two that meet pass through each other.
    if (other.side != shell.side)
        weapon_collision(shell, other, contact);
}

Salvo initialize_turret_missile(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    // With the turret straight ahead, a turn asked for in the same moment comes before the shot,
    // so the shell leaves along the new direction.
    if (owner.race_byte == 0 && TurnTurret(owner)) {
        if (ELEMENT* turret = FindTurret(owner))
            turret->turn_wait = kTurretTurnWait + 1;
    }
    const int facing = TurretFacing(owner);
    ELEMENT* shell = initialize_missile(ship, {.facing = facing,
                                               .offset = 14,
                                               .speed = 120,
                                               .inherited_velocity = kHalfOfIt,
                                               .life = 12,
                                               .hit_points = 2,
                                               .damage = 3,
                                               .blast_offset = 1,
                                               .image_index = facing,
                                               .collision = howitzer_collision});
    if (shell)
        shell->side = kShellSide;
    return {shell};
}

/// At full speed away from the enemy, the ship holds its course and fights with the turret.
void HoldCourseWhenFleeing(const ELEMENT& ship, const CONCERN_DESC& enemy)
{
    STARSHIP& owner = *ship.parent;
    const bool coasting = owner.status.has(kSpeedFlags) && !owner.ship_input.has(kThrust);
    // Adding 12 turns a two-sided test into one comparison. A heading from 12 below to 11 above
    // the enemy's bearing gives 0 to 23; with travel at 40 and the bearing at 10 the result is 42,
    // so the ship is flying away.
    const int offCourse =
        NormalizeAngle(ship.velocity.travel_angle + 12 - ARCTAN(PlainWay(ship, *enemy.object)));
    if (ship.turn_wait == 0 && enemy.move_state == MOVE_ENTICE && enemy.turns < 24 && coasting &&
        offCourse >= 24)
        owner.ship_input.clear(kTurning);
}

void AimTurret(STARSHIP& owner, ELEMENT& turret)
{
    int facing = TurretFacing(owner);
    // An empty result compares as less than 0, so having nobody to aim at and being on target
    // already both leave the keys alone.
    if (const std::optional<int> turn = TrackShip(turret, facing); turn > 0)
        owner.ship_input.set(kUseSpecial | (StepToward(*turn) < 0 ? kTurnLeft : kTurnRight));
}

bool WantsToBoard(const ELEMENT& ship, const CONCERN_DESC& enemy)
{
    const RACE_DESC& prey = DescOf(*enemy.object);
    // With 16 crew the limit is 4, so boarding needs at least 5 aboard. Beyond that, the prey must
    // be slow or near, or the ship must have at most one marine out.
    if (ship.hit_points <= DescOf(ship).info.max_crew / 4 ||
        prey.info.ship_flags.has(SF_SATELLITE_GUARD))
        return false;
    return prey.maneuverability < kSlowShip || enemy.turns <= 12 ||
           count_marines(*ship.parent) <= 1;
}

void zuz_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    ELEMENT* turret = FindTurret(owner);
    // Saved before the trial and put back afterwards, so the real turret is left as it was.
    const std::uint8_t turretWait = turret ? turret->turn_wait : 0;
    // The turret counts as busy while the common routine tries the aim, which may set its wait.
    if (turret)
        ++turret->turn_wait;
    ship_intelligence(ship, concerns);
    if (turret)
        turret->turn_wait = turretWait;

    const CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    // The checks further on read the enemy's element, so without one only the special key is
    // released.
    if (!enemy.object)
        return owner.ship_input.clear(kUseSpecial);
    if (owner.special_counter == 1)
        return;
    HoldCourseWhenFleeing(ship, enemy);

    owner.ship_input.clear(kUseSpecial);
    // With the weapon key set, adding the special would launch a marine in place of the shot.
    if (owner.ship_input.has(kWeapon))
        return;
    if (turret && turretWait == 0 && IsSteady(ship))
        AimTurret(owner, *turret);
    // Comes last and may add to the keys already chosen for aiming. The pair of keys is the order
    // to launch.
    if (owner.special_counter == 0 && WantsToBoard(ship, enemy))
        owner.ship_input.set(kWeapon | kUseSpecial);
}

} // namespace

// Three shells at 6 each leave 2 of the 20 energy. There is no postprocess hook, because that work
// is done in the turret's own postprocess function.
RACE_DESC init_zuz()
{
    return {
        .info = {.ship_flags = SF_HOMING_SPECIAL | SF_FIRES_FORE,
                 .ship_cost = 22,
                 .crew_level = 16,
                 .max_crew = 16,
                 .energy_level = 20,
                 .max_energy = 20},
        .fleet = {.strength = 60, .home = {3608, 2637}},
        .characteristics = {.max_thrust = 36,
                            .thrust_increment = 5,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 6,
                            .special_energy_cost = 0,
                            .energy_wait = 6,
                            .turn_wait = 1,
                            .thrust_wait = 0,
                            .weapon_wait = 4,
                            .special_wait = 12,
                            .ship_mass = 4},
        .weapon_range = 1440,
        .keys = StandardKeys("zuz", {.ship = "nemesis", .weapon = "howitzer", .special = "turret"}),
        .hooks = {.intelligence = zuz_intelligence,
                  .preprocess = zuz_preprocess,
                  .init_weapon = initialize_turret_missile},
    };
}

} // namespace ovn
