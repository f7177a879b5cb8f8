// Judgements that the computer pilots of several designs share.

#pragma once

#include "game/battle/tactics.h"

namespace ovn {

/// A shot, as opposed to a rock, a boarder or a fighter.
inline bool IsPlainShot(const ELEMENT& element)
{
    return element.has(ELEM_TIMED) && !element.has(ELEM_CREW_POD);
}

/// Whether the survey would have the ship keep its distance from the concern.
inline bool IsKeptAtBay(const CONCERN_DESC& concern)
{
    return concern.object && concern.move_state == MOVE_ENTICE;
}

/// For a ship that is too slow to keep its distance: dodges a shot, and goes for anything else.
void DodgeOrAttack(CONCERN_DESC& threat);

/// Closes in, unless the enemy's weapon strikes at once.
void PursueUnlessOutgunned(CONCERN_DESC& enemy);

/// Whether the ship is free to turn, and has not chosen to.
bool IsSteady(const ELEMENT& ship);

/// Whether a shot toward `facing` is safe from being overtaken by its own ship. Only one that has
/// been flung beyond its top speed needs to look: it must fire within `spread` of its wake.
bool CanOutrunShip(const ELEMENT& ship, int facing, int spread);

/// How a shield pilot rates the incoming shot.
enum class Threat { None, Possible, Certain };

/// Leaves `threat` to the shield: it comes sooner than the survey thinks, and needs no dodging.
Threat LeaveToShield(CONCERN_DESC& threat);

/// Whether to raise a shield now. A pilot misses the moment one time in four.
bool DecideToShield(const ELEMENT& ship, const CONCERN_DESC& threat, Threat level);

} // namespace ovn
