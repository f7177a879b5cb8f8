// The DAZ ship: a long laser, limpets that slow the enemy for good, and an arrival right beside it.

#include "game/battle/effects.h"
#include "game/battle/physics.h"
#include "game/battle/ship.h"
#include "game/battle/status_panel.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/ships/habits.h"
#include "game/state/activity.h"

namespace ovn {
namespace {

// Entries of the design's sound bank, from 1 to 3. Encumber returns one of them to tell how the
// limpet took effect.
enum Sound { kLaunchSound = 1, kStickSound, kCrippleSound };

constexpr int kLaserReach = 648;
constexpr int kAmbushDistance = 576; ///< At most, along each axis.
constexpr int kAmbushTries = 1000;   ///< Beside a planet there may be no clear place at all.
constexpr int kLimpetSpeed = 25;

// What is left of a ship that can be slowed no further.
constexpr int kCrippledSpeed = 8;
constexpr int kCrippledIncrement = 4;
constexpr int kCrippledTurnWait = 144;
constexpr int kCrippledThrustWait = 48;

Salvo initialize_horrific_laser(ELEMENT& ship)
{
    const int facing = ship.parent->facing;
    return {initialize_laser(ship, {.reach = Ahead(facing, kLaserReach),
                                    .facing = facing,
                                    .offset = 12,
                                    .color = Rgb(82, 255, 82)})};
}

void Ambush(ELEMENT& ship, const ELEMENT& enemy)
{
    // The attempts below overwrite the ship's current state, which is put back if none of them
    // succeeds.
    const STATE usual = ship.current;
    for (int tries = 0; tries < kAmbushTries; ++tries) {
        // Gives -576 to 575, and the same for y, so places are spread over a square around the
        // enemy.
        const int x = RandomBelow(2 * kAmbushDistance) - kAmbushDistance;
        const int y = RandomBelow(2 * kAmbushDistance) - kAmbushDistance;
        // {-x, -y} points from the new place back to the enemy. Taking it before the wrap keeps it
        // right when the place lies across the arena's edge.
        const int facing = FacingOf({-x, -y});
        const POINT place = WrapIntoArena(SnapToPixel(enemy.current.location + POINT{x, y}));
        // StandsClear judges the ship by its current state, so the place and picture must be set
        // before the test.
        ship.current = Showing(*usual.farray, facing, place);
        if (StandsClear(ship)) {
            // The owner's facing has to agree with the picture chosen above, or the ship would
            // look one way and shoot another.
            ship.parent->facing = facing;
            return SetUpElement(ship);
        }
    }
    ship.current = usual;
}

void daz_preprocess(ELEMENT& ship)
{
    int facing = ship.parent->facing;
    // The exchange empties the target once the enemy is known, so the ship does not start the
    // battle already tracking it. `facing` is only there for TrackShip to work on.
    if (!GameActivity.is(ACT_ENCOUNTER) && TrackShip(ship, facing))
        Ambush(ship, *std::exchange(ship.target, nullptr));
    // Removed whether or not there was an enemy to ambush: the arrival gets one chance.
    DescOf(ship).hooks.preprocess = nullptr;
}

void limpet_preprocess(ELEMENT& limpet)
{
    int tracked = limpet.travelFacing();
    // An empty optional compares less than any number, so a limpet without a target keeps its
    // course. Otherwise the turn is added to the facing it travels in, at unchanged speed.
    if (const std::optional<int> turn = TrackShip(limpet, tracked); turn > 0)
        SetVelocityVector(limpet.velocity, kLimpetSpeed, limpet.travelFacing() + *turn);
    StepFrame(limpet);
}

Sound Encumber(Characteristics& engines)
{
    // Asked before any value changes, since the two kinds of engine are slowed by different rules.
    const bool inertialess = engines.inertialess();
    // The floor. Once top speed is 8 or less, the engine gets fixed values, and further limpets
    // only write the same ones again.
    if (engines.max_thrust <= kCrippledSpeed) {
        engines.max_thrust = kCrippledSpeed;
        engines.thrust_increment = inertialess ? kCrippledSpeed : kCrippledIncrement;
        engines.turn_wait = kCrippledTurnWait;
        engines.thrust_wait = kCrippledThrustWait;
        return kCrippleSound;
    }
    SlowControls(engines);
    if (inertialess) {
        // Both drop by one together, so the ship still reaches its top speed in a single thrust.
        engines.thrust_increment = --engines.max_thrust;
        return kStickSound;
    }
    // Takes off about a tenth: 35 loses 39 / 10 = 3 and becomes 32, 21 becomes 19. Even 9, the
    // lowest that gets here, loses 13 / 10 = 1, so repeated limpets do reach the floor.
    engines.max_thrust = ToWord(engines.max_thrust - (engines.max_thrust + 4) / 10);
    // Top speed is at least 8 here, so an increment of 4 is again below it and the ship keeps its
    // inertia.
    if (engines.thrust_increment >= engines.max_thrust)
        engines.thrust_increment = kCrippledIncrement;
    return kStickSound;
}

void limpet_collision(ELEMENT& limpet, ELEMENT& other, const Contact&)
{
    // A Varozeruvi ship showing its special pictures takes no harm, though the limpet is used up
    // all the same.
    const bool isBlazer = BelongsTo(other, Species::Varozeruvi) && ShowsSpecialImages(other);
    if (other.isShip() && !isBlazer) {
        // Encumber does the slowing while the argument is worked out, and its result picks the
        // sound. The change is made in the victim's own descriptor, so it outlives the limpet.
        PlayShipSound(limpet, Encumber(DescOf(other).characteristics), &other);
        DescOf(other).maneuverability = 0;
        DrawLimpetMark(other, DescOf(limpet).weapon_images);
        ++other.parent->limpets;
    }
    // Reached for whatever was touched, ship or not.
    Vanish(limpet);
    limpet.flags.set(ELEM_HIT);
}

void daz_postprocess(ELEMENT& ship)
{
    if (!UseSpecial(ship))
        return;
    PlayShipSound(ship, kLaunchSound);
    int tracked = ship.parent->facing;
    // With no enemy to track the turn is 0 and the limpet leaves straight ahead.
    const int turn = TrackShip(ship, tracked).value_or(0);
    // Peers rely on the second look, which may take a draw.
    if (turn != 0)
        TrackShip(ship, tracked);
    // The turn is added to the ship's facing, so the limpet sets out toward the enemy even if the
    // ship looks elsewhere.
    ELEMENT* limpet = initialize_missile(ship, {.facing = ship.parent->facing + turn,
                                                .offset = 8,
                                                .speed = kLimpetSpeed,
                                                .life = 72,
                                                .image_set = &DescOf(ship).special_images,
                                                .preprocess = limpet_preprocess,
                                                .collision = limpet_collision});
    if (limpet) {
        // Once more for the limpet that flies: it restarts the first on the same channel, and
        // takes a second place among the frame's sounds.
        PlayShipSound(ship, kLaunchSound);
        Launch(limpet);
    }
}

void daz_intelligence(ELEMENT& ship, Concerns& concerns)
{
    CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    // The concerns are changed before ship_intelligence, which acts on them; the special is
    // decided afterward from the input it chose.
    enemy.move_state = MOVE_PURSUE;
    DodgeOrAttack(concerns[CONCERN_ENEMY_WEAPON]);
    ship_intelligence(ship, concerns);

    STARSHIP& owner = *ship.parent;
    const SHIP_INFO& info = DescOf(ship).info;
    // An enemy this near while the ship still has to turn is one that the laser does not bear on
    // yet.
    const bool isOutflanked = enemy.within(12) && owner.ship_input.has(kTurning);
    // Half the battery, 16 of 32, must be there, so that limpets at 3 units each do not starve the
    // laser.
    owner.ship_input.set(kUseSpecial, owner.special_counter == 0 && isOutflanked &&
                                          info.energy_level >= info.max_energy / 2);
}

} // namespace

RACE_DESC init_daz()
{
    ShipKeys keys = StandardKeys("daz", {.ship = "intruder", .special = "limpets"});
    // The laser is drawn as a line and needs no pictures, so the weapon set holds the marks that
    // limpet_collision draws on a victim.
    keys.weapon = {"ship.daz.graphics.slime"};
    return {
        .info = {.ship_flags = SF_HOMING_SPECIAL | SF_INSTANT_WEAPON | SF_FIRES_FORE,
                 .ship_cost = 14,
                 .crew_level = 20,
                 .max_crew = 20,
                 .energy_level = 32,
                 .max_energy = 32},
        .fleet = {.strength = 162, .home = {4412, 1558}},
        .characteristics = {.max_thrust = 21,
                            .thrust_increment = 7,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 1,
                            .special_energy_cost = 3,
                            .energy_wait = 7,
                            .turn_wait = 6,
                            .thrust_wait = 4,
                            .weapon_wait = 0,
                            .special_wait = 7,
                            .ship_mass = 6},
        .weapon_range = kCloseRange,
        .keys = keys,
        .hooks = {.intelligence = daz_intelligence,
                  .preprocess = daz_preprocess,
                  .postprocess = daz_postprocess,
                  .init_weapon = initialize_horrific_laser},
    };
}

} // namespace ovn
