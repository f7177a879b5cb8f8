/*
 * Runs the marines a ship sends out to fight in the enemy's hull. A marine's preprocess function
 * is its state: LaunchMarine starts it with marine_preprocess, which steers it, and
 * marine_collision either gives it back to its own crew or passes it to Board, which swaps in
 * intruder_preprocess. That fights in rounds until the marine dies or no enemy ship is left, when
 * Disembark swaps the flight function back. turn_wait and thrust_wait change meaning with each
 * swap, so both must be rewritten there.
 */
#include "game/ships/zuz_marines.h"

#include "game/battle/effects.h"
#include "game/battle/ship.h"
#include "game/battle/space.h"
#include "game/battle/status_panel.h"
#include "game/battle/warp.h"
#include "game/ships/armament.h"

#include <algorithm>

namespace ovn {
namespace {

enum Sound { kLaunchSound = 1, kBoardSound, kKillSound, kMarineDeathSound };

// Frames of the special pictures. The last two are the marks on the enemy's status box.
constexpr int kOutboundFrame = 20;
constexpr int kReturningFrame = 21;
constexpr int kFirstBoardedFrame = 22;
enum class Mark { Idle = -2, Attack = -1 };

constexpr int kLaunchDistance = 56;
constexpr int kTopSpeed = 32;
constexpr int kThrustIncrement = 8;
constexpr int kPlanetRange = 1020;
constexpr int kBounceDelay = 5;
constexpr std::array kExhaustColors = {kIonColors[0], kIonColors[2], kIonColors[5], kIonColors[7],
                                       kIonColors[9]};

// A round of the fight aboard, and its chances in 256.
constexpr int kRoundFrames = 12;
constexpr int kChanceOfDeath = 16;
constexpr int kChanceOfKill = 128;

// In flight, `turn_wait` holds the marine's facing and a delay, and `thrust_wait` its motion flags.
// Aboard, they hold its place on the status box and the time to the next round. It is outbound for
// as long as it has ELEM_SKIP_KIN.

int FlightFacing(const ELEMENT& marine)
{
    return marine.turn_wait >> 4;
}

void SetFlight(ELEMENT& marine, int facing, int delay = 0)
{
    // The facing fills the high four bits and the delay the low four, so a delay must stay below
    // 16: facing 11 with delay 5 gives 0xB5. Calling this without a delay also ends one that is
    // running.
    marine.turn_wait = ToByte(NormalizeFacing(facing) << 4 | delay);
}

ShipStatus Motion(const ELEMENT& marine)
{
    return ShipStatus(marine.thrust_wait << 6);
}

void SetMotion(ELEMENT& marine, ShipStatus motion)
{
    marine.thrust_wait = ToByte(motion.bits() >> 6);
}

bool IsLiveMarineOf(const ELEMENT& element, const STARSHIP& ship)
{
    // The parent alone would not do, as LeaveTrail is given the same one. A marine that has hit a
    // planet is ELEM_TIMED and no longer counts.
    return element.parent == &ship && ship.race_desc &&
           element.current.farray == &ship.race_desc->special_images && element.life_span != 0 &&
           !element.has(ELEM_VANISHING | ELEM_TIMED);
}

bool HasLostItsShip(const ELEMENT& marine)
{
    const ELEMENT& ship = *marine.parent->ship_element;
    return ship.life_span == 1 && ship.flags.hasAll(ELEM_NO_CONTACT | ELEM_TIMED);
}

void TurnBack(ELEMENT& marine)
{
    marine.flags.clear(ELEM_SKIP_KIN);
    ShowFrame(marine, kReturningFrame);
}

/// A planet in the way, else the enemy, else home. Notes whether a planet is near.
const ELEMENT* ChooseGoal(ELEMENT& marine)
{
    const ELEMENT* goal = nullptr;
    SetMotion(marine, Motion(marine) & kSpeedFlags);
    for (const ELEMENT& other : disp_q) {
        const POINT way = ShortestWay(PlainWayBefore(marine, other));
        if (other.isPlanet() && LengthSquared(way) <= kPlanetRange * kPlanetRange) {
            SetMotion(marine, Motion(marine) | kInGravityWell);
            if (FacingWithin(FacingOf(way), marine.travelFacing(), 2))
                return &other;
        } else if (other.isShip() && other.hit_points != 0 && !other.isHidden()) {
            // An enemy replaces a goal already found, while its own ship only fills an empty one,
            // so it does not matter which of the two comes first in disp_q. A marine on its way
            // home ignores enemies.
            if (other.side == marine.side ? !goal : marine.has(ELEM_SKIP_KIN))
                goal = &other;
        }
    }
    return goal;
}

struct Steering {
    int turn = 0;
    bool thrust = false;
};

Steering AvoidPlanet(const ELEMENT& marine, const ELEMENT& planet)
{
    const int bearing = FacingOf(ShortestWay(PlainWayBefore(marine, planet)));
    // Adding 2 before the wrap and taking it off after gives -2 to 13, so a planet within two
    // facings of the nose gives -2 to 2. Bearing 15 and facing 1 make 16, which wraps to 0 and
    // ends as -2: turn by 1 and thrust.
    const int offset = NormalizeFacing(bearing - FlightFacing(marine) + 2) - 2;
    if (offset > 2)
        return {.thrust = true};
    return {.turn = offset == 0 ? RandomSign() : offset > 0 ? -1 : 1, .thrust = offset == -2};
}

Steering Intercept(ELEMENT& marine, const ELEMENT& ship)
{
    constexpr int kDistancePerFrame = 2 * kTopSpeed;
    if (ship.side == marine.side && marine.has(ELEM_SKIP_KIN))
        TurnBack(marine);
    POINT aim = PlainWayBefore(marine, ship);
    // Leads a distant ship by one and a half times its motion during the flight there. A distance
    // of 320 is 5 frames at 64 each, so the lead is 7.5 frames of its velocity. Within 64 the
    // marine aims at the ship itself.
    if (const int distance = Length(ShortestWay(aim)); distance > kDistancePerFrame)
        aim += DisplacementAfter(ship.velocity, distance / kDistancePerFrame) * 3 / 2;
    const int turn = StepToward(FacingOf(aim) - FlightFacing(marine));
    return {.turn = turn, .thrust = turn == 0};
}

void ion_preprocess(ELEMENT& puff)
{
    FadeThrough(puff, kExhaustColors);
}

void marine_preprocess(ELEMENT& marine)
{
    if (HasLostItsShip(marine))
        return Vanish(marine);
    // The marine drifts unsteered while the delay from a bounce runs. Taking 1 off the whole byte
    // leaves the facing alone, because the low bits are not zero here.
    if ((marine.turn_wait & 0x0F) != 0) {
        --marine.turn_wait;
        return;
    }

    const ELEMENT* goal = ChooseGoal(marine);
    const Steering steering = !goal            ? Steering()
                              : goal->isShip() ? Intercept(marine, *goal)
                                               : AvoidPlanet(marine, *goal);
    const int facing = FlightFacing(marine) + steering.turn;
    SetFlight(marine, facing);

    const bool nearPlanet = Motion(marine).has(kInGravityWell);
    const bool mustBrake = Motion(marine).has(kBeyondMaxSpeed) && !nearPlanet;
    if (!steering.thrust && !mustBrake)
        return;
    SetMotion(marine, inertial_thrust(marine.velocity, {NormalizeFacing(facing), kThrustIncrement,
                                                        kTopSpeed, Motion(marine)}));
    const bool cruising =
        steering.thrust && steering.turn == 0 && !nearPlanet && Motion(marine).has(kAtMaxSpeed);
    if (!cruising)
        LeaveTrail(marine.parent, PointAt(marine.current.location + Ahead(facing + kFacingAft, 8)),
                   PointPrimitive(kExhaustColors[0]), ion_preprocess);
}

STAMP MarkOf(const ELEMENT& marine, Mark mark)
{
    const ImageSet& images = DescOf(marine).special_images;
    const int slot = marine.turn_wait;
    // Four marks to a row: slot 6 is column 2 of row 1, at x = 16 + 18 = 34 and y = 14 + 11 = 25.
    return {{16 + slot % 4 * 9, 14 + slot / 4 * 11},
            images[images.count() + static_cast<int>(mark)]};
}

void KillOneOfCrew(ELEMENT& ship)
{
    if (!DeltaCrew(ship, -1))
        ship.life_span = 0;
}

void FightRound(ELEMENT& marine, ELEMENT& enemy)
{
    marine.thrust_wait = kRoundFrames;
    // Rolls 0 to 15 kill the marine, 16 to 143 one of the enemy's crew, and 144 to 255 change
    // nothing.
    const int roll = RandomBelow(256);
    if (roll < kChanceOfDeath) {
        PlayShipSound(marine, kMarineDeathSound);
        Vanish(marine);
    } else if (roll < kChanceOfDeath + kChanceOfKill) {
        KillOneOfCrew(enemy);
        // Makes the wait 13, so that the next frame's CountDown lands on kRoundFrames and
        // intruder_preprocess knows to put the idle mark back. It then takes off the extra frame,
        // so all rounds are equally long.
        ++marine.thrust_wait;
        ModifySilhouette(enemy, MarkOf(marine, Mark::Attack));
        PlayShipSound(marine, kKillSound);
    }
}

// ELEM_SKIP_KIN is left as it was, so ChooseGoal can still send the marine after another enemy. If
// it finds only the marine's own ship, Intercept turns it back.
void Disembark(ELEMENT& marine)
{
    marine.flags.clear(ELEM_NO_CONTACT);
    marine.flags.set(ELEM_CREW_POD);
    marine.primitive = kStampPrimitive;
    marine.preprocess = marine_preprocess;
    ShowFrame(marine, kReturningFrame);
    SetMotion(marine, {});
    SetFlight(marine, RandomBelow(kFacingCount));
}

void intruder_preprocess(ELEMENT& marine)
{
    if (HasLostItsShip(marine))
        return Vanish(marine);
    CountDown(marine.thrust_wait);
    ELEMENT* enemy = FindElement([&](const ELEMENT& element) {
        return element.isShip() && element.side != marine.side && element.parent;
    });
    if (!enemy)
        return Disembark(marine);

    // Only a round with a kill lasts this long; its mark has been up for a frame.
    if (marine.thrust_wait == kRoundFrames) {
        --marine.thrust_wait;
        ModifySilhouette(*enemy, MarkOf(marine, Mark::Idle));
    }
    // Keeps the hidden marine with the enemy, so that Disembark releases it where the ship last
    // was.
    marine.next.location = enemy->next.location;
    if (enemy->hit_points != 0 && marine.thrust_wait == 0)
        FightRound(marine, *enemy);
    if (enemy->hit_points == 0 || marine.life_span == 0)
        EraseSilhouetteMark(*enemy, MarkOf(marine, Mark::Idle));
}

int FreeSlot(const STARSHIP& ship)
{
    int slot = 0;
    const auto holdsSlot = [&](const ELEMENT& other) {
        // Holds `slot` by reference, so each ++slot changes what the next search looks for: with
        // 0, 1 and 3 taken, the result is 2. Marines in flight must be left out, since their
        // turn_wait is a facing.
        return IsLiveMarineOf(other, ship) && other.has(ELEM_NO_CONTACT) && other.turn_wait == slot;
    };
    while (FindElement(holdsSlot))
        ++slot;
    return slot;
}

void Board(ELEMENT& marine, ELEMENT& enemy)
{
    PlayShipSound(marine, kBoardSound, &enemy);
    // Boarding itself costs the enemy a life. If that was the last one there is nobody to fight,
    // and the marine stays in flight.
    KillOneOfCrew(enemy);
    if (enemy.hit_points == 0)
        return;
    marine.turn_wait = ToByte(FreeSlot(*marine.parent));
    marine.thrust_wait = kRoundFrames;
    marine.next.image = SetAbsFrameIndex(marine.next.image, kFirstBoardedFrame + marine.turn_wait);
    marine.flags.set(ELEM_NO_CONTACT);
    marine.flags.clear(ELEM_CREW_POD);
    marine.primitive.type = PrimitiveType::None;
    marine.preprocess = intruder_preprocess;
    ModifySilhouette(enemy, MarkOf(marine, Mark::Idle));
}

void marine_collision(ELEMENT& marine, ELEMENT& other, const Contact&)
{
    if (marine.life_span == 0 || marine.has(ELEM_NO_CONTACT | ELEM_HIT) || other.has(ELEM_TIMED))
        return;
    const bool isForeign = other.side != marine.side;
    if (isForeign) {
        SetMotion(marine, Motion(marine) & kInGravityWell);
        SetFlight(marine, FlightFacing(marine), kBounceDelay);
        marine.flags.set(ELEM_HIT);
    }
    if (other.isPlanet()) {
        marine.flags.set(ELEM_NO_CONTACT | ELEM_TIMED);
        marine.hit_points = marine.life_span = 0;
        return;
    }
    // It bounces off a rock or a shield, but not off a bare hull.
    if (!other.isShip() || other.life_span != kNormalLife)
        return;
    // A bare hull takes back the hit flags, but the delay and motion set above remain. A homebound
    // marine that touches the enemy does not board, yet goes unsteered for the delay.
    other.flags.clear(ELEM_HIT);
    marine.flags.clear(ELEM_HIT);

    if (!isForeign) {
        DeltaCrew(other, 1);
        Vanish(marine);
    } else if (marine.has(ELEM_SKIP_KIN) && other.hit_points != 0) {
        Board(marine, other);
    }
}

} // namespace

int count_marines(const STARSHIP& ship)
{
    return static_cast<int>(
        std::count_if(disp_q.begin(), disp_q.end(),
                      [&](const ELEMENT& element) { return IsLiveMarineOf(element, ship); }));
}

bool IsBoardedMarine(const ELEMENT& element)
{
    return element.preprocess == intruder_preprocess;
}

bool LaunchMarine(ELEMENT& ship)
{
    const int facing = ship.parent->facing;
    const POINT hatch = ship.current.location - Ahead(facing, kLaunchDistance);
    ELEMENT* marine =
        AppendElement({.preprocess = marine_preprocess,
                       .collision = marine_collision,
                       .parent = ship.parent,
                       .side = ship.side,
                       .flags = ELEM_CREW_POD | ELEM_SKIP_KIN | ELEM_ENTERING,
                       .life_span = kNormalLife,
                       .hit_points = 3,
                       .mass = 1,
                       .primitive = kStampPrimitive,
                       .current = Showing(DescOf(ship).special_images, kOutboundFrame, hatch)});
    if (!marine)
        return false;
    SetFlight(*marine, facing + kFacingAft);
    // The crew member is taken off only once the element exists, so a failed launch costs nothing.
    // marine_collision adds it again when the marine gets home.
    DeltaCrew(ship, -1);
    PlayShipSound(*marine, kLaunchSound);
    return true;
}

void RecallMarines()
{
    for (ELEMENT& marine : disp_q) {
        if (marine.preprocess != marine_preprocess)
            continue;
        TurnBack(marine);
        marine.current.image = marine.next.image;
        marine.target = nullptr;
    }
}

} // namespace ovn
