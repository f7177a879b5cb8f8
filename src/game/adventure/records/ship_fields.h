// The layouts of a ship and of a flying group. Group files and saved games share them, and each
// puts the race in front once more: in one byte there, in two here.

#pragma once

#include "game/adventure/records/fields.h"
#include "game/state/fleets.h"

namespace ovn {

inline constexpr int kMaxGroupNumber = 64;

constexpr bool IsRace(Race race)
{
    return static_cast<int>(race) < kRaceCount;
}

constexpr bool IsGroupNumber(int number)
{
    return number >= 1 && number <= kMaxGroupNumber;
}

void TransferShip(auto& io, auto& ship)
{
    io.zeros(2);
    io.u8(ship.captain);
    io.zeros(3);
    io.u8(ship.race);
    io.u8(ship.slot);
    io.u8(ship.crew_level);
    io.u8(ship.max_crew);
    io.u8(ship.energy_level);
    io.u8(ship.max_energy);
    io.zeros(4);
}

void TransferIpGroup(auto& io, auto& group)
{
    io.zeros(4);
    io.u16(group.group_counter);
    io.u8(group.race);
    io.packed(Masked(group.task, 0xF0), Masked(group.system_location, 0x0F));
    io.u8(group.in_system);
    io.zeros(1);
    io.packed(Masked(group.orbit_position, 0xF0), Masked(group.destination, 0x0F));
    io.u8(group.group_number);
    TransferPoint(io, group.location);
}

} // namespace ovn
