// The Videzi ship: no inertia, a laser that aims itself, and a teleport.

#include "game/battle/effects.h"
#include "game/battle/physics.h"
#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"

namespace ovn {
namespace {

// Moves a ship that stops dead without thrust, fires a laser that turns toward its target, and can
// leave for another place in the arena. A teleport is a countdown in the ship's life span:
// StartTeleport makes the ship untouchable, ContinueTeleport plays the door's pictures and moves
// the ship halfway through, and Arrive either lands it or starts the countdown again. Throughout,
// old_status holds the controls, and its thrust bit decides between a jump along the facing and a
// random one. The computer uses the random kind to escape.
constexpr int kLaserReach = 388;

// A teleport, by the ship's life span, which counts it down.
constexpr int kTeleportFrames = 13;
// The jump falls among the frames that show picture 2, with the door at the same stage before and
// after it.
constexpr int kJumpAt = 8;
// The last frame of the countdown: Arrive must either take the ship off the timer or wind it up
// again.
constexpr int kArrivalAt = 1;

constexpr int kDazeAfterLanding = 4;
constexpr int kLeastDistanceFromEnemy = 1600;

/// The controls that stay as they were while the ship is away.
constexpr ShipStatus kFrozenControls = kTurning | kThrust | kWeapon | kReverse;

Salvo initialize_autoaim_laser(ELEMENT& ship)
{
    int tracked = ship.parent->facing;
    // With no target the turn is 0 and the laser fires straight ahead. The ship's own facing does
    // not change.
    const int facing = ship.parent->facing + TrackShip(ship, tracked).value_or(0);
    // The search leaves its find in ship.target, which is not to outlast the shot.
    ship.target = nullptr;
    return {initialize_laser(ship, {.reach = Ahead(facing, kLaserReach),
                                    .facing = facing,
                                    .offset = 9,
                                    .color = Rgb(255, 255, 82)})};
}

/// One coordinate of a jump along the ship's facing. Peers rely on its draws: every look at the
/// value rolls it anew, so the one that is tested is not the one that is used.
int DirectedCoordinate(const ELEMENT& ship, int POINT::*axis, int arenaSize)
{
    constexpr int kLeastJump = 960;
    constexpr int kScatter = 240;
    const auto roll = [&] {
        const int ahead = kLeastJump + RandomBelow(kScatter);
        // Ahead runs from 960 to 1199, and aside from 240 down to -238 in steps of 2.
        const int aside = kScatter - 2 * RandomBelow(kScatter);
        const int facing = ship.parent->facing;
        return (ship.current.location + Ahead(facing, ahead) +
                Ahead(facing + kFacingRight, aside)).*
               axis;
    };
    // A first look below 0 makes two looks in all, anything else three. At two draws a look that
    // is 4 or 6 random numbers per coordinate, and peers stay in step only if that count and order
    // are kept.
    if (roll() < 0)
        return roll() + arenaSize;
    const bool beyondEdge = roll() >= arenaSize;
    return roll() - (beyondEdge ? arenaSize : 0);
}

POINT Destination(ELEMENT& ship)
{
    if (ship.parent->old_status.has(kThrust)) {
        const int x = DirectedCoordinate(ship, &POINT::x, kArenaWidth);
        const int y = DirectedCoordinate(ship, &POINT::y, kArenaHeight);
        return {x, y};
    }
    int facing = ship.parent->facing;
    // TrackAnyShip also sets ship.target, which the loop below reads. The local facing is only
    // there for the search to work on.
    const bool hasEnemy = TrackAnyShip(ship, facing).has_value();
    // Without an enemy the first place drawn is taken. Otherwise places are drawn until one is
    // more than 1600 away from it by the shortest way.
    for (;;) {
        const POINT place = RandomLocation();
        if (!hasEnemy)
            return place;
        // Squared, so that a point a fraction beyond the least distance counts as beyond it.
        const POINT way = ShortestWay(ship.target->next.location - place);
        if (LengthSquared(way) > kLeastDistanceFromEnemy * kLeastDistanceFromEnemy)
            return place;
    }
}

void OpenDoor(ELEMENT& ship)
{
    ship.life_span = kTeleportFrames;
    ShowImages(ship, DescOf(ship).special_images, 0);
    PlayShipSound(ship, kSpecialSound);
}

void StartTeleport(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    // Read before the controls are cleared. It is then put into old_status, from which
    // ContinueTeleport restores the controls and Destination learns the kind of jump.
    const bool directed = owner.holds(kThrust);
    owner.status.clear(kFrozenControls | kAtMaxSpeed);
    owner.status.set(kThrust, directed);
    owner.old_status.set(kThrust, directed);

    ship.velocity = {};
    ship.flags.set(ELEM_TIMED | ELEM_NO_CONTACT);
    ship.teleporting = true;
    OpenDoor(ship);
}

void Land(ELEMENT& ship)
{
    ship.flags.clear(ELEM_TIMED | ELEM_NO_CONTACT);
    ship.flags.set(ELEM_ENTERING);
    // The ship has moved without flying there, so its collision stamp must be brought to the new
    // place.
    ship.intersect.stamp.origin = WorldToPixels(ship.current.location);
    ship.teleporting = false;
    // After landing, the weapon waits 13 frames, but another teleport, a push or a turn only 4.
    ship.parent->weapon_counter = kTeleportFrames;
    ship.parent->special_counter = ship.thrust_wait = ship.turn_wait = kDazeAfterLanding;
}

/// The ship jumps again if it is told to, or if the place is taken, so long as it can pay.
void Arrive(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    const RACE_DESC& desc = DescOf(ship);
    const int cost = desc.characteristics.special_energy_cost;
    // The ship takes its own pictures before Overlap is asked, so that its real shape is tested
    // and not the door's.
    ShowImages(ship, desc.ship_images, owner.facing);
    ship.current = Showing(desc.ship_images, owner.facing, ship.current.location);

    // A ship that cannot pay lands even on a taken place. One that can pay lands if the place is
    // free and special is not held.
    if (desc.info.energy_level < cost || (!owner.holds(kUseSpecial) && !Overlap(ship)))
        return Land(ship);
    // A jump forced by a taken place goes to a random spot: without its thrust bit, Destination
    // does not aim along the facing. A jump the pilot asks for keeps its kind.
    if (!owner.holds(kUseSpecial)) {
        owner.status.clear(kThrust);
        owner.old_status.clear(kThrust);
    }
    // This path does not go through UseSpecial, so the cost is taken here.
    DeltaEnergy(ship, -cost);
    OpenDoor(ship);
    ship.current = Showing(desc.special_images, 0, ship.current.location);
}

void ContinueTeleport(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    // The special key is not among the frozen controls, so the pilot can still ask for another
    // jump on arrival.
    owner.status.replace(kFrozenControls, owner.old_status);
    // Time stands still aboard: this makes up for the frame's counting down.
    for (std::uint8_t* counter : {&owner.weapon_counter, &owner.special_counter,
                                  &owner.energy_counter, &ship.turn_wait, &ship.thrust_wait})
        ++*counter;

    const int left = ship.life_span;
    if (left == kArrivalAt)
        Arrive(ship);
    else if (left == kJumpAt)
        ship.next.location = Destination(ship);
    else
        ShowFrame(ship, left == 2 ? 0 : left >= 5 && left <= 11 ? 2 : 1);

    // A copy of the ship's next state that lasts one frame. It is made after the choice above, so
    // it has this frame's picture and place.
    InsertElement({.parent = &owner,
                   .flags = kEffectFlags | ELEM_SKIP_KIN,
                   .life_span = 1,
                   .primitive = {.type = ship.primitive.type},
                   .current = ship.next},
                  disp_q.tail);
    ship.flags.set(ELEM_REDRAW);
}

void videzi_preprocess(ELEMENT& ship)
{
    // The velocity is wiped before any new push. One push restores full speed, since
    // thrust_increment equals max_thrust at 44.
    if (ship.thrust_wait == 0) {
        ship.velocity = {};
        ship.parent->status.clear(kAtMaxSpeed);
    }
    if (ShowsSpecialImages(ship))
        ContinueTeleport(ship);
    else if (!ship.has(ELEM_NO_CONTACT) && UseSpecial(ship))
        StartTeleport(ship);
}

// The shot must have a parent, as its shooter's description is read; the caller tests for one.
bool IsAboutToHit(const CONCERN_DESC& threat, const ELEMENT& ship)
{
    const ELEMENT& shot = *threat.object;
    const RACE_DESC& shooter = DescOf(shot);
    const ShipFlags flags = shooter.info.ship_flags;
    // A shot homes if its shooter's flags say so and it shows the pictures of that very weapon or
    // special.
    const bool homes =
        (flags.has(SF_HOMING_WEAPON) && shot.next.farray == &shooter.weapon_images) ||
        (flags.has(SF_HOMING_SPECIAL) && ShowsSpecialImages(shot));
    return shot.isShip() || (homes && (threat.turns == 1 || shot.has(ELEM_CREW_POD))) ||
           PlotIntercept(shot, ship, 3) != 0;
}

void videzi_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    owner.ship_input.set(kThrust);
    concerns[CONCERN_ENEMY_SHIP].move_state = MOVE_ENTICE;
    ship_intelligence(ship, concerns);

    if (owner.special_counter == 0) {
        const CONCERN_DESC& threat = concerns[CONCERN_ENEMY_WEAPON];
        // Only one threat in four is fled from, and the random number is drawn only after all the
        // other tests pass.
        const bool flees = threat.within(6) && threat.object->parent &&
                           IsAboutToHit(threat, ship) && RandomBelow(4) == 0;
        owner.ship_input.set(kUseSpecial, flees);
        // Clearing thrust also makes the escape a random jump, not one along the facing.
        if (flees)
            owner.ship_input.clear(kTurning | kThrust | kWeapon);
    }
    // Two teleports are always kept in hand.
    const RACE_DESC& desc = DescOf(ship);
    // At a cost of 4 a teleport, the computer holds its fire at 8 energy or less.
    if (desc.info.energy_level <= 2 * desc.characteristics.special_energy_cost)
        owner.ship_input.clear(kWeapon);
}

} // namespace

RACE_DESC init_videzi()
{
    return {
        .info = {.ship_flags = SF_INSTANT_WEAPON,
                 .ship_cost = 16,
                 .crew_level = 6,
                 .max_crew = 6,
                 .energy_level = 20,
                 .max_energy = 20},
        .fleet = {.strength = 44, .home = {438, 6372}},
        .characteristics = {.max_thrust = 44,
                            .thrust_increment = 44,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 2,
                            .special_energy_cost = 4,
                            .energy_wait = 6,
                            .turn_wait = 0,
                            .thrust_wait = 0,
                            .weapon_wait = 1,
                            .special_wait = 0,
                            .ship_mass = 1},
        .weapon_range = 194,
        .keys = StandardKeys("videzi", {.ship = "skiff", .special = "warp"}),
        .hooks = {.intelligence = videzi_intelligence,
                  .preprocess = videzi_preprocess,
                  .init_weapon = initialize_autoaim_laser},
    };
}

} // namespace ovn
