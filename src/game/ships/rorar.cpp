// The Rorar ship: twin guns, and a shield that lasts a moment. The ship's life span counts it down.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/ships/habits.h"

namespace ovn {
namespace {

// Runs a ship with two parallel guns and a shield bought for a fixed time, which needs no key held
// down. Raising it adds 16 to the life span, and the preprocess hook takes one off each frame
// until the normal value is back, swapping picture sets at both ends. Other code can therefore
// tell a shielded ship by a life span above normal. The computer pilot sorts threats into those to
// shield against, to chase or to ignore before the common ship_intelligence steers.
constexpr int kGunDistance = 32;
constexpr int kShieldFrames = 16;
constexpr int kShieldRecovery = 24; ///< Energy does not return in this time either.

Salvo initialize_standard_missiles(ELEMENT& ship)
{
    // The forward vector is turned once and then negated for the other gun, so the two stand
    // exactly opposite each other.
    const POINT aside = TurnedRight(Ahead(ship.parent->facing, kGunDistance));
    Salvo salvo;
    for (const int side : {1, -1})
        salvo.add(ForwardShot(ship, {.shift = aside * side,
                                     .offset = 16,
                                     .speed = 80,
                                     .inherited_velocity = kThreeQuartersOfIt,
                                     .life = 10,
                                     .damage = 1,
                                     .blast_offset = 1}));
    return salvo;
}

void rorar_preprocess(ELEMENT& ship)
{
    if (ship.has(ELEM_ENTERING))
        return;
    const RACE_DESC& desc = DescOf(ship);
    // Taken before either swap, because the picture's index has to carry over from one set to the
    // other for the ship to keep its heading on screen.
    const int picture = GetFrameIndex(ship.next.image);
    if (ship.life_span > kNormalLife)
        --ship.life_span;
    // The picture set is checked too, so the change back happens once, when the shield runs out,
    // and not on every unshielded frame.
    if (ship.life_span == kNormalLife && ShowsSpecialImages(ship))
        ShowImages(ship, desc.ship_images, picture);

    if (UseSpecial(ship)) {
        ShowImages(ship, desc.special_images, picture);
        ship.life_span = kNormalLife + kShieldFrames;
        // The recovery of 24 outlasts the 16 frames of shield, so the ship is open for about 8
        // frames before it can shield again. The energy counter gets the same value, which holds
        // back regeneration.
        ship.parent->special_counter = ship.parent->energy_counter = kShieldRecovery;
        PlayShipSound(ship, kSpecialSound);
    }
}

// Sorts the nearest threat and may alter it. Untimed objects are chased unless they are crew pods,
// and objects without mass are ignored unless they are pods. What is timed goes to the shield.
Threat Assess(CONCERN_DESC& threat)
{
    if (!IsKeptAtBay(threat))
        return Threat::Possible;
    const ELEMENT& object = *threat.object;
    if (!object.has(ELEM_TIMED | ELEM_CREW_POD)) {
        threat.move_state = MOVE_PURSUE;
        return Threat::None;
    }
    if (object.mass == 0 && !object.has(ELEM_CREW_POD))
        return Threat::None;
    if (object.has(ELEM_TIMED))
        return LeaveToShield(threat);
    // Only untimed crew pods get here. Doubling the turns makes the pod look twice as far off to
    // whatever weighs the threat next, so 3 turns count as 6.
    threat.turns *= 2;
    return Threat::Certain;
}

void rorar_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    CONCERN_DESC& threat = concerns[CONCERN_ENEMY_WEAPON];
    // Called even while the shield recovers, because it also sets the move state that
    // ship_intelligence will read.
    const Threat level = Assess(threat);
    if (owner.special_counter == 0) {
        const bool staysShielded = ship.life_span > kNormalLife + 1;
        owner.ship_input.set(kUseSpecial, !staysShielded && DecideToShield(ship, threat, level));
        // Dropped so that ship_intelligence does not steer around something left to the shield. A
        // crew pod stays in the concerns.
        if (level != Threat::None && threat.object && !threat.object->has(ELEM_CREW_POD))
            threat.object = nullptr;
    }
    PursueUnlessOutgunned(concerns[CONCERN_ENEMY_SHIP]);
    ship_intelligence(ship, concerns);
}

} // namespace

// The special wait is 0 because rorar_preprocess sets its own recovery time. At 3 energy a shield,
// a full battery of 10 pays for three.
RACE_DESC init_rorar()
{
    return {
        .info = {.ship_flags = SF_SHIELD_SPECIAL | SF_FIRES_FORE,
                 .ship_cost = 18,
                 .crew_level = 20,
                 .max_crew = 20,
                 .energy_level = 10,
                 .max_energy = 10},
        .fleet = {.strength = 136, .home = {4970, 40}},
        .characteristics = {.max_thrust = 32,
                            .thrust_increment = 8,
                            .energy_regeneration = 2,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 3,
                            .energy_wait = 6,
                            .turn_wait = 2,
                            .thrust_wait = 3,
                            .weapon_wait = 0,
                            .special_wait = 0,
                            .ship_mass = 3},
        .weapon_range = 266,
        .keys =
            StandardKeys("rorar", {.ship = "terminator", .weapon = "missile", .special = "shield"}),
        .hooks = {.intelligence = rorar_intelligence,
                  .preprocess = rorar_preprocess,
                  .init_weapon = initialize_standard_missiles},
    };
}

} // namespace ovn
