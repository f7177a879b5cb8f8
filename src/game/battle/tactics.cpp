/*
 * Pilots a computer's ship for one frame. tactical_intelligence copies the ship's element, lets a
 * Survey sort the display list into one concern per slot, and hands both to the design's hook.
 * ship_intelligence, which a hook may call, walks the slots from the highest heeded one down,
 * steers for the first that is worth it and tests the gun against the targets. Steering acts on
 * the copy, but facing and input belong to the shared STARSHIP, so the facing is put back
 * afterwards while the input stays as the result.
 */
#include "game/battle/tactics.h"

#include "game/battle/neutral_objects.h"

namespace ovn {
namespace {

/// World units to one of a concern's turns.
constexpr int kDistancePerTurn = 64;

/// How near a plain shot must pass to be dodged.
constexpr int kDodgeMargin = 160;

/// A ship that is faster than this outruns homing things that never tire.
constexpr int kOutrunSpeed = 32;

// In turns.
constexpr int kHomingAlertRange = 16;
constexpr int kAgileHomingAlertRange = 8;
constexpr int kSafeToFetchCrew = 32;
constexpr int kSafeToCatchCrew = 8;

// Weighs thrust against the waits: a thrust of 30 with an increment of 6 and waits of 1 and 2
// gives 180 / 3 = 60, above kMediumShip. Waits that add up to 0 count as 2, which avoids a
// division by zero. A rating other than 0 is kept, so a design can bring its own.
void RateManeuverability(RACE_DESC& desc)
{
    if (desc.maneuverability != 0)
        return;
    const Characteristics& ship = desc.characteristics;
    const int waits = ship.turn_wait + ship.thrust_wait;
    desc.maneuverability =
        ToWord(ToWord(ship.max_thrust * ship.thrust_increment) / (waits != 0 ? waits : 2));
}

/// Whether a ship had better close in on its enemy, or keep it at its weapon's range.
MoveState ChooseApproach(const RACE_DESC& own, const RACE_DESC& enemy)
{
    if (own.weapon_range >= kLongRange)
        return MOVE_ENTICE;
    // Distance is no shelter from a homing weapon of long range, and a slower ship with the
    // shorter reach would be shot at without being able to answer.
    const bool cannotKeepAway =
        (enemy.weapon_range >= kLongRange && enemy.info.ship_flags.has(SF_HOMING_WEAPON)) ||
        (own.characteristics.max_thrust < enemy.characteristics.max_thrust &&
         own.weapon_range < enemy.weapon_range);
    return own.weapon_range <= kCloseRange || cannotKeepAway ? MOVE_PURSUE : MOVE_ENTICE;
}

bool Homes(const ELEMENT& shot)
{
    return DescOf(shot).info.ship_flags.has(ShowsSpecialImages(shot) ? SF_HOMING_SPECIAL
                                                                     : SF_HOMING_WEAPON);
}

/// One look at the display list, through the eyes of a copy of a ship's element.
class Survey {
public:
    explicit Survey(ELEMENT& ship)
        : ship_(ship), desc_(DescOf(ship)),
          nimble_(desc_.characteristics.inertialess() && desc_.maneuverability >= kMediumShip),
          busy_(ship.turn_wait != 0 && ship.thrust_wait != 0)
    {
    }

    Concerns take()
    {
        // Elements are judged against what earlier ones left in concerns_ and busy_. A shot that
        // isHostile turns down falls through to noteCrew, which drops whatever is not a crew pod.
        for (ELEMENT& element : disp_q) {
            if (!CanTouch(ship_, element))
                continue;
            if (element.isPlanet())
                notePlanet(element);
            else if (element.isShip())
                noteEnemy(element);
            else if (!element.parent)
                noteFreeObject(element);
            else if (isHostile(element))
                noteShot(element);
            else
                noteCrew(element);
        }
        return concerns_;
    }

private:
    [[nodiscard]] POINT wayTo(const ELEMENT& element) const
    {
        return ShortestWay(element.next.location - ship_.next.location);
    }

    [[nodiscard]] int turnsTo(const ELEMENT& element) const
    {
        // Rounds down: 200 units are 3 turns, and anything under 64 is 0.
        return Length(wayTo(element)) / kDistancePerTurn;
    }

    void notePlanet(ELEMENT& planet)
    {
        if (busy_)
            return;
        const EXTENT hull = GetFrameExtent(SetAbsFrameIndex(ship_.intersect.stamp.frame, 0));
        const int size = (hull.width + hull.height) * kWorldUnitsPerPixel;
        const int lookAhead = nimble_ ? 16 : desc_.maneuverability <= kMediumShip ? 48 : 32;

        const int turns = PlotIntercept(planet, ship_, lookAhead, 3 * size + 120);
        if (turns == 0)
            return;
        // The wide circle alone is a concern while it is still ahead. Once the ship is in it, the
        // planet matters only if the next frame brings the ship into the tight circle, or if it
        // will get there later within twice the look-ahead.
        if (turns > 1 || PlotIntercept(planet, ship_, 1, size + 140) != 0 ||
            PlotIntercept(planet, ship_, 2 * lookAhead, size + 160) > 1) {
            concerns_[CONCERN_GRAVITY_MASS] = {&planet, ARCTAN(-wayTo(planet)), turns,
                                               nimble_ ? MOVE_DODGE : MOVE_ENTICE};
        } else if (!nimble_ && IsMoving(ship_.velocity)) {
            // It is passing close but clear, so it coasts.
            ++ship_.thrust_wait;
            // The raised wait keeps ThrustIfFree from thrusting, so from here on being busy hangs
            // on the turn wait alone.
            busy_ = ship_.turn_wait != 0;
        }
    }

    void noteEnemy(ELEMENT& enemy)
    {
        RACE_DESC& theirs = DescOf(enemy);
        RateManeuverability(theirs);
        const int turns = turnsTo(enemy);
        if (turns > concerns_[CONCERN_ENEMY_SHIP].turns)
            return;

        const int aim = FacingToAngle(enemy.parent->facing);
        const bool justPursue = busy_ || enemy.mass > kMaxShipMass;
        concerns_[CONCERN_ENEMY_SHIP] = {&enemy, aim, std::max(turns, 1),
                                         justPursue ? MOVE_PURSUE : ChooseApproach(desc_, theirs)};
        // At 1 turn this is as urgent as a threat can get, so isHostile lets no later shot replace
        // it.
        if (theirs.info.ship_flags.has(SF_INSTANT_WEAPON) && ship_weapons(enemy, ship_))
            concerns_[CONCERN_ENEMY_WEAPON] = {&enemy, aim, 1, MOVE_DODGE};
    }

    bool isHostile(const ELEMENT& element)
    {
        return element.side != ship_.side && !IsDriftingCrew(element) && element.life_span != 0 &&
               concerns_[CONCERN_ENEMY_WEAPON].turns > 1;
    }

    /// 0 for one that is no threat.
    [[nodiscard]] int turnsToHomingShot(const ELEMENT& shot) const
    {
        if (!shot.has(ELEM_TIMED | ELEM_CREW_POD) &&
            desc_.characteristics.max_thrust > kOutrunSpeed)
            return 0;
        // The second angle is the bearing from the shot to the ship; a shot that travels too far
        // off it is not coming this way.
        if (!AngleWithin(shot.velocity.travel_angle, ARCTAN(-wayTo(shot)), kQuarterCircle))
            return 0;
        const bool agile = !nimble_ && desc_.maneuverability > kMediumShip;
        // At least 1, because 0 tells the caller that there is no threat. The alert ranges of 16
        // and 8 turns are 1024 and 512 world units.
        const int turns = std::max(turnsTo(shot), 1);
        return turns <= (agile ? kAgileHomingAlertRange : kHomingAlertRange) ? turns : 0;
    }

    void noteShot(ELEMENT& shot)
    {
        const bool homes = Homes(shot);
        // Plain shots are watched for only with the best rating, homing ones whatever the rating.
        if (!homes && !ship_.parent->control.has(RATING_BEST))
            return;
        const int turns = homes ? turnsToHomingShot(shot)
                                : PlotIntercept(shot, ship_, shot.life_span, kDodgeMargin);
        CONCERN_DESC& threat = concerns_[CONCERN_ENEMY_WEAPON];
        // The sooner shot wins. On a tie a plain one, which must be dodged, goes before a homing
        // one, which is kept at a distance.
        if (turns != 0 && (turns < threat.turns || (turns == threat.turns && !homes)))
            threat = {&shot, shot.velocity.travel_angle, turns, homes ? MOVE_ENTICE : MOVE_DODGE};
    }

    void noteCrew(ELEMENT& pod)
    {
        const bool comingHome = !pod.has(ELEM_SKIP_KIN) && pod.side == ship_.side;
        if (!pod.has(ELEM_CREW_POD) || !(comingHome || IsDriftingCrew(pod)))
            return;
        const int turns = std::max(turnsTo(pod), 1);
        // The enemy must be more than 32 turns, or 2048 units, away, but only more than 8 if the
        // pod has this ship as its target. While no enemy is noted, the default of 0xFFFF passes
        // either test.
        const int safeDistance =
            pod.target == ship_.parent->ship_element ? kSafeToCatchCrew : kSafeToFetchCrew;
        if (turns < concerns_[CONCERN_CREW].turns &&
            concerns_[CONCERN_ENEMY_SHIP].turns > safeDistance)
            concerns_[CONCERN_CREW] = {&pod, 0, turns, MOVE_PURSUE};
    }

    void noteFreeObject(ELEMENT& object)
    {
        // With the default count ship_intelligence stops short of this slot, so the object moves
        // the ship only if a hook makes use of it.
        const int turns = turnsTo(object);
        if (!object.has(ELEM_TIMED) && turns < concerns_[CONCERN_FREE_OBJECT].turns)
            concerns_[CONCERN_FREE_OBJECT] = {&object, object.velocity.travel_angle, turns,
                                              MOVE_PURSUE};
    }

    // A reference to the caller's copy, so that the thrust wait raised in notePlanet also holds
    // for the hook.
    ELEMENT& ship_;
    const RACE_DESC& desc_;
    bool nimble_;
    bool busy_; ///< It can neither turn nor thrust in this frame.
    Concerns concerns_;
};

int AimMargin(ControlFlags control)
{
    return control.has(RATING_BEST) ? 0 : control.has(RATING_GOOD) ? 80 : 160;
}

/// A clumsy ship does not even try to get out of a shot's way.
bool IsWorthMovingFor(const ELEMENT& ship, ConcernSlot slot, const CONCERN_DESC& concern)
{
    return slot != CONCERN_ENEMY_WEAPON || concern.move_state == MOVE_PURSUE ||
           concern.object->has(ELEM_CREW_POD) || DescOf(ship).maneuverability >= kMediumShip;
}

void MoveFor(ELEMENT& ship, CONCERN_DESC& concern)
{
    // Pursue and Entice look this many frames ahead, and 0 frames would forecast no movement at
    // all.
    concern.turns = std::max(concern.turns, 1);
    if (concern.move_state == MOVE_PURSUE)
        Pursue(ship, concern);
    else if (concern.move_state != MOVE_NONE)
        Entice(ship, concern);
}

} // namespace

ShipStatus tactical_intelligence(STARSHIP& ship)
{
    RACE_DESC& desc = *ship.race_desc;
    RateManeuverability(desc);
    if (!ship.hasCrew() || ship.ship_element->primitive.type == PrimitiveType::None)
        return {};
    // The weakest computer's handicap: this undoes the frame's countdown.
    if (ship.control.has(RATING_STANDARD))
        ++ship.special_counter;

    ELEMENT copy = *ship.ship_element;
    // A key is let go only when its wait is over; until then it stays as it was last pressed.
    if (copy.turn_wait == 0)
        ship.ship_input.clear(kTurning);
    if (copy.thrust_wait == 0)
        ship.ship_input.clear(kThrust);

    // TurnShip writes to the STARSHIP itself, so that aiming sees the ship as already turned.
    // Without the restore below, this trial turn would outlast the survey; only the pressed key is
    // meant to remain.
    const int facing = ship.facing;
    Concerns concerns = Survey(copy).take();
    if (desc.hooks.intelligence)
        desc.hooks.intelligence(copy, concerns);
    ship.facing = facing;
    return ship.ship_input;
}

void ship_intelligence(ELEMENT& ship, Concerns& concerns)
{
    STARSHIP& owner = *ship.parent;
    // A ship that can neither turn nor thrust counts as moved already, but it may still fire.
    bool hasMoved = ship.thrust_wait != 0 && ship.turn_wait != 0;
    const bool loaded = owner.weapon_counter == 0;
    // For a homing weapon the key is released here when loaded, but nothing below presses it
    // again.
    const bool aims = loaded && !DescOf(ship).info.ship_flags.has(SF_HOMING_WEAPON);
    if (loaded)
        owner.ship_input.clear(kWeapon);

    for (int index = concerns.count - 1; index >= 0; --index) {
        const auto slot = static_cast<ConcernSlot>(index);
        CONCERN_DESC& concern = concerns[slot];
        if (!concern.object)
            continue;
        // One concern at most steers. A shot that a clumsy ship ignores leaves the move to the
        // slots below it.
        if (!hasMoved && IsWorthMovingFor(ship, slot, concern)) {
            MoveFor(ship, concern);
            hasMoved = true;
        }
        const bool isTarget = slot == CONCERN_ENEMY_SHIP ||
                              (slot == CONCERN_ENEMY_WEAPON && concern.move_state != MOVE_DODGE);
        // Tested after the move, so that the aim is taken with the facing that the ship has just
        // turned to.
        if (aims && isTarget && ship_weapons(ship, *concern.object, AimMargin(owner.control)))
            owner.ship_input.set(kWeapon);
    }
}

} // namespace ovn
