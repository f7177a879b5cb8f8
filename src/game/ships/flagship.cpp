// The flagship, the one design that is put together anew from its outfit whenever it is loaded.

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/hyperspace/helm.h"
#include "game/battle/arena.h"
#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/starship.h"
#include "game/battle/tactics.h"
#include "game/battle/weapons.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/ships/habits.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"

#include <vector>

namespace ovn {
namespace {

/// A module slot from which a weapon can fire.
struct Mounting {
    // Index into the module_slots of the flagship.
    int slot = 0;
    int offset = 0;    ///< Pixels from the middle of the ship to the muzzle.
    int facing = 0;    ///< Of the shot, from the ship's.
    bool pair = false; ///< A second shot mirrors it.
    // Added to the ship's flags when a weapon is fitted here, which is how the battle code knows
    // where the ship can fire.
    ShipFlags directions;
};

// With a weapon in all four, a salvo has six shots, because two of the mountings fire pairs.
constexpr std::array<Mounting, 4> kMountings = {{
    {.slot = 15, .offset = 28, .directions = SF_FIRES_FORE},
    {.slot = 14, .offset = 28, .facing = 1, .pair = true, .directions = SF_FIRES_FORE},
    {.slot = 13,
     .offset = 20,
     .facing = kFacingRight,
     .pair = true,
     .directions = SF_FIRES_RIGHT | SF_FIRES_LEFT},
    {.slot = 0, .offset = 28, .facing = kFacingAft, .directions = SF_FIRES_AFT},
}};

// The damage also tells what a shot is: it becomes the shot's mass, by which blaster_preprocess
// and blaster_collision choose the pictures, so no two weapons may have the same.
struct Weapon {
    int damage = 0; ///< Also the shot's hit points, and the module's share of the energy cost.
    int life = 0;
    int firstFrame = 0;
};

// The weapons share one set of pictures: the gun has 0 to 8, the blaster 9 with its blast at 10 to
// 15, and the cannon 16 to 19 with its blast at 20 to 26.
constexpr Weapon kGun = {.damage = 2, .life = 12, .firstFrame = 0};
constexpr Weapon kBlaster = {.damage = 4, .life = 15, .firstFrame = 9};
constexpr Weapon kCannon = {.damage = 6, .life = 18, .firstFrame = 16};
// Must follow the order of the modules from MOD_WEAPON_1 on, since FitWeapons uses the distance
// from it as the index.
constexpr std::array kWeapons = {kGun, kBlaster, kCannon};
constexpr int kLastGunFrame = 8;
constexpr int kLastCannonFrame = 19;
constexpr int kGunBlastFrames = 2;
constexpr int kBlasterBlastFrames = 6;
constexpr int kCannonBlastFrames = 7;
constexpr int kShotSpeed = 96;
constexpr int kBlastOffset = 8;

constexpr int kMostTrackers = 3;
constexpr int kEnergyPerTracker = 3;
constexpr int kShortestEnergyWait = 4;
constexpr int kHyperspaceDrag = 4;

constexpr int kDefenseRange = 100; ///< In pixels.
constexpr int kMostDefenses = 8;
constexpr int kEnergyPerDefense = 4;
/// By the number of modules: the more there are, the yellower their laser.
constexpr std::array<std::uint8_t, kMostDefenses + 1> kLaserGreens = {24,  57,  82,  115, 140,
                                                                      173, 198, 231, 231};

// Filled by FitWeapons when the ship is loaded, and only read during the battle.
struct SIS_DATA {
    int num_trackers = 0;
    std::vector<MISSILE_INIT> shots; ///< Their facings are from the ship's.
};

// For this ship special_energy_cost holds the number of defence modules, not a price. The real
// price, 4 for each module, is taken in spawn_point_defense.
int DefenseCount(const ELEMENT& element)
{
    return DescOf(element).characteristics.special_energy_cost;
}

/// A shot's turn_wait holds two counters: the pause between its corrections in the high half, and
/// what is left of that in the low one. It is 0 for a shot that does not home.
constexpr int kHomingShift = 4;

// A pause of 3 gives 3 * 16 + 3 = 51. It has to stay below 16 to fit its half.
constexpr std::uint8_t HomingWait(int pause)
{
    return ToByte(pause << kHomingShift | pause);
}

// With a pause of 3 the value runs from 51 down to 48, then the course is corrected and the count
// starts over, so a correction comes every fourth frame. A value of 0 passes both branches and the
// shot flies straight.
void Home(ELEMENT& shot)
{
    const int pause = shot.turn_wait >> kHomingShift;
    if (shot.turn_wait != pause << kHomingShift) {
        --shot.turn_wait;
    } else if (pause != 0) {
        // The heading is that of the flight, because the picture shows a step of the animation and
        // not a facing.
        if (int facing = shot.travelFacing(); SteerTowardEnemy(shot, facing))
            SetVelocityVector(shot.velocity, kShotSpeed, facing);
        shot.turn_wait = HomingWait(pause);
    }
}

// The cannon's pictures go round, the gun's run once up to the last and stay there, and the
// blaster keeps the one it was launched with.
void blaster_preprocess(ELEMENT& shot)
{
    if (shot.mass == kCannon.damage)
        CycleFrames(shot, kCannon.firstFrame, kLastCannonFrame);
    else if (shot.mass == kGun.damage && GetFrameIndex(shot.current.image) < kLastGunFrame)
        StepFrame(shot);
    Home(shot);
}

// Gives the blast the look of the weapon that fired. There may be no blast at all, which the gun's
// branch has to test for itself because it writes to the blast directly.
void blaster_collision(ELEMENT& shot, ELEMENT& other, const Contact& contact)
{
    ELEMENT* blast = weapon_collision(shot, other, contact);
    const ImageSet& images = DescOf(shot).weapon_images;
    if (shot.mass == kCannon.damage) {
        RestyleBlast(blast, images, kLastCannonFrame + 1, kCannonBlastFrames);
    } else if (shot.mass == kBlaster.damage) {
        RestyleBlast(blast, images, kBlaster.firstFrame + 1, kBlasterBlastFrames);
    } else if (blast) {
        RestyleBlast(blast, images, kGun.firstFrame, kGunBlastFrames);
        blast->preprocess = nullptr;
    }
}

// The stored shots are copied, since their facings are turned by the ship's for this salvo alone.
// Mirrored shots have negative facings, so the sum has to be normalized.
Salvo initialize_blasters(ELEMENT& ship)
{
    Salvo salvo;
    for (MISSILE_INIT shot : DescOf(ship).state<SIS_DATA>().shots) {
        shot.facing = NormalizeFacing(ship.parent->facing + shot.facing);
        salvo.add(initialize_missile(ship, shot));
    }
    return salvo;
}

/// Burns everything in range at once, for one payment.
void spawn_point_defense(ELEMENT& timer)
{
    ELEMENT* const ship = timer.parent->ship_element;
    // Serves as the damage of each laser and as the index of its colour too; FitPowerAndDefense
    // limits it to 8, the last entry of the table.
    const int modules = DefenseCount(timer);
    bool paid = false;
    for (const ELEMENT* other = disp_q.tail; other; other = other->pred) {
        const POINT way = PlainWay(*ship, *other);
        // The owner is not looked at, so the ship's own shots are picked as targets too.
        if (other == ship || !other->isSolid() || other->isHidden() ||
            !WithinPixels(way, kDefenseRange))
            continue;
        // The price is taken at the first target, so a press with nothing in range costs neither
        // energy nor a wait. Three modules cost 12, and if the ship cannot pay, nothing is burnt.
        if (!std::exchange(paid, true)) {
            if (!DeltaEnergy(*ship, -kEnergyPerDefense * modules))
                return;
            PlayShipSound(timer, kSpecialSound);
            timer.parent->special_counter = DescOf(timer).characteristics.special_wait;
        }
        Launch(initialize_laser(
            *ship, {.reach = way, .damage = modules, .color = {255, kLaserGreens[modules], 0}}));
    }
}

/// Keeps the keys of equipment that is not fitted from doing anything.
void sis_battle_preprocess(ELEMENT& element)
{
    // Set again every frame, so the counter does not run down to 0, where the equipment would be
    // ready.
    constexpr int kNeverReady = 2;
    STARSHIP& ship = *element.parent;
    if (DefenseCount(element) == 0) {
        ship.status.clear(kUseSpecial);
        ship.special_counter = kNeverReady;
    }
    if (!DescOf(element).info.ship_flags.has(kFiringFlags)) {
        ship.status.clear(kWeapon);
        ship.weapon_counter = kNeverReady;
    }
}

// Only starts the timer; payment and the choice of targets wait until it runs.
void sis_battle_postprocess(ELEMENT& ship)
{
    if (WantsSpecial(ship) && DefenseCount(ship) != 0)
        StartTimer(ship, spawn_point_defense);
}

/// With no defence and no agility, most shots are best flown straight at.
bool IsWorthCharging(const CONCERN_DESC& threat, const CONCERN_DESC& enemy)
{
    // The caller has to make sure that there is an object. A crew pod more than 8 turns away is
    // not worth the trip.
    if (threat.object->has(ELEM_CREW_POD) && threat.turns > 8)
        return false;
    // A timed shot is charged only if it is heavy, exactly two turns away, and the enemy is more
    // than 16 turns off.
    return !threat.object->has(ELEM_TIMED) ||
           (threat.object->mass > 3 && threat.turns == 2 && enemy.turns > 16);
}

// Goes round the ship from the bow in quarter turns to the right, stepping on even where no weapon
// is fitted, so kFiringDirections must have that same order. A weapon covers two facings to either
// side.
bool HasWeaponBearingOn(const ELEMENT& ship, const ELEMENT& enemy)
{
    const int bearing = FacingOf(PlainWayBefore(ship, enemy));
    int facing = ship.parent->facing;
    for (const ShipFlags direction : kFiringDirections) {
        if (DescOf(ship).info.ship_flags.has(direction) && FacingWithin(bearing, facing, 2))
            return true;
        facing += kFacingRight;
    }
    return false;
}

void sis_intelligence(ELEMENT& element, Concerns& concerns)
{
    STARSHIP& ship = *element.parent;
    CONCERN_DESC& threat = concerns[CONCERN_ENEMY_WEAPON];
    const CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    // With a defence, shots are left to it: the object is cleared once the key is decided, so that
    // ship_intelligence finds nothing to dodge. Without one, a sluggish ship may fly at the shot
    // instead.
    if (threat.object && DefenseCount(element) != 0) {
        ship.ship_input.set(kUseSpecial,
                            ship.special_counter == 0 && (threat.within(2) || enemy.within(4)));
        threat.object = nullptr;
    } else if (IsKeptAtBay(threat) && DescOf(element).maneuverability < kMediumShip &&
               IsWorthCharging(threat, enemy)) {
        threat.move_state = MOVE_PURSUE;
    }

    ship_intelligence(element, concerns);

    // Homing shots need no exact aim, so they are fired as soon as a weapon points roughly at an
    // enemy near enough.
    if (DescOf(element).state<SIS_DATA>().num_trackers != 0 && ship.weapon_counter == 0 &&
        enemy.within(16) && HasWeaponBearingOn(element, *enemy.object))
        ship.ship_input.set(kWeapon);
}

/// A flagship that has been destroyed is left with kFlagshipLost for a crew.
void uninit_sis(RACE_DESC& desc)
{
    // Takes off the captain whom Man has added: 11 aboard are stored as 10, and 0 aboard becomes
    // -1 as a word, the mark of a lost ship.
    const int captain = desc.info.ship_flags.has(SF_BIG_CREW) ? 1 : 0;
    GlobData.sis.crew = ToWord(desc.info.crew_level - captain);
}

// The figures before a module is counted. The fitting functions add to them, so each load has to
// start from a new hull. The crew given here is replaced by Man.
RACE_DESC BareHull()
{
    ShipKeys keys = StandardKeys("flagship", {.ship = "flagship", .weapon = "blaster"});
    keys.race_strings.clear();
    keys.melee_icons.clear();
    return {
        .info = {.ship_cost = 16,
                 .crew_level = 42,
                 .max_crew = 42,
                 .energy_level = 42,
                 .max_energy = 42},
        .characteristics = {.max_thrust = 10,
                            .thrust_increment = 4,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 0,
                            .energy_wait = 10,
                            .turn_wait = 17,
                            .thrust_wait = 6,
                            .weapon_wait = 6,
                            .special_wait = 9,
                            .ship_mass = 10},
        .weapon_range = 1152,
        .keys = keys,
    };
}

void FitEngines(Characteristics& ship)
{
    const int thrusters = CountSISPieces(MOD_THRUSTER);
    // Goes up to the next whole number of increments, even from an exact one: three thrusters make
    // 10 + 6 = 16, and 16 / 4 + 1 = 5 steps give a thrust of 20.
    const int steps = (ship.max_thrust + 2 * thrusters) / ship.thrust_increment + 1;
    ship.max_thrust = ToWord(steps * ship.thrust_increment);
    // Every second thruster takes one off the wait, so three bring it from 6 to 5.
    ship.thrust_wait = ToByte(ship.thrust_wait - thrusters / 2);
    ship.turn_wait = ToByte(ship.turn_wait - 2 * CountSISPieces(MOD_JETS));
}

void FitPowerAndDefense(RACE_DESC& desc)
{
    Characteristics& ship = desc.characteristics;
    // Three chargers bring the wait from 10 down to 4, and further ones gain nothing.
    ship.energy_wait =
        ToByte(std::max(ship.energy_wait - 2 * CountSISPieces(MOD_CHARGER), kShortestEnergyWait));
    ship.energy_regeneration =
        static_cast<std::int8_t>(ship.energy_regeneration + CountSISPieces(MOD_REGENERATOR));
    ship.special_energy_cost = ToByte(std::min(CountSISPieces(MOD_POINT_DEFENSE), kMostDefenses));
    desc.info.ship_flags.set(SF_SHOT_DEFENSE, ship.special_energy_cost != 0);
}

// One tracker gives a homing pause of 3, two give 2 and three give 1. It must not reach 0, which
// would mean a shot that does not home.
MISSILE_INIT ShotOf(const Weapon& weapon, const Mounting& mounting, int trackers)
{
    return {.facing = mounting.facing,
            .offset = mounting.offset,
            .speed = kShotSpeed,
            .life = weapon.life,
            .hit_points = weapon.damage,
            .damage = weapon.damage,
            .blast_offset = kBlastOffset,
            .image_index = weapon.firstFrame,
            .turn_wait = trackers == 0 ? 0 : HomingWait(kMostTrackers + 1 - trackers),
            .preprocess = blaster_preprocess,
            .collision = blaster_collision};
}

// Two trackers, a cannon and a pair of guns cost 1 + 6 + 6 + 2 = 15 per salvo: a pair is paid for
// once. The shots are appended, so the list has to be empty at the start.
void FitWeapons(RACE_DESC& desc)
{
    auto& [trackers, shots] = desc.state<SIS_DATA>();
    trackers = std::min(CountSISPieces(MOD_TRACKER), kMostTrackers);
    int cost = desc.characteristics.weapon_energy_cost + kEnergyPerTracker * trackers;
    for (const Mounting& mounting : kMountings) {
        const Module kind = GlobData.sis.module_slots[mounting.slot];
        // A slot without a weapon adds no shot and no firing direction; with none filled,
        // sis_battle_preprocess blocks the weapon key.
        if (kind < MOD_WEAPON_1 || kind > MOD_WEAPON_3)
            continue;
        const Weapon& weapon = kWeapons[kind - MOD_WEAPON_1];
        cost += weapon.damage;
        desc.info.ship_flags.set(mounting.directions);
        MISSILE_INIT shot = ShotOf(weapon, mounting, trackers);
        shots.push_back(shot);
        if (mounting.pair) {
            shot.facing = -shot.facing;
            shots.push_back(shot);
        }
    }
    desc.characteristics.weapon_energy_cost = ToByte(cost);
}

/// In an adventure the captain counts as one of the crew.
void Man(SHIP_INFO& info)
{
    info.crew_level = info.max_crew = ToWord(GetCrewPodCapacity());
    // A melee starts with every place filled and has no captain to add.
    if (GameActivity.is(ACT_MELEE))
        return;
    // With a crew of 10 and room for 50, the ship shows 11 of 51. The flag set below tells
    // uninit_sis to take the captain off again.
    info.crew_level = ToWord(GlobData.sis.crew + 1);
    ++info.max_crew;
    info.ship_flags.set(SF_BIG_CREW);
}

} // namespace

// Starts from the bare hull, picks pictures and hooks for hyperspace or battle, then fits the
// modules in either case. Hyperspace has no uninit hook, so the crew is written back only after a
// battle.
RACE_DESC init_sis()
{
    RACE_DESC desc = BareHull();
    if (GameActivity.is(ACT_HYPERSPACE)) {
        desc.keys = {.ship = {"ship.flagship.graphics.hyperspace"}};
        desc.hooks = {.preprocess = sis_hyper_preprocess, .postprocess = sis_hyper_postprocess};
        // Has to come before FitEngines, which turns the thrust into whole steps: without
        // thrusters 10 becomes 12, but 6 becomes 8.
        desc.characteristics.max_thrust -= kHyperspaceDrag;
    } else {
        desc.hooks = {.intelligence = sis_intelligence,
                      .uninit = uninit_sis,
                      .preprocess = sis_battle_preprocess,
                      .postprocess = sis_battle_postprocess,
                      .init_weapon = initialize_blasters};
        if (Story.bombStage == RefitStage::Complete)
            Story.bombCarrier.set();
    }
    FitEngines(desc.characteristics);
    FitPowerAndDefense(desc);
    FitWeapons(desc);
    Man(desc.info);
    return desc;
}

} // namespace ovn
