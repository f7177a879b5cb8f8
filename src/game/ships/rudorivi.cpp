// The Rudorivi ship: a crystal that flies while the weapon is held and bursts when it is let go,
// and hounds that worry the enemy's energy away.

#include "game/battle/ship.h"
#include "game/battle/tactics.h"
#include "game/ships/armament.h"
#include "game/ships/designs.h"
#include "game/ships/habits.h"

namespace ovn {
namespace {

// Runs a ship with a crystal steered by the weapon key and up to a few hounds that hunt by
// themselves. While the key is held, the crystal's life span is topped up; once it is let go, the
// crystal lives one more frame and bursts into curling fragments. Hounds report themselves each
// frame by raising the owner's special counter, which the ship reads before a launch and then
// resets. The computer pilot plays both by working the same keys, letting go of the weapon when
// the crystal is as near as it will get.
enum Sound { kBurstSound = 1, kBiteSound, kHoundDeathSound, kHoundLaunchSound };

constexpr int kFragmentFrame = 1;
constexpr int kFragmentSpeed = 100;
constexpr int kFirstBlastFrame = 2;
constexpr int kBlastFrames = 8;
// Serves twice for the computer pilot: how near a shot must pass to be worth launching, and how
// near the crystal must come before it bursts.
constexpr int kCrystalAimMargin = 240;

constexpr int kMaxHounds = 4;
// Also how fragment_collision tells a hound from the ship, whose mass is 9.
constexpr int kHoundMass = 4;
constexpr int kHoundSpeed = 32;
constexpr int kHoundLaunchDistance = 144;
constexpr int kHoundBite = 10;
constexpr int kHoundRecovery = 6;
constexpr int kHoundDeathFrames = 6;

// The special counter counts the hounds. It starts each frame at this, and each hound adds one.
constexpr int kNoHounds = 1;

/// All fragments of a burst curl the same way, which `thrust_wait` holds.
void fragment_preprocess(ELEMENT& fragment)
{
    const int curl = fragment.thrust_wait != 0 ? 1 : -1;
    // Turning by one facing from the present course on each frame bends the path into a curve,
    // while the speed is set back to 100 every time.
    SetVelocityVector(fragment.velocity, kFragmentSpeed, fragment.travelFacing() + curl);
}

void fragment_collision(ELEMENT& fragment, ELEMENT& other, const Contact& contact)
{
    // Without mass the fragment does no harm, so a burst does not kill the ship's own hounds. This
    // has to be done before weapon_collision reads the mass.
    if (BelongsTo(other, Species::Rudorivi) && other.side == fragment.side &&
        other.mass == kHoundMass)
        fragment.mass = 0;
    weapon_collision(fragment, other, contact);
}

void crystal_postprocess(ELEMENT& crystal)
{
    // Drawn once, before the loop, so all fragments get the same curl. It goes in as the blast
    // offset and fragment_preprocess reads it as thrust_wait.
    const int curl = RandomBelow(2);
    // Steps by two, which sends a fragment along every second facing.
    for (int facing = 0; facing < kFacingCount; facing += 2)
        Launch(initialize_missile(crystal, {.facing = facing,
                                            .speed = kFragmentSpeed,
                                            .life = 15,
                                            .damage = 1,
                                            .blast_offset = curl,
                                            .image_index = kFragmentFrame,
                                            .preprocess = fragment_preprocess,
                                            .collision = fragment_collision}));
    PlayShipSound(crystal, kBurstSound);
}

void crystal_preprocess(ELEMENT& crystal)
{
    if (crystal.parent->holds(kWeapon)) {
        // Makes up for the frame of life that passes, so a held crystal keeps its 90 frames and
        // does not run out.
        ++crystal.life_span;
        return;
    }
    // The burst is installed only on release, so a crystal that is still held when it hits
    // something does not throw fragments.
    crystal.life_span = 1;
    crystal.postprocess = crystal_postprocess;
}

void crystal_collision(ELEMENT& crystal, ELEMENT& other, const Contact& contact)
{
    // There may be no blast to restyle. When there is one, it is moved onto the object that was
    // hit and takes its pictures from the crystal's own set, from picture 2 on.
    if (ELEMENT* blast = weapon_collision(crystal, other, contact)) {
        blast->current.location = other.current.location;
        RestyleBlast(blast, *crystal.next.farray, kFirstBlastFrame, kBlastFrames);
    }
}

Salvo initialize_crystal(ELEMENT& ship)
{
    return {initialize_missile(ship, {.facing = ship.parent->facing,
                                      .offset = 16,
                                      .speed = 64,
                                      .inherited_velocity = kHalfOfIt,
                                      .life = 90,
                                      .hit_points = 10,
                                      .damage = 6,
                                      .preprocess = crystal_preprocess,
                                      .collision = crystal_collision})};
}

/// Straight at the enemy, unless that would be into its guns.
int HoundCourse(ELEMENT& hound)
{
    int tracked = hound.travelFacing();
    // With nothing to track the hound wanders at random. After success its target is set, and the
    // code below relies on that.
    if (!TrackShip(hound, tracked))
        return RandomBelow(kFacingCount);
    const int course = FacingOf(PlainWayBefore(hound, *hound.target));
    // The course relative to where the target points, as its picture index is its facing. A result
    // near aft means that the hound would meet the target nose to nose.
    const int approach = NormalizeFacing(course - GetFrameIndex(hound.target->current.image));
    if (!FacingWithin(approach, kFacingAft, 1))
        return course;
    // Turns a quarter aside: to the right if the approach lies just short of aft, to the left if
    // it is exactly aft or just past it.
    return NormalizeFacing(course + (approach < kFacingAft ? kFacingRight : kFacingLeft));
}

void doggy_preprocess(ELEMENT& hound)
{
    // Comes before the early return, so that a hound still recovering from a collision is counted
    // as well.
    ++hound.parent->special_counter;
    if (!CountDown(hound.thrust_wait))
        return;
    if (const int course = HoundCourse(hound); course != hound.travelFacing())
        SetVelocityVector(hound.velocity, kHoundSpeed, course);
}

void doggy_collision(ELEMENT& hound, ELEMENT& other, const Contact& contact)
{
    collision(hound, other, contact);
    if (other.isShip() && other.side != hound.side) {
        PlayShipSound(hound, kBiteSound);
        // Takes no more than the victim has. With 4 energy left the bite is 4, not 10.
        DeltaEnergy(other, -std::min<int>(DescOf(other).info.energy_level, kHoundBite));
    }
    // A hound does not steer while this wait runs, so it drifts off after a bump. Adding only at 3
    // or below keeps repeated contacts from piling up: the wait can reach 9 but no more.
    if (hound.thrust_wait <= kHoundRecovery / 2)
        hound.thrust_wait += kHoundRecovery;
}

void doggy_death(ELEMENT& hound)
{
    PlayShipSound(hound, kHoundDeathSound);
    PlayOut(hound, kHoundDeathFrames);
    hound.velocity = {};
}

void LaunchHound(ELEMENT& ship)
{
    // The hound appears 144 behind the ship's next position and sets off further aft, away from
    // its own ship.
    const int aft = ship.parent->facing + kFacingAft;
    const POINT place = ship.next.location + Ahead(aft, kHoundLaunchDistance);
    ELEMENT* hound = AppendElement({.preprocess = doggy_preprocess,
                                    .collision = doggy_collision,
                                    .death = doggy_death,
                                    .parent = ship.parent,
                                    .side = ship.side,
                                    .flags = ELEM_ENTERING,
                                    .obstacle = true,
                                    .life_span = kNormalLife,
                                    .hit_points = 3,
                                    .mass = kHoundMass,
                                    .primitive = kStampPrimitive,
                                    .current = Showing(DescOf(ship).special_images, 0, place)});
    if (!hound)
        return;
    ship.flags.set(ELEM_JAMMED);
    SetVelocityVector(hound->velocity, kHoundSpeed, aft);
    PlayShipSound(*hound, kHoundLaunchSound);
}

void rudorivi_preprocess(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    // Pushes the counter past kMaxHounds, which bars a launch in this frame's postprocess.
    if (owner.special_counter > kNoHounds)
        owner.special_counter += kMaxHounds;
    // Cancels the countdown while the key stays down, so no second crystal leaves before the first
    // is let go.
    if (owner.keepsHolding(kWeapon))
        ++owner.weapon_counter;
}

void rudorivi_postprocess(ELEMENT& ship)
{
    STARSHIP& owner = *ship.parent;
    if (owner.holds(kUseSpecial) && owner.special_counter < kMaxHounds && PayForSpecial(ship))
        LaunchHound(ship);
    // Reset only after the launch test has read the count. A hound launched just now adds itself
    // when its own preprocess runs.
    owner.special_counter = kNoHounds;
}

// Closes in on two kinds of enemy: one within 16 turns that is at least of medium maneuverability,
// and a slow one with a long-range homing weapon, against which keeping away is no help.
bool IsWorthCharging(const CONCERN_DESC& enemy)
{
    const RACE_DESC& desc = DescOf(*enemy.object);
    const bool snipes =
        desc.weapon_range >= kLongRange * 3 / 4 && desc.info.ship_flags.has(SF_HOMING_WEAPON);
    return (enemy.turns <= 16 && desc.maneuverability >= kMediumShip) ||
           (desc.maneuverability <= kSlowShip && snipes);
}

/// Whether the crystal will miss, or is as close now as a near miss will get.
bool IsTimeToBurst(const ELEMENT& crystal, const ELEMENT& enemy)
{
    // An answer of 0 means that the crystal will not come within the margin during its life. At 1
    // it is about to, and the second test holds the burst back if a direct hit is still to come.
    const int untilNear = PlotIntercept(crystal, enemy, crystal.life_span, kCrystalAimMargin);
    return untilNear == 0 ||
           (untilNear == 1 && PlotIntercept(crystal, enemy, crystal.life_span) == 0);
}

void GuideCrystal(const ELEMENT& ship, const ELEMENT* enemy, bool defending)
{
    STARSHIP& owner = *ship.parent;
    const ELEMENT* crystal = FindLastElement([&](const ELEMENT& element) {
        return element.next.farray == &DescOf(ship).weapon_images &&
               !element.has(ELEM_NO_CONTACT) && element.preprocess && element.life_span != 0;
    });
    if (!crystal || !enemy) {
        owner.ship_input.clear(kWeapon);
        // Leaves a short gap before the next crystal, since the pilot launches only when this
        // counter is at 0.
        if (defending)
            owner.weapon_counter = 3;
    } else if (IsTimeToBurst(*crystal, *enemy)) {
        // Letting go of the key is what bursts the crystal, through crystal_preprocess.
        owner.ship_input.clear(kWeapon);
    } else if (owner.weapon_counter == 0) {
        owner.ship_input.set(kWeapon);
    }
}

void rudorivi_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    CONCERN_DESC& enemy = concerns[CONCERN_ENEMY_SHIP];
    const CONCERN_DESC& threat = concerns[CONCERN_ENEMY_WEAPON];
    owner.ship_input.clear(kUseSpecial);
    if (enemy.object && IsWorthCharging(enemy))
        enemy.move_state = MOVE_PURSUE;
    // Decided before ship_intelligence, which is handed the concerns and may change them.
    const bool defending =
        owner.special_counter == kNoHounds && IsKeptAtBay(threat) && threat.within(8);
    ship_intelligence(ship, concerns);

    const ELEMENT* mark = defending ? threat.object : enemy.object;
    if (!mark)
        return;
    // The key was down in the last frame, so a crystal may be in flight and is guided. Otherwise a
    // new one is launched if the mark, an incoming threat or the enemy, can be approached within
    // the margin.
    if (owner.old_status.has(kWeapon))
        GuideCrystal(ship, enemy.object, defending);
    else if (owner.weapon_counter == 0 && ship_weapons(ship, *mark, kCrystalAimMargin))
        owner.ship_input.set(kWeapon);

    const RACE_DESC& desc = DescOf(ship);
    if (owner.special_counter < kMaxHounds && !owner.ship_input.has(kWeapon) &&
        desc.info.energy_level <= desc.characteristics.special_energy_cost)
        owner.ship_input.set(kUseSpecial);
}

} // namespace

// A hound costs 30, the whole battery, against 5 for a crystal, so launching one leaves nothing to
// shoot with. Both waits are 0 because the ship's own hooks use the two counters to pace crystals
// and count hounds.
RACE_DESC init_rudorivi()
{
    return {
        .info = {.ship_flags = SF_HOMING_WEAPON | SF_HOMING_SPECIAL | SF_FIRES_FORE,
                 .ship_cost = 24,
                 .crew_level = 36,
                 .max_crew = 36,
                 .energy_level = 30,
                 .max_energy = 30},
        .characteristics = {.max_thrust = 27,
                            .thrust_increment = 3,
                            .energy_regeneration = 1,
                            .weapon_energy_cost = 5,
                            .special_energy_cost = 30,
                            .energy_wait = 4,
                            .turn_wait = 6,
                            .thrust_wait = 4,
                            .weapon_wait = 0,
                            .special_wait = 0,
                            .ship_mass = 9},
        .weapon_range = kLongRange,
        .keys = StandardKeys("rudorivi", {.ship = "cradle", .weapon = "spark", .special = "doggy"}),
        .hooks = {.intelligence = rudorivi_intelligence,
                  .preprocess = rudorivi_preprocess,
                  .postprocess = rudorivi_postprocess,
                  .init_weapon = initialize_crystal},
    };
}

} // namespace ovn
