// The two teams that are being edited, kept equal to a network peer's copy while both people edit.
//
// Each slot and name has at most one value on its way: the peer answers every value with its own,
// and a further change waits for that answer. When two changes cross, the person who does not play
// the team wins.

#pragma once

#include "game/fleetmelee/melee_team.h"
#include "game/fleetmelee/netplay/packet.h"

#include <functional>

namespace ovn {

class MeleeSetup {
public:
    /// The way to the peer. Without one, these do nothing.
    struct Outbox {
        std::function<void(int team, std::span<const FleetEntry> ships)> sendShips;
        std::function<void(int team, std::string_view name)> sendName;
    };

    explicit MeleeSetup(Outbox outbox) : outbox_(std::move(outbox)) {}

    [[nodiscard]] const MeleeTeam& team(int team) const { return teams_[team]; }

    // The local player's changes.
    void setShip(int team, int slot, MeleeShip ship);
    void setTeamName(int team, std::string_view name);
    void setTeam(int team, const MeleeTeam& source);

    /// Begins afresh with a new peer, by sending it the team that is played on this machine.
    void bootstrapSyncTeam(int localTeam);

    // The peer's changes, and its answers to ours.
    void receiveShip(int team, FleetEntry entry);
    void receiveTeamName(int team, std::string_view name);

private:
    /// What has been sent and not yet answered.
    struct Unanswered {
        std::array<std::optional<MeleeShip>, TEAM_SLOTS> ships;
        std::optional<std::string> name;
    };

    void sendShip(int team, int slot) const;

    Outbox outbox_;
    int localTeam_ = 0;
    std::array<MeleeTeam, kTeamCount> teams_;
    std::array<Unanswered, kTeamCount> sent_;
};

} // namespace ovn
