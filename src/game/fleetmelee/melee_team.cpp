/*
 * Builds, values and stores teams. Writing and reading must keep to the same layout: one byte for
 * each ship, then a name field of fixed size.
 */
#include "game/fleetmelee/melee_team.h"

#include "game/battle/master_list.h"
#include "libs/log/log.h"

#include <algorithm>

namespace ovn {
namespace {

constexpr std::size_t TEAM_NAME_SIZE = 55;

} // namespace

MeleeTeam::MeleeTeam(std::string_view teamName, std::initializer_list<MeleeShip> fleet)
    : MeleeTeam()
{
    name = teamName;
    // The fleet may hold at most TEAM_SLOTS ships, since the copy does not check. After a shorter
    // list the remaining slots stay empty.
    std::ranges::copy(fleet, ships.begin());
}

int MeleeTeam_getValue(const MeleeTeam& team)
{
    int value = 0;
    for (const MeleeShip ship : team.ships)
        value += GetShipCostFromIndex(ship);
    return value;
}

void MeleeTeam_serialize(const MeleeTeam& team, ByteWriter& out)
{
    out.bytes(team.ships);
    // The name takes at most 54 bytes and the zero ends it: 14 + 54 + 1 = 69.
    out.text(team.name, TEAM_NAME_SIZE - 1);
    out.zeros(1);
}

std::optional<MeleeTeam> MeleeTeam_deserialize(ByteReader& in)
{
    MeleeTeam team;
    for (int slot = 0; slot < TEAM_SLOTS; ++slot) {
        const MeleeShip ship = in.u8();
        if (ship < kMeleeSpeciesCount)
            team.ships[slot] = ship;
        else if (ship != TEAM_SLOT_EMPTY)
            log_add(
                LogLevel::Warning,
                "Invalid ship type in loaded team (index %d, ship type is %d, max valid is %d).",
                slot, ship, kMeleeSpeciesCount - 1);
    }
    // The whole field is read to keep the reader in step, but only 30 characters are kept.
    team.name = in.text(TEAM_NAME_SIZE).substr(0, TEAM_NAME_MAX_CHARS);
    // One test at the end covers all the reads above.
    return in.ok() ? std::optional(team) : std::nullopt;
}

} // namespace ovn
