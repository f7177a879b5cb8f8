/*
 * Runs a ship from its entry through each frame of flight and fire. spawn_ship loads the design,
 * resets the per-battle state and places the element, whose entering flag sends the first
 * ship_preprocess through Enter. On later frames ship_preprocess copies the input into status,
 * then regenerates, turns and thrusts, and ship_postprocess fires and counts down the waits. The
 * element's hit points mirror the crew level in the descriptor, so DeltaCrew changes both
 * together; energy is spent through DeltaEnergy.
 */
#include "game/battle/ship.h"

#include "game/adventure/hyperspace.h"
#include "game/battle/battle.h"
#include "game/battle/captain_window.h"
#include "game/battle/effects.h"
#include "game/battle/neutral_objects.h"
#include "game/battle/physics.h"
#include "game/battle/ship_death.h"
#include "game/battle/space.h"
#include "game/battle/status_panel.h"
#include "game/battle/warp.h"
#include "game/battle/weapons.h"
#include "game/shell/options.h"
#include "game/shell/sounds.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

/// How fast thrust may make any ship inside a gravity well.
constexpr int kMaxSlingshotSpeed = 72;

constexpr int kStunnedThrustWait = 3;

bool IsFinalOpponent(const STARSHIP& ship)
{
    return GameActivity.is(ACT_FINAL_BATTLE) && ship.side == 1;
}

/// Back in a FleetMelee battle that it escaped from, as it left it.
bool IsReturning(const STARSHIP& ship)
{
    return GameActivity.is(ACT_MELEE) && opt_retreat != kRetreatNever && ship.crew_level != 0 &&
           !ship.reborn;
}

void RunHook(void (*hook)(ELEMENT&), ELEMENT& ship)
{
    if (hook)
        hook(ship);
}

void ReadyForBattle(STARSHIP& ship)
{
    RACE_DESC& desc = *ship.race_desc;
    ship.ship_input = ship.status = ship.old_status = {};
    ship.max_crew = desc.info.max_crew;
    if (InCombat() && !GameActivity.is(ACT_MELEE)) {
        // A stored crew of 0 stands for no stored value, so the design's own number is used; a
        // stored 50 with room for 42 becomes 42.
        const std::uint16_t crew = ship.crew_level != 0 ? ship.crew_level : desc.info.crew_level;
        desc.info.crew_level = std::min(crew, desc.info.max_crew);
    } else if (opt_retreat != kRetreatNever) {
        std::uint16_t& crew = desc.info.crew_level;
        if (crew == 0 || crew > desc.info.max_crew)
            crew = desc.info.max_crew;
    }

    if (IsReturning(ship)) {
        // The ship gets its saved characteristics back, except for the mass, which stays that of
        // the freshly loaded design. Its counters and limpets are left as they were.
        ship.saved_characteristics.ship_mass = desc.characteristics.ship_mass;
        desc.characteristics = ship.saved_characteristics;
    } else {
        ship.weapon_counter = ship.special_counter = ship.energy_counter = 0;
        ship.aux_counter = ship.race_byte = ship.limpets = 0;
    }
    ship.retreating = ship.may_retreat = false;
    ship.spawn_frame = battleFrameCount;
}

ELEMENT NewShipElement(STARSHIP& ship)
{
    return {.preprocess = ship_preprocess,
            .postprocess = ship_postprocess,
            .collision = collision,
            .death = ship_death,
            .parent = &ship,
            .side = ship.side,
            .flags = ELEM_SHIP | ELEM_ENTERING | ELEM_SKIP_KIN,
            .obstacle = true,
            .life_span = kNormalLife,
            .mass = ship.race_desc->characteristics.ship_mass,
            .primitive = kStampPrimitive};
}

void PlaceShip(ELEMENT& element)
{
    STARSHIP& ship = *element.parent;
    const bool fixed = IsFinalOpponent(ship);
    ship.facing = fixed ? 0 : RandomBelow(kFacingCount);
    // The stored facing is one higher than the real one: 5 gives facing 4, and both 1 and 0 give
    // 0.
    if (GameActivity.is(ACT_HYPERSPACE))
        ship.facing = NormalizeFacing(std::max(GlobData.ship_facing - 1, 0));
    // The picture must be set before PlaceAtRandom, which tests it for overlap.
    element.current = Showing(ship.race_desc->ship_images, ship.facing, kArenaCenter);
    if (fixed)
        ++element.life_span;
    else
        PlaceAtRandom(element);
}

void EnterCombat(ELEMENT& element)
{
    STARSHIP& ship = *element.parent;
    InitShipStatus(ship);
    DrawCaptainsWindow(ship);
    RunHook(DescOf(element).hooks.preprocess, element);

    // A target marks a ship that its own code brings back to life, with an entrance of its own.
    if (!std::exchange(element.target, nullptr))
        WarpIn(element);
    else if (!PLRPlaying(CurrentMusic()) && OpponentAlive(ship))
        BattleSong(true);

    if (element.has(ELEM_ENTERING) && IsReturning(ship))
        RedrawLimpetMarks(element);
}

/// True when the ship goes on to fly in this same frame.
bool Enter(ELEMENT& element)
{
    STARSHIP& ship = *element.parent;
    RACE_DESC& desc = *ship.race_desc;
    if (IsReturning(ship)) {
        desc.info.crew_level = ship.crew_level;
        desc.info.energy_level = ship.stored_energy;
    }
    element.hit_points = desc.info.crew_level;
    ship.status.clear(kAllControls);

    if (IsFinalOpponent(ship)) {
        // Its picture fills its half of the panel, and never changes.
        DrawStamp({{}, desc.captain_image.first()});
        desc.captain_image.reset();
        return true;
    }
    if (InCombat()) {
        EnterCombat(element);
        return false;
    }
    element.current.location = kArenaCenter;
    SetUpElement(element);
    return !hyper_transition(element);
}

void RegenerateEnergy(ELEMENT& element)
{
    const RACE_DESC& desc = DescOf(element);
    const int gain = desc.characteristics.energy_regeneration;
    // A negative gain is a drain and goes on even at full energy; a positive one stops there
    // without restarting the wait.
    if (CountDown(element.parent->energy_counter) &&
        (gain < 0 || desc.info.energy_level < desc.info.max_energy))
        DeltaEnergy(element, gain);
}

void AllowRetreatInTime(STARSHIP& ship)
{
    const bool hasRetreatLeft = opt_retreat == kRetreatUnlimited || ship.retreat_count == 0;
    if (hasRetreatLeft && FramesUntilRetreat(ship) <= 0)
        ship.may_retreat = true;
}

void Turn(ELEMENT& element)
{
    STARSHIP& ship = *element.parent;
    // CountDown comes first so that the wait runs on while no turn key is held. With both held,
    // left wins.
    if (!CountDown(element.turn_wait) || !ship.holds(kTurning))
        return;
    ship.facing = NormalizeFacing(ship.facing + (ship.holds(kTurnLeft) ? -1 : 1));
    ShowFrame(element, ship.facing);
    element.turn_wait = DescOf(element).characteristics.turn_wait;
}

void Accelerate(ELEMENT& element)
{
    const STARSHIP& ship = *element.parent;
    if (!CountDown(element.thrust_wait) || !ship.holds(kThrust))
        return;
    ApplyThrust(element, ThrustOf(ship));
    element.thrust_wait = DescOf(element).characteristics.thrust_wait;

    // The Veroz lays a trail of its own.
    if (InCombat() && !element.isHidden() && ship.species != Species::Veroz)
        spawn_ion_trail(element);
}

void FireWeapon(ELEMENT& element)
{
    STARSHIP& ship = *element.parent;
    const RACE_DESC& desc = *ship.race_desc;
    // The order matters: the wait runs on each call, and energy is paid only once the wait is over
    // and the trigger is held.
    if (!CountDown(ship.weapon_counter) || !ship.holds(kWeapon) ||
        !DeltaEnergy(element, -desc.characteristics.weapon_energy_cost))
        return;

    const Salvo salvo = desc.hooks.init_weapon ? desc.hooks.init_weapon(element) : Salvo();
    ELEMENT* first = nullptr;
    for (ELEMENT* shot : salvo) {
        if (Launch(shot) && !first)
            first = shot;
    }
    // A null first makes the ship itself the place of the sound. Sound and wait are read after
    // init_weapon, so a change it makes to them counts for this shot.
    if (!salvo.empty())
        PlayShipSound(element, desc.weapon_sound, first);
    ship.weapon_counter = desc.characteristics.weapon_wait;
}

constexpr std::int64_t SpeedSquared(int speed)
{
    return LengthSquared({speed * kVelocityScale, 0});
}

/// At top speed, thrust can only swing the velocity round toward the facing.
ShipStatus SteerAtTopSpeed(VELOCITY_DESC& velocity, const Thrust& thrust)
{
    const int push = thrust.increment * kVelocityScale;
    const POINT current = GetCurrentVelocityComponents(velocity);
    // Half a push goes toward the facing and a whole one comes off the course. At speed 30, with
    // an increment of 4 and the facing at right angles, 26 is left along the course and 2 is
    // gained across it, so the ship slows to about 26 as it swings round.
    const POINT trial =
        current + Ahead(thrust.facing, push / 2) - Polar(velocity.travel_angle, push);
    const bool tooFast = LengthSquared(trial) > SpeedSquared(thrust.max_speed);
    // Above the limit the trial still counts if it is slower than now; otherwise the velocity
    // stays as it is.
    if (!tooFast || LengthSquared(trial) < LengthSquared(current))
        SetVelocityComponents(velocity, trial);
    return tooFast ? kSpeedFlags : ShipStatus();
}

} // namespace

bool spawn_ship(STARSHIP& ship)
{
    ship.race_desc = load_ship(ship.species, ShipLoad::ForBattle);
    if (!ship.race_desc)
        return false;
    ReadyForBattle(ship);

    if (ship.ship_element) {
        // The element is overwritten in place, so its links are carried over to keep the list
        // whole.
        ELEMENT fresh = NewShipElement(ship);
        fresh.pred = ship.ship_element->pred;
        fresh.succ = ship.ship_element->succ;
        *ship.ship_element = fresh;
    } else {
        ship.ship_element = PrependElement(NewShipElement(ship));
        if (!ship.ship_element)
            return false;
    }
    PlaceShip(*ship.ship_element);
    return true;
}

void ship_preprocess(ELEMENT& element)
{
    STARSHIP& ship = *element.parent;
    if (element.has(ELEM_ENTERING)) {
        if (!Enter(element))
            return;
    } else {
        // The input is copied before the design's hook runs, so the hook can still change the
        // controls that Turn and Accelerate will read.
        ship.status.replace(kAllControls, ship.ship_input);
        ship.reborn = false;
    }

    RegenerateEnergy(element);
    RunHook(DescOf(element).hooks.preprocess, element);
    AllowRetreatInTime(ship);
    Turn(element);
    Accelerate(element);
    if (InCombat())
        PreProcessStatus(element);
    if (!element.isHidden())
        draw_reticle(element);
}

void ship_postprocess(ELEMENT& element)
{
    if (element.hit_points == 0)
        return;
    FireWeapon(element);
    // Counted down before the hook, so a special whose wait ends now can be used by it in this
    // same frame.
    CountDown(element.parent->special_counter);
    CountDown(element.parent->aux_counter);
    RunHook(DescOf(element).hooks.postprocess, element);
    if (InCombat())
        PostProcessStatus(element);
}

void collision(ELEMENT& element, ELEMENT& other, const Contact&)
{
    if (other.has(ELEM_TIMED))
        return;
    element.flags.set(ELEM_HIT);
    if (other.isPlanet()) {
        // A quarter of the crew, rounded down, but at least 1: 42 lose 10, and 3 lose 1.
        const int damage = std::max(element.hit_points / 4, 1);
        do_damage(element, damage);
        PlayHitSound(element, damage);
    }
}

Thrust ThrustOf(const STARSHIP& ship)
{
    const Characteristics& engines = ship.race_desc->characteristics;
    return {ship.facing, engines.thrust_increment, engines.max_thrust, ship.status};
}

ShipStatus inertial_thrust(VELOCITY_DESC& velocity, const Thrust& thrust)
{
    if (thrust.increment == thrust.max_speed) {
        SetVelocityVector(velocity, thrust.max_speed, thrust.facing);
        return kAtMaxSpeed;
    }
    const bool onCourse = velocity.travel_angle == FacingToAngle(thrust.facing);
    const bool inWell = thrust.status.has(kInGravityWell);
    // Already at full speed along the facing, so there is nothing to gain. In a well the limit may
    // be higher, so the sum is still done.
    if (onCourse && thrust.status.has(kSpeedFlags) && !inWell)
        return thrust.status & kSpeedFlags;

    const POINT current = GetCurrentVelocityComponents(velocity);
    const POINT pushed = current + Ahead(thrust.facing, thrust.increment * kVelocityScale);
    const std::int64_t before = LengthSquared(current);
    const std::int64_t after = LengthSquared(pushed);
    const std::int64_t limit = SpeedSquared(thrust.max_speed);
    // With a top speed of 30, a push from 28 to 32 is refused in open space but taken in a well,
    // where up to 72 is allowed. A push that slows the ship is taken at any speed, so one that is
    // too fast can brake.
    if (after <= limit || after < before || (inWell && after <= SpeedSquared(kMaxSlingshotSpeed))) {
        SetVelocityComponents(velocity, pushed);
        return after <= limit ? ShipStatus() : kSpeedFlags;
    }
    if (!onCourse || thrust.status.has(kBeyondMaxSpeed))
        return SteerAtTopSpeed(velocity, thrust);
    // Straight ahead, the last push is cut to land on the top speed; a ship already faster keeps
    // its velocity.
    if (before <= limit)
        SetVelocityVector(velocity, thrust.max_speed, thrust.facing);
    return kAtMaxSpeed;
}

void ApplyThrust(ELEMENT& ship, const Thrust& thrust)
{
    ship.parent->status.replace(kMotionFlags, inertial_thrust(ship.velocity, thrust));
}

void Stun(ELEMENT& ship)
{
    if (ship.turn_wait == 0)
        ship.turn_wait = 1;
    // Waits of 3 and more are left alone, so repeated knocks do not add up: 2 becomes 5 and then
    // stays.
    if (ship.thrust_wait < kStunnedThrustWait)
        ship.thrust_wait += kStunnedThrustWait;
}

std::int64_t FramesUntilRetreat(const STARSHIP& ship)
{
    // Widened to 64 bits so the result can go below 0 once the time is up. A spawn at frame 1000
    // with a wait of 600 leaves 200 at frame 1400.
    return std::int64_t{ship.spawn_frame} + opt_retreat_wait - battleFrameCount;
}

bool DeltaEnergy(ELEMENT& element, int delta)
{
    STARSHIP& ship = *element.parent;
    SHIP_INFO& info = ship.race_desc->info;
    // A level of 5 cannot pay 6: it stays 5 and only the flag is set. With 38 of 40, a gain of 4
    // adds just 2.
    const bool affordable = info.energy_level + delta >= 0;
    ship.status.set(kLowOnEnergy, !affordable);
    if (affordable) {
        ship.energy_counter = ship.race_desc->characteristics.energy_wait;
        DeltaStatistics(info, PanelTop(ship.side), 0,
                        std::min(delta, info.max_energy - info.energy_level));
    }
    return affordable;
}

bool DeltaCrew(ELEMENT& element, int delta)
{
    const STARSHIP& ship = *element.parent;
    if (IsFinalOpponent(ship))
        return true;
    SHIP_INFO& info = ship.race_desc->info;
    const int crew = std::clamp<int>(element.hit_points + delta, 0, info.max_crew);
    // The panel gets the real change, which must be worked out before hit_points is overwritten:
    // with 3 crew and a delta of -5 it is -3.
    DeltaStatistics(info, PanelTop(ship.side), crew - element.hit_points, 0);
    element.hit_points = ToWord(crew);
    return crew != 0;
}

bool WantsSpecial(const ELEMENT& ship)
{
    return ship.parent->holds(kUseSpecial) && ship.parent->special_counter == 0;
}

bool PayForSpecial(ELEMENT& ship)
{
    const Characteristics& characteristics = DescOf(ship).characteristics;
    if (!DeltaEnergy(ship, -characteristics.special_energy_cost))
        return false;
    ship.parent->special_counter = characteristics.special_wait;
    return true;
}

bool UseSpecial(ELEMENT& ship)
{
    return WantsSpecial(ship) && PayForSpecial(ship);
}

void PlayShipSound(ELEMENT& source, int sound, ELEMENT* place)
{
    ProcessSound(DescOf(source).sounds[sound], place ? place : &source);
}

} // namespace ovn
