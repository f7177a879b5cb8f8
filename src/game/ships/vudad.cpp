// The Vudad ship: a homing plasma that weakens as it spreads, and crew that can be grown again.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/ships/habits.h"

namespace ovn {
namespace {

// Launches a slow homing plasma whose strength falls with its age, and trades energy for lost
// crew. The plasma's life span, hit points and mass are kept in step by plasma_preprocess, so
// shooting at it both weakens it and shortens its flight. On impact plasma_collision makes a blast
// whose size follows from the mass left, and the blast may cling to the ship it hit. The computer
// weighs the two uses of energy, holding fire at long range when it has crew to regrow.
constexpr int kPlasmaSpeed = 32;
constexpr int kPlasmaDamage = 10;
constexpr int kPlasmaPictures = 11; ///< The blast's follow.
constexpr int kFramesPerPicture = 13;
// 11 pictures of 13 frames make 143 frames.
constexpr int kPlasmaLife = kPlasmaPictures * kFramesPerPicture;
constexpr int kBlastPictures = 8;
constexpr int kCrewPerRegrowth = 4;

// The range at which the computer fights.
constexpr int kRangeWhenWhole = 3200;
// As far as the plasma can fly: 32 * 143 = 4576 units.
constexpr int kRangeWhenHurt = kPlasmaSpeed * kPlasmaLife;

// Holds for dividends of 0 or more. Rounding up keeps a plasma with any life left at a strength of
// at least 1.
constexpr int DivideRoundingUp(int dividend, int divisor)
{
    return (dividend + divisor - 1) / divisor;
}

/// Age costs it strength, and being shot costs it life.
void plasma_preprocess(ELEMENT& plasma)
{
    // Mass still holds the last frame's hit points, so a greater mass means the plasma has been
    // shot. Shot down to 6, it has 6 * 13 = 78 frames left. Unharmed at 72 frames, it has 720 /
    // 143 rounded up, again 6.
    if (plasma.mass > plasma.hit_points)
        plasma.life_span = ToWord(plasma.hit_points * kFramesPerPicture);
    else
        plasma.hit_points = ToWord(DivideRoundingUp(kPlasmaDamage * plasma.life_span, kPlasmaLife));
    plasma.mass = ToByte(plasma.hit_points);

    // 143 frames left give picture 0, and 1 frame left gives picture 10.
    const int picture = kPlasmaPictures - DivideRoundingUp(plasma.life_span, kFramesPerPicture);
    if (picture != GetFrameIndex(plasma.current.image))
        ShowFrame(plasma, picture);

    // The pictures show age and not direction, so the course is taken from the velocity.
    int facing = plasma.travelFacing();
    if (EveryPause(plasma.turn_wait, 1) && SteerTowardEnemy(plasma, facing))
        SetVelocityVector(plasma.velocity, kPlasmaSpeed, facing);
}

/// It grows for `thrust_wait` pictures and shrinks again, clinging to the ship that was hit.
void plasma_blast_preprocess(ELEMENT& blast)
{
    StepFrame(blast, blast.life_span < blast.thrust_wait ? -1 : 1);
    if (blast.target)
        blast.next.location = blast.target->next.location;
}

void plasma_collision(ELEMENT& plasma, ELEMENT& other, const Contact& contact)
{
    // The plasma passes through its owner's other shots, but not through the owner's ship.
    if (other.parent == plasma.parent && !other.isShip())
        return;
    // A mass of 10 gives size 8 and a life of 15 frames; a mass of 1 gives size 1 and a life of 1.
    // The lower bound of 1 keeps the life span below from going negative.
    const int size = std::max(DivideRoundingUp(kBlastPictures * plasma.mass, kPlasmaDamage), 1);
    ELEMENT* blast = weapon_collision(plasma, other, contact);
    // Not every collision yields a blast to set up.
    if (!blast)
        return;
    blast->parent = plasma.parent;
    blast->target = other.isShip() ? &other : nullptr;
    // The blast's pictures follow the plasma's in the same set, so index 11 is its first.
    blast->current = Showing(*plasma.next.farray, kPlasmaPictures, other.current.location);
    blast->life_span = ToWord(2 * size - 1);
    blast->thrust_wait = ToByte(size);
    blast->preprocess = plasma_blast_preprocess;
}

Salvo initialize_plasma(ELEMENT& ship)
{
    // Hit points and damage start equal, so plasma_preprocess does not take a new plasma for one
    // that has been shot.
    return {initialize_missile(ship, {.facing = ship.parent->facing,
                                      .offset = 24,
                                      .speed = kPlasmaSpeed,
                                      .life = kPlasmaLife,
                                      .hit_points = kPlasmaDamage,
                                      .damage = kPlasmaDamage,
                                      .turn_wait = 3,
                                      .flags = {},
                                      .preprocess = plasma_preprocess,
                                      .collision = plasma_collision})};
}

bool IsHurt(const ELEMENT& ship)
{
    return ship.hit_points < DescOf(ship).info.max_crew;
}

void vudad_postprocess(ELEMENT& ship)
{
    // IsHurt is asked first, so a ship with a full crew does not pay for a regrowth it cannot use.
    if (IsHurt(ship) && UseSpecial(ship)) {
        PlayShipSound(ship, kSpecialSound);
        DeltaCrew(ship, kCrewPerRegrowth);
    }
}

void vudad_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    RACE_DESC& desc = DescOf(ship);
    const CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    // This has to run before ship_intelligence, which acts on the move state.
    DodgeOrAttack(concerns[CONCERN_ENEMY_WEAPON]);
    ship_intelligence(ship, concerns);
    if (concerns[CONCERN_ENEMY_WEAPON].move_state == MOVE_PURSUE)
        owner.ship_input.clear(kThrust);

    // A shot costs 20 and a regrowth 40, the whole store. A hurt ship therefore fires only at an
    // enemy within 16 turns, while a whole one fires at any distance.
    if (owner.weapon_counter == 0 && enemy.object && (enemy.within(16) || !IsHurt(ship))) {
        const int bearing = FacingOf(PlainWayBefore(ship, *enemy.object));
        if (FacingWithin(bearing, owner.facing, 4) && CanOutrunShip(ship, bearing, 2))
            owner.ship_input.set(kWeapon);
    }
    if (owner.special_counter == 0) {
        // A hurt ship keeps to 4576 units, a whole one to 3200.
        desc.weapon_range = IsHurt(ship) ? kRangeWhenHurt : kRangeWhenWhole;
        const bool canPay = desc.info.energy_level >= desc.characteristics.special_energy_cost;
        // Firing comes first: the special is not pressed in a frame that also fires.
        owner.ship_input.set(kUseSpecial, IsHurt(ship) && canPay && !owner.ship_input.has(kWeapon));
    }
}

} // namespace

RACE_DESC init_vudad()
{
    return {
        .info = {.ship_flags = SF_HOMING_WEAPON | SF_FIRES_FORE,
                 .ship_cost = 16,
                 .crew_level = 20,
                 .max_crew = 20,
                 .energy_level = 40,
                 .max_energy = 40},
        .fleet = {.strength = 194, .home = {6392, 2200}},
        .characteristics = {.max_thrust = 26,
                            .thrust_increment = 9,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 20,
                            .special_energy_cost = 40,
                            .energy_wait = 4,
                            .turn_wait = 6,
                            .thrust_wait = 6,
                            .weapon_wait = 5,
                            .special_wait = 0,
                            .ship_mass = 7},
        .weapon_range = 3200,
        .keys = StandardKeys("vudad", {.ship = "pod", .weapon = "plasma"}),
        .hooks = {.intelligence = vudad_intelligence,
                  .postprocess = vudad_postprocess,
                  .init_weapon = initialize_plasma},
    };
}

} // namespace ovn
