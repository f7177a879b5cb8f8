// The DudoVi ship: saws that fly while the weapon is held and then lie in wait, and a ring of gas.

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/ships/habits.h"

namespace ovn {
namespace {

// Throws one saw per press of the weapon and rings the ship with gas for the special. A saw passes
// through three preprocess functions: it flies while the weapon is held, halves its speed to a
// stop once let go, then creeps at an enemy that comes near. The ship and its saws share a count
// in the ship's Saws state: the ship zeroes it, then the saws add themselves, which works because
// the ship comes before them in the element list. The computer player works the same keys, holding
// the weapon while a saw can still reach the enemy.
constexpr int kMaxSaws = 8;
constexpr int kSawLife = 64;
constexpr int kSawCreepSpeed = 8;
constexpr int kSawCreepPause = 4;
constexpr int kSawSenseRange = 224; ///< In pixels, and itself out of range.
// Frames 0 and 1 are the spinning saw, and the splinters take 2 to 6.
constexpr int kFirstSplinterFrame = 2;
constexpr int kSplinterFrames = 5;
constexpr int kSawAimMargin = 320;

constexpr int kGasFramesPerPicture = 3;
constexpr int kGasShipDamage = 4;
constexpr int kGasOtherDamage = 50;

struct Saws {
    int count = 0; ///< Of those that have had their turn this frame, the newest first.
};

// Counts the saw and keeps it going for another frame; all three preprocess functions end with it.
// With nine saws out, the ninth to be counted is the oldest, and it gets one last frame. Once the
// ship has no hit points, its saws are no longer counted.
void SpinSaw(ELEMENT& saw)
{
    if (saw.parent->ship_element->hit_points != 0 && ++DescOf(saw).state<Saws>().count > kMaxSaws) {
        saw.life_span = 1;
        saw.flags.set(ELEM_VANISHING);
        return;
    }
    // Makes up for the frame of life that passes, so a saw does not age.
    ++saw.life_span;
    CycleFrames(saw, 0, 1);
}

// Stops the saw first, so that one without a target, or too far from it, lies still. TrackShip is
// asked only while there is no target and must set one when it succeeds, because the way is
// measured to it; the facing it gives is not used.
void CreepTowardEnemy(ELEMENT& saw)
{
    int facing = 0;
    saw.velocity = {};
    if (!saw.target && !TrackShip(saw, facing))
        return;
    const POINT way = ShortestWay(PlainWayBefore(saw, *saw.target));
    if (PixelDistanceSquared(way) < kSawSenseRange * kSawSenseRange) {
        // Only a saw that moves gets the pause, during which it keeps the velocity set here.
        saw.thrust_wait = kSawCreepPause;
        SetVelocityVector(saw.velocity, kSawCreepSpeed, FacingOf(way));
    }
}

void buzztrack_preprocess(ELEMENT& saw)
{
    if (CountDown(saw.thrust_wait))
        CreepTowardEnemy(saw);
    SpinSaw(saw);
}

// A component of 20 goes to 10, 5, 2, 1 and 0, integer division bringing the saw fully to rest.
// The waiting behaviour takes over in the frame after that.
void decelerate_preprocess(ELEMENT& saw)
{
    const POINT halved = GetCurrentVelocityComponents(saw.velocity) / 2;
    SetVelocityComponents(saw.velocity, halved);
    if (halved == POINT{})
        saw.preprocess = buzztrack_preprocess;
    SpinSaw(saw);
}

void buzzsaw_preprocess(ELEMENT& saw)
{
    if (!saw.parent->holds(kWeapon)) {
        // Happens once per saw, since the preprocess is exchanged along with it: pressing the
        // weapon again does not call the saw back.
        saw.life_span /= 2;
        saw.preprocess = decelerate_preprocess;
    }
    SpinSaw(saw);
}

/// Moves a new saw to just behind its ship in the list, so that the oldest is the one too many.
void buzzsaw_postprocess(ELEMENT& saw)
{
    // Cleared before the copy is taken, so that the copy is not moved in its turn.
    saw.postprocess = nullptr;
    ELEMENT moved = saw;
    moved.current = saw.next;
    RefreshIntersect(moved);
    // The copy has to get its preprocess in the next frame, but no second postprocess in this one.
    moved.flags.clear(ELEM_ENTERING | ELEM_REDRAW | ELEM_PRE_DONE);
    moved.flags.set(ELEM_POST_DONE);
    // The old saw goes only if the copy has found a place; otherwise it flies on from where it
    // stands in the list.
    if (InsertElement(moved, saw.parent->ship_element->succ))
        saw.life_span = 0;
}

// A saw that survives the contact goes on spinning; only one that is left vanishing breaks into
// splinters.
void buzzsaw_collision(ELEMENT& saw, ELEMENT& other, const Contact& contact)
{
    weapon_collision(saw, other, contact);
    if (saw.has(ELEM_VANISHING)) {
        PlayOut(saw, kSplinterFrames);
        ShowFrame(saw, kFirstSplinterFrame);
    }
}

Salvo initialize_buzzsaw(ELEMENT& ship)
{
    return {initialize_missile(ship, {.facing = ship.parent->facing,
                                      .offset = 28,
                                      .speed = 64,
                                      .inherited_velocity = kHalfOfIt,
                                      .life = kSawLife,
                                      .hit_points = 10,
                                      .damage = 4,
                                      .preprocess = buzzsaw_preprocess,
                                      .postprocess = buzzsaw_postprocess,
                                      .collision = buzzsaw_collision})};
}

void black_kalvex_preprocess(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    // Without this the count would stay above eight and every new saw would vanish.
    DescOf(ship).state<Saws>().count = 0;
    // At 0 the weapon could fire again, so the counter is put back to 1 while the key stays down,
    // and a long press gives a single saw.
    if (owner.weapon_counter == 0 && owner.keepsHolding(kWeapon))
        owner.weapon_counter = 1;
}

// The damage is settled at the contact, before weapon_collision applies it, so the 3 given at
// launch is not what a hit does.
void gas_cloud_collision(ELEMENT& puff, ELEMENT& other, const Contact& contact)
{
    puff.mass = other.isShip() ? kGasShipDamage : kGasOtherDamage;
    weapon_collision(puff, other, contact);
}

void black_kalvex_postprocess(ELEMENT& ship)
{
    if (!UseSpecial(ship))
        return;
    const ImageSet& images = DescOf(ship).special_images;
    for (int facing = 0; facing < kFacingCount; ++facing) {
        // The blast offset is also the pause between pictures.
        ELEMENT* puff =
            Launch(initialize_missile(ship, {.facing = facing,
                                             .offset = 20,
                                             .speed = 16,
                                             .life = images.count() * kGasFramesPerPicture - 1,
                                             .hit_points = 6,
                                             .damage = 3,
                                             .blast_offset = kGasFramesPerPicture - 1,
                                             .image_set = &images,
                                             .turn_wait = 1,
                                             .preprocess = animation_preprocess,
                                             .collision = gas_cloud_collision}));
        // Adding the ship's velocity keeps the ring centred on a moving ship.
        if (puff)
            DeltaVelocityComponents(puff->velocity, GetCurrentVelocityComponents(ship.velocity));
    }
    PlayShipSound(ship, kSpecialSound);
}

/// True while a saw is on its way, which leaves no attention for the gas.
bool WorkSaws(const ELEMENT& ship, const ELEMENT& enemy)
{
    STARSHIP& owner = *ship.parent;
    if (!owner.old_status.has(kWeapon)) {
        if (owner.weapon_counter == 0 && ship_weapons(ship, enemy, kSawAimMargin))
            owner.ship_input.set(kWeapon);
        return false;
    }
    // Letting go has halved the life of every other saw.
    const ELEMENT* saw = FindElement([&](const ELEMENT& element) {
        // The pictures tell this ship's saws from its gas, which uses the special ones. The bound
        // is 64 * 3 / 4 = 48, between the 64 of a held saw and the 32 of a released one.
        return element.next.farray == &DescOf(ship).weapon_images &&
               !element.has(ELEM_NO_CONTACT) && element.life_span > kSawLife * 3 / 4;
    });
    // With no saw in flight, or one that cannot meet the enemy in the life it has, the key is let
    // go, even if ship_intelligence has pressed it.
    if (!saw || PlotIntercept(*saw, enemy, saw->life_span, kSawAimMargin) == 0)
        owner.ship_input.clear(kWeapon);
    else if (owner.weapon_counter == 0)
        owner.ship_input.set(kWeapon);
    return saw != nullptr;
}

// The threat has to be changed before ship_intelligence acts on it, and the keys after, so that
// its choices can be overridden. Gas answers a nearby shot at once; against a ship it waits until
// no saw is on its way, the weapon key is up and the ship is turning.
void black_kalvex_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    const RACE_DESC& desc = DescOf(ship);
    CONCERN_DESC& threat = concerns[CONCERN_ENEMY_WEAPON];
    const CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    if (IsKeptAtBay(threat) && threat.within(8) && threat.object->has(ELEM_CREW_POD))
        threat.move_state = MOVE_PURSUE;
    ship_intelligence(ship, concerns);

    const bool gasReady = owner.special_counter == 0 &&
                          desc.info.energy_level >= desc.characteristics.special_energy_cost;
    owner.ship_input.set(kUseSpecial, gasReady && threat.within(8));
    if (!enemy.object || WorkSaws(ship, *enemy.object))
        return;
    if (gasReady && enemy.within(8) && !owner.ship_input.has(kWeapon) &&
        owner.ship_input.has(kTurning))
        owner.ship_input.set(kUseSpecial);
}

} // namespace

// A full store of 42 energy pays for six saws at 7 each or for two rings of gas at 21.
RACE_DESC init_black_kalvex()
{
    return {
        .info = {.ship_flags = SF_FIRES_FORE,
                 .ship_cost = 30,
                 .crew_level = 42,
                 .max_crew = 42,
                 .energy_level = 42,
                 .max_energy = 42},
        .fleet = {.strength = 484, .home = {6000, 6250}},
        .characteristics = {.max_thrust = 30,
                            .thrust_increment = 6,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 7,
                            .special_energy_cost = 21,
                            .energy_wait = 4,
                            .turn_wait = 4,
                            .thrust_wait = 6,
                            .weapon_wait = 6,
                            .special_wait = 9,
                            .ship_mass = 9},
        .weapon_range = kCloseRange,
        .keys = StandardKeys("dudovi", {.ship = "marauder", .weapon = "buzzsaw", .special = "gas"}),
        .hooks = {.intelligence = black_kalvex_intelligence,
                  .preprocess = black_kalvex_preprocess,
                  .postprocess = black_kalvex_postprocess,
                  .init_weapon = initialize_buzzsaw},
    };
}

} // namespace ovn
