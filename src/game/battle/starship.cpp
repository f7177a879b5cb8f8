/*
 * Turns held buttons into ship controls and back through one table, dropping the weaker of two
 * opposite controls both ways, and works out how full a ship's crew is.
 */
#include "game/battle/starship.h"

namespace ovn {
namespace {

/// The Roruze have room for far more than they start with.
constexpr int kRoruzeFullCrew = 12;

constexpr std::array<std::pair<ShipStatus, BattleInput>, 6> kControlInputs = {{
    {kTurnLeft, kInputLeft},
    {kTurnRight, kInputRight},
    {kThrust, kInputThrust},
    {kWeapon, kInputWeapon},
    {kUseSpecial, kInputSpecial},
    {kReverse, kInputDown},
}};

ShipStatus WithoutOpposites(ShipStatus controls)
{
    if (controls.has(kTurnLeft))
        controls.clear(kTurnRight);
    if (controls.has(kThrust))
        controls.clear(kReverse);
    return controls;
}

} // namespace

ShipStatus ToShipInput(BattleInput input)
{
    ShipStatus controls;
    for (const auto& [control, bit] : kControlInputs)
        controls.set(control, input.has(bit));
    return WithoutOpposites(controls);
}

BattleInput ToBattleInput(ShipStatus controls)
{
    BattleInput input;
    for (const auto& [control, bit] : kControlInputs)
        input.set(bit, WithoutOpposites(controls).has(control));
    return input;
}

std::uint8_t RandomCaptain()
{
    return ToByte(kFirstCaptainString + RandomBelow(kCaptainCount));
}

int calculate_crew_percentage(const STARSHIP& ship, int extra)
{
    // Without a descriptor the ship is not flying, and without a retreat no flight has left crew
    // figures to go by.
    if (!ship.race_desc && ship.retreat_count == 0)
        return 0;
    const int crew = ship.race_desc ? ship.race_desc->info.crew_level : ship.crew_level;
    const int room = ship.race_desc ? ship.race_desc->info.max_crew : ship.max_crew;
    if (room == 0)
        return 0;
    // Rounded down, and not held to 100: a Roruze ship with 18 crew is at 150.
    return (crew + extra) * 100 / (ship.species == Species::Roruze ? kRoruzeFullCrew : room);
}

} // namespace ovn
