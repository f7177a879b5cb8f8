// The Zerizuvev probe: always at full speed, it throws forked lightning and refuels on asteroids.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/state/activity.h"

namespace ovn {
namespace {

/// The weapon counter times a discharge, whose bolts grow for half of it and then shrink.
constexpr int kDischargeFrames = 20;
// Measured in the units of PlainWay, not in pixels, and compared as a square so that no root is
// needed.
constexpr int kLightningRange = 640;
// StartBolt picks one, and each further piece copies the colour of the piece before, so a whole
// chain has a single colour.
constexpr std::array kBoltColors = {kWhite, Rgb(181, 189, 255), Rgb(49, 57, 255), Rgb(0, 0, 198)};

constexpr int kAbsorbRange = 78; ///< In pixels.
// As much as the full battery holds, and paid once per absorption however many objects are
// swallowed together.
constexpr int kEnergyPerMeal = 20;

// Gives the number of further pieces a bolt may grow at this moment. As the counter falls from 20,
// the length goes 0 at 20, 5 at 15, 10 at 10, 3 at 3 and 0 at 0. A `weapon_wait` above
// kDischargeFrames would make it negative.
int BoltLength(const STARSHIP& owner)
{
    return std::min<int>(owner.weapon_counter, kDischargeFrames - owner.weapon_counter);
}

/// A hit shortens the discharge by what was left of the bolt, which `turn_wait` holds.
void lightning_collision(ELEMENT& bolt, ELEMENT& other, const Contact& contact)
{
    STARSHIP& owner = *bolt.parent;
    // The counter is set to a length, never above 10, which puts the discharge in its shrinking
    // half. With the counter at 15 the length is 5; a hit by a piece with 3 left gives 5 - 3 = 2,
    // and the counter becomes 2. Zeroing `turn_wait` also stops lightning_postprocess from growing
    // this chain further.
    owner.weapon_counter =
        ToByte(std::max(BoltLength(owner) - std::exchange(bolt.turn_wait, 0), 0));
    weapon_collision(bolt, other, contact);
}

/// Sends a piece of a bolt off at a crooked angle, leaning toward an enemy `turn` facings away.
void Fork(ELEMENT& bolt, int angle, std::optional<int> turn, std::uint32_t dice)
{
    // Between 0 and 15 steps of angle. With no enemy, or one directly behind, neither side is
    // nearer, so the piece may go anywhere. With one dead ahead it wavers by a single step, and
    // otherwise it leans to the shorter side: a turn beyond kFacingAft is quicker to the left.
    const int lean = dice % 16;
    if (!turn || turn == kFacingAft)
        angle += ToByte(dice);
    else if (turn == 0)
        angle += dice % 2 != 0 ? -1 : 1;
    else
        angle += turn > kFacingAft ? -lean : lean;
    // Gives 4 to 35 pixels. A high word of 70 leaves 70 % 32 = 6, so the piece is 10 pixels long.
    const int pixels = ToWord(dice >> 16) % 32 + 4;
    SetVelocityComponents(bolt.velocity,
                          Polar(angle, pixels * kWorldUnitsPerPixel * kVelocityScale));
}

// Grows the chain by one piece from the last one, and the new piece does the same in turn. A first
// bolt with `turn_wait` 5 is followed by pieces with 4, 3, 2, 1 and 0, six in all, unless a hit or
// the range ends it sooner.
void lightning_postprocess(ELEMENT& last)
{
    const POINT way = PlainWay(*last.parent->ship_element, last);
    if (last.turn_wait == 0 || last.has(ELEM_HIT) ||
        LengthSquared(way) > kLightningRange * kLightningRange)
        return;
    ELEMENT* bolt = Launch(
        initialize_laser(last, {.color = last.primitive.color, .collision = lightning_collision}));
    if (!bolt)
        return;
    const std::uint32_t dice = ZEB_Random();
    int facing = last.travelFacing();
    bolt->postprocess = lightning_postprocess;
    // Cannot wrap below zero, because a piece with nothing left has already returned above.
    bolt->turn_wait = ToByte(last.turn_wait - 1);
    // The angle starts from the last piece's direction, so bends add up along the chain.
    Fork(*bolt, last.velocity.travel_angle, TrackAnyShip(last, facing), dice);
}

// Makes the first piece of a chain at the ship, aimed from the ship's facing. Returns null when no
// laser could be made.
ELEMENT* StartBolt(ELEMENT& ship)
{
    ELEMENT* bolt = initialize_laser(ship, {.collision = lightning_collision});
    if (!bolt)
        return nullptr;
    const std::uint32_t dice = ZEB_Random();
    int facing = ship.parent->facing;
    // Cleared on both sides of TrackShip, so that no earlier target sways the search and none
    // stays behind on the ship.
    ship.target = nullptr;
    const std::optional<int> turn = TrackShip(ship, facing);
    ship.target = nullptr;

    bolt->postprocess = lightning_postprocess;
    bolt->turn_wait = ToByte(BoltLength(*ship.parent));
    // Bits 8 and 9 pick one of four colours. Fork uses the low byte for the angle and the high
    // word for the length, so the three choices share no bits.
    bolt->primitive.color = kBoltColors[(dice >> 8) % kBoltColors.size()];
    Fork(*bolt, FacingToAngle(facing), turn, dice);
    return bolt;
}

// Supplies only the bolt of the shot itself. The rest of the discharge comes from
// zerizuvev_postprocess while the counter runs.
Salvo initialize_lightning(ELEMENT& ship)
{
    return {StartBolt(ship)};
}

/// The waits are reloaded one too high, which keeps the standard turning and thrust from acting.
void zerizuvev_preprocess(ELEMENT& ship)
{
    if (ship.has(ELEM_NO_CONTACT | ELEM_ENTERING))
        return;
    STARSHIP& owner = *ship.parent;
    const Characteristics& engines = DescOf(ship).characteristics;
    // Only a fresh press turns the probe about. If holding the key counted too, it would flip
    // again and again.
    int turn = owner.holds(kThrust) && !owner.keepsHolding(kThrust) ? kFacingAft : 0;
    if (ship.turn_wait == 0) {
        ship.turn_wait = ToByte(engines.turn_wait + 1);
        // Left wins when both turning keys are held. The step adds to a half turn made in the same
        // frame.
        turn += owner.holds(kTurnLeft) ? -1 : owner.holds(kTurnRight) ? 1 : 0;
    }
    owner.facing = NormalizeFacing(owner.facing + turn);

    if (ship.thrust_wait == 0) {
        ship.thrust_wait = ToByte(engines.thrust_wait + 1);
        // The velocity is replaced, not increased, so the probe is at full speed along its new
        // facing at once and neither drifts nor coasts.
        SetVelocityVector(ship.velocity, engines.max_thrust, owner.facing);
        owner.status.replace(kInGravityWell | kAtMaxSpeed, kAtMaxSpeed);
    }
    StepFrame(ship);
}

// Neutral objects include planets and passing effects too, so those are ruled out one by one
// before the distance is tested.
bool IsEdible(const ELEMENT& ship, const ELEMENT& other)
{
    return other.side == kNeutralSide && !other.has(ELEM_SHIP | ELEM_ENTERING | ELEM_TIMED) &&
           !other.isPlanet() && CanTouch(ship, other) &&
           WithinPixels(PlainWay(ship, other), kAbsorbRange);
}

void Absorb(ELEMENT& ship)
{
    bool fed = false;
    for (ELEMENT& other : disp_q) {
        if (IsEdible(ship, other)) {
            // Ends the object and at the same time keeps it from touching anything before it is
            // removed.
            other.life_span = 0;
            other.flags.set(ELEM_NO_CONTACT);
            fed = true;
        }
    }
    // Finding nothing costs nothing: the wait starts only after a meal, so the key can be held
    // until something drifts into range.
    if (!fed)
        return;
    PlayShipSound(ship, kSpecialSound);
    DeltaEnergy(ship, kEnergyPerMeal);
    ship.parent->special_counter = DescOf(ship).characteristics.special_wait;
}

void zerizuvev_postprocess(ELEMENT& ship)
{
    // Adds a fresh chain in each frame of the discharge whose length is above zero, so the
    // lightning flickers instead of standing still.
    if (BoltLength(*ship.parent) > 0)
        Launch(StartBolt(ship));
    if (WantsSpecial(ship))
        Absorb(ship);
}

void zerizuvev_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    const SHIP_INFO& info = DescOf(ship).info;
    CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    // A probe met in the adventure has no sense of danger.
    if (GameActivity.is(ACT_ENCOUNTER))
        concerns[CONCERN_ENEMY_WEAPON].object = nullptr;
    // Energy does not come back by itself, so an empty probe needs food above all. Cutting the
    // count drops the concerns listed after the free object.
    if (owner.special_counter == 0 && info.energy_level == 0 &&
        !concerns[CONCERN_GRAVITY_MASS].object)
        concerns.count = CONCERN_FREE_OBJECT + 1;
    // Lightning reaches without aiming, so the computer breaks off a pursuit that has come this
    // close.
    if (enemy.within(6) && enemy.move_state == MOVE_PURSUE)
        enemy.move_state = MOVE_ENTICE;

    ++ship.thrust_wait; // Thrust would turn it round.
    ship_intelligence(ship, concerns);
    // Both keys are decided anew after the common routine: fire at whatever range counts as near,
    // wherever the probe points, and feed only when the battery has room.
    owner.ship_input.set(kWeapon, enemy.within(14));
    owner.ship_input.set(kUseSpecial, info.energy_level < info.max_energy &&
                                          concerns[CONCERN_FREE_OBJECT].within(14));
}

} // namespace

// A full battery gives ten discharges at 2 each, and only absorbing refills it. The `weapon_wait`
// of 20 has to agree with kDischargeFrames, since BoltLength measures the counter against it.
RACE_DESC init_zerizuvev()
{
    return {
        .info = {.ship_flags = SF_HOMING_WEAPON | SF_CREW_IMMUNE,
                 .ship_cost = 18,
                 .crew_level = 12,
                 .max_crew = 12,
                 .energy_level = 20,
                 .max_energy = 20},
        .fleet = {.strength = kUnlimitedStrength, .home = {333, 9812}},
        .characteristics = {.max_thrust = 60,
                            .thrust_increment = 60,
                            .energy_regeneration = 0,
                            .weapon_energy_cost = 2,
                            .special_energy_cost = 0,
                            .energy_wait = 10,
                            .turn_wait = 0,
                            .thrust_wait = 0,
                            .weapon_wait = 20,
                            .special_wait = 20,
                            .ship_mass = 1},
        .weapon_range = 400,
        .keys = StandardKeys("zerizuvev", {.ship = "probe"}),
        .hooks = {.intelligence = zerizuvev_intelligence,
                  .preprocess = zerizuvev_preprocess,
                  .postprocess = zerizuvev_postprocess,
                  .init_weapon = initialize_lightning},
    };
}

} // namespace ovn
