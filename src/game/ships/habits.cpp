/*
 * Weighs one concern for a computer pilot at a time. Some functions rewrite its move_state,
 * turning the choice into a manoeuvre, and others answer whether to turn, fire or shield.
 * LeaveToShield returns the rating that DecideToShield takes as `level`.
 */
#include "game/ships/habits.h"

namespace ovn {

void DodgeOrAttack(CONCERN_DESC& threat)
{
    if (IsKeptAtBay(threat))
        threat.move_state = IsPlainShot(*threat.object) ? MOVE_DODGE : MOVE_PURSUE;
}

void PursueUnlessOutgunned(CONCERN_DESC& enemy)
{
    if (enemy.object && !DescOf(*enemy.object).info.ship_flags.has(SF_INSTANT_WEAPON))
        enemy.move_state = MOVE_PURSUE;
}

bool IsSteady(const ELEMENT& ship)
{
    return ship.turn_wait == 0 && !ship.parent->ship_input.has(kTurning);
}

bool CanOutrunShip(const ELEMENT& ship, int facing, int spread)
{
    return !ship.parent->status.has(kBeyondMaxSpeed | kInGravityWell) ||
           FacingWithin(facing, ship.travelFacing() + kFacingAft, spread);
}

Threat LeaveToShield(CONCERN_DESC& threat)
{
    // Halved but kept at 1 or more: 5 turns become 2, and 1 stays 1.
    threat.turns = std::max(threat.turns / 2, 1);
    if (threat.object->mass != 0)
        threat.object = nullptr;
    else
        threat.move_state = MOVE_PURSUE;
    // Certain, because `object` may just have been cleared, and DecideToShield could not plot a
    // course without it.
    return Threat::Certain;
}

bool DecideToShield(const ELEMENT& ship, const CONCERN_DESC& threat, Threat level)
{
    constexpr int kLastMoment = 2;
    if (level == Threat::None || threat.turns > kLastMoment)
        return false;
    const bool willHit = level == Threat::Certain ||
                         (threat.object && (threat.object->isShip() ||
                                            PlotIntercept(*threat.object, ship, kLastMoment) != 0));
    return willHit && RandomBelow(4) != 0;
}

} // namespace ovn
