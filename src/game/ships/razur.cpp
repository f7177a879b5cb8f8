// The Razur ship: a chevron of six lances, and a shield that is its only source of energy. While
// the shield is up, the ship's life span gathers the damage that it stops.

#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/ships/habits.h"

namespace ovn {
namespace {

// Runs a ship that fires six parallel shots for free and spends energy only on its shield. The
// life span doubles as the shield's state: normal means down, one more means up, and anything
// above that is energy absorbed since the last frame. The collision function adds to the surplus,
// and the next preprocess banks it, then pays for the shield and sets the life span afresh. That
// order matters, because resetting first would lose what was absorbed. The computer pilot shields
// against shots that would feed the ship and stops pursuing once its energy is gone.
enum Sound { kAbsorbSound = 1, kShieldSound };

constexpr int kShieldedLife = kNormalLife + 1;
// The special wait of 12 must stay a multiple of this, or the counter would miss the payment at 0
// or in between.
constexpr int kFramesPerEnergy = 6;
constexpr int kBlazerEnergy = 3;
constexpr std::array kShieldColors = {Rgb(255, 173, 0), Rgb(255, 115, 0), Rgb(255, 57, 0),
                                      Rgb(255, 0, 0),   Rgb(189, 0, 0),   Rgb(156, 0, 0),
                                      Rgb(123, 0, 0)};

Salvo initialize_lance(ELEMENT& ship)
{
    // The pair nearest the middle starts furthest forward, 72 ahead and 20 aside, and the
    // outermost only 16 ahead and 68 aside, which gives the chevron its point.
    constexpr struct {
        int ahead, aside;
    } kPairs[] = {{72, 20}, {36, 52}, {16, 68}};

    const int facing = ship.parent->facing;
    Salvo salvo;
    for (const auto& [ahead, aside] : kPairs) {
        // Peers rely on x being rounded up and y down.
        const POINT middle{-Ahead(facing, -ahead).x, Ahead(facing, ahead).y};
        // The right-hand offset is multiplied by 1 or -1 instead of being worked out again for the
        // left, so both lances of a pair use the same rounded numbers and mirror each other
        // exactly.
        for (const int side : {1, -1})
            salvo.add(
                ForwardShot(ship, {.shift = middle + Ahead(facing + kFacingRight, aside) * side,
                                   .speed = 120,
                                   .inherited_velocity = kHalfOfIt,
                                   .life = 10,
                                   .damage = 1,
                                   .blast_offset = 1}));
    }
    return salvo;
}

// Gives the energy that a hit is worth: 3 for a Varozeruvi showing its special pictures, otherwise
// the mass of a timed element. Ships and other untimed things give 0, and so do the two kinds of
// timed element singled out by species and mass.
int EnergyFrom(const ELEMENT& other)
{
    if (BelongsTo(other, Species::Varozeruvi) && ShowsSpecialImages(other))
        return kBlazerEnergy;
    const bool isSatellite = BelongsTo(other, Species::Dared) && other.mass == 10;
    const bool isTurretShot = BelongsTo(other, Species::Kalvex) && other.mass == 1;
    return other.has(ELEM_TIMED) && !isSatellite && !isTurretShot ? other.mass : 0;
}

void razur_collision(ELEMENT& ship, ELEMENT& other, const Contact& contact)
{
    // The test is "at least", as an earlier hit in the same frame may already have raised the
    // value. Hits worth 2 and 1 leave a surplus of 3, which the next preprocess turns into 3
    // energy.
    if (ship.life_span >= kShieldedLife)
        ship.life_span = ToWord(ship.life_span + EnergyFrom(other));
    collision(ship, other, contact);
}

// Takes 1 energy when the counter stands at 0 and at 6, so the shield costs 1 for every six
// frames. If the payment at 6 fails, the shield still lasts until the counter runs out; if the one
// at 0 fails, the counter stays 0 and razur_preprocess drops the shield.
void PowerShield(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    RACE_DESC& desc = DescOf(ship);
    if (owner.special_counter % kFramesPerEnergy != 0)
        return;
    if (!DeltaEnergy(ship, -desc.characteristics.special_energy_cost)) {
        desc.info.ship_flags.clear(SF_SHOT_DEFENSE | SF_SHIELD_SPECIAL);
    } else if (owner.special_counter == 0) {
        owner.special_counter = desc.characteristics.special_wait;
        PlayShipSound(ship, kShieldSound);
    }
}

void razur_preprocess(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    // The hooks of this ship name no collision function, so it is put in place here.
    ship.collision = razur_collision;
    if (ship.life_span > kShieldedLife) {
        DeltaEnergy(ship, ship.life_span - kShieldedLife);
        PlayShipSound(ship, kAbsorbSound);
    }
    if (owner.holds(kUseSpecial))
        PowerShield(ship);
    else
        owner.special_counter = 0;

    if (owner.special_counter == 0) {
        ship.primitive = kStampPrimitive;
        ship.color_cycle = 0;
        ship.life_span = kNormalLife;
        return;
    }
    // Held at 1 or more, the weapon counter keeps the lances silent for as long as the shield is
    // up.
    owner.weapon_counter = std::max<std::uint8_t>(owner.weapon_counter, 1);
    // Runs 1 to 7 and back to 1, with 0 meaning no shield. The first shielded frame gives 0 % 7 +
    // 1 = 1, which is colour 0 of the table.
    ship.color_cycle = ToByte(ship.color_cycle % std::ssize(kShieldColors) + 1);
    ship.primitive = SilhouettePrimitive(kShieldColors[ship.color_cycle - 1]);
    ship.life_span = kShieldedLife;
}

// Beyond its answer this may change the concern itself: an untimed object is marked for pursuit,
// since the shield gains nothing from it. Timed objects without mass are ignored unless they carry
// crew.
Threat Assess(CONCERN_DESC& threat)
{
    if (!IsKeptAtBay(threat))
        return Threat::Possible;
    const ELEMENT& object = *threat.object;
    if (!object.has(ELEM_TIMED))
        threat.move_state = MOVE_PURSUE;
    else if (object.mass != 0 || object.has(ELEM_CREW_POD))
        return LeaveToShield(threat);
    return Threat::None;
}

void razur_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    CONCERN_DESC& threat = concerns[CONCERN_ENEMY_WEAPON];
    const bool hasEnergy = DescOf(ship).info.energy_level != 0;
    const Threat level = hasEnergy ? Assess(threat) : Threat::None;

    if (owner.special_counter == 0) {
        owner.ship_input.clear(kUseSpecial);
        // Shield and lances exclude each other, so the weapon key is released in the same step
        // that presses the special key.
        if (DecideToShield(ship, threat, level))
            owner.ship_input.replace(kUseSpecial | kWeapon, kUseSpecial);
        if (level != Threat::None)
            threat.object = nullptr;
    }
    if (hasEnergy)
        PursueUnlessOutgunned(concerns[CONCERN_ENEMY_SHIP]);
    ship_intelligence(ship, concerns);
}

} // namespace

// Regeneration is 0 and the lances cost nothing, so the battery serves the shield alone. The ship
// starts with 12 of 24, enough for 12 * 6 = 72 shielded frames if nothing is absorbed.
RACE_DESC init_razur()
{
    return {
        .info = {.ship_flags = SF_SHIELD_SPECIAL | SF_FIRES_FORE,
                 .ship_cost = 24,
                 .crew_level = 20,
                 .max_crew = 20,
                 .energy_level = 12,
                 .max_energy = 24},
        .fleet = {.strength = 120, .home = {8534, 8797}},
        .characteristics = {.max_thrust = 36,
                            .thrust_increment = 6,
                            .energy_regeneration = 0,
                            .weapon_energy_cost = 0,
                            .special_energy_cost = 1,
                            .energy_wait = 255,
                            .turn_wait = 1,
                            .thrust_wait = 6,
                            .weapon_wait = 7,
                            .special_wait = 12,
                            .ship_mass = 8},
        .weapon_range = kCloseRange,
        .keys = StandardKeys("razur", {.ship = "bulwark", .weapon = "lance"}),
        .hooks = {.intelligence = razur_intelligence,
                  .preprocess = razur_preprocess,
                  .init_weapon = initialize_lance},
    };
}

} // namespace ovn
