// A FleetMelee team, and the 69 bytes in which files keep one.

#pragma once

#include "libs/bytes/byte_reader.h"
#include "libs/bytes/byte_writer.h"

#include <array>
#include <optional>
#include <string>

namespace ovn {

/// A position in the master ship list, or TEAM_SLOT_EMPTY.
using MeleeShip = std::uint8_t;

inline constexpr MeleeShip TEAM_SLOT_EMPTY = 255;
inline constexpr int kTeamCount = 2;
inline constexpr int kTeamColumns = 7;
inline constexpr int kTeamRows = 2;
inline constexpr int TEAM_SLOTS = kTeamRows * kTeamColumns;
inline constexpr std::size_t TEAM_NAME_MAX_CHARS = 30;

/// Player 1 has the top team, which is team 0. So this also gives the player of a team.
constexpr int TeamOf(int player)
{
    return 1 - player;
}

struct MeleeTeam {
    MeleeTeam() { ships.fill(TEAM_SLOT_EMPTY); }
    MeleeTeam(std::string_view teamName, std::initializer_list<MeleeShip> fleet);

    bool operator==(const MeleeTeam&) const = default;

    std::array<MeleeShip, TEAM_SLOTS> ships;
    std::string name; ///< Not always valid UTF-8: it may come from a file or a peer.
};

int MeleeTeam_getValue(const MeleeTeam& team);

void MeleeTeam_serialize(const MeleeTeam& team, ByteWriter& out);

/// Nothing when the data is too short. A ship that does not exist leaves its slot empty.
std::optional<MeleeTeam> MeleeTeam_deserialize(ByteReader& in);

} // namespace ovn
