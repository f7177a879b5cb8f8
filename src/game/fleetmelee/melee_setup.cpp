/*
 * Applies local and received changes to the two teams and decides what has to be sent. Local
 * setters go through ChangeLocally(), received values through Receive(), and both keep sent_ as
 * the record of values still unanswered. bootstrapSyncTeam() must run for each new peer, because
 * it sets whose team is whose and clears that record.
 */
#include "game/fleetmelee/melee_setup.h"

namespace ovn {
namespace {

// These two give true when `value` is to be sent now.

template <typename T>
bool ChangeLocally(T& value, std::optional<T>& sent, const T& wanted)
{
    // The new value is stored in any case; just the sending waits. If A is on its way and B and
    // then C are chosen, value becomes C and sent stays A.
    if (std::exchange(value, wanted) == wanted || sent)
        return false;
    sent = value;
    return true;
}

template <typename T>
bool Receive(T& value, std::optional<T>& sent, const T& received, bool peerWinsTies)
{
    // With nothing outstanding this is the peer's own change: it is taken over, and true makes the
    // caller echo it as the answer.
    const std::optional<T> answered = std::exchange(sent, std::nullopt);
    if (!answered || (received != *answered && peerWinsTies)) {
        value = received;
        return !answered;
    }
    // Our value stands. If it has moved on since, from A to C as above, C goes out now and is
    // outstanding in turn.
    if (value != *answered)
        sent = value;
    return sent.has_value();
}

} // namespace

void MeleeSetup::setShip(int team, int slot, MeleeShip ship)
{
    if (ChangeLocally(teams_[team].ships[slot], sent_[team].ships[slot], ship))
        sendShip(team, slot);
}

void MeleeSetup::setTeamName(int team, std::string_view name)
{
    if (ChangeLocally(teams_[team].name, sent_[team].name, std::string(name)))
        outbox_.sendName(team, name);
}

void MeleeSetup::setTeam(int team, const MeleeTeam& source)
{
    for (int slot = 0; slot < TEAM_SLOTS; ++slot)
        setShip(team, slot, source.ships[slot]);
    setTeamName(team, source.name);
}

void MeleeSetup::bootstrapSyncTeam(int localTeam)
{
    localTeam_ = localTeam;
    // A former peer's answers will not come, and waiting for them would hold back later changes.
    sent_ = {};
    const MeleeTeam& team = teams_[localTeam];
    std::array<FleetEntry, TEAM_SLOTS> entries;
    for (std::uint8_t slot = 0; slot < TEAM_SLOTS; ++slot) {
        entries[slot] = {slot, team.ships[slot]};
        // Marked as sent, so that the peer's echo counts as an answer and is not itself answered.
        sent_[localTeam].ships[slot] = team.ships[slot];
    }
    sent_[localTeam].name = team.name;
    outbox_.sendShips(localTeam, entries);
    outbox_.sendName(localTeam, team.name);
}

void MeleeSetup::receiveShip(int team, FleetEntry entry)
{
    if (Receive(teams_[team].ships[entry.slot], sent_[team].ships[entry.slot], entry.ship,
                team == localTeam_))
        sendShip(team, entry.slot);
}

void MeleeSetup::receiveTeamName(int team, std::string_view name)
{
    if (Receive(teams_[team].name, sent_[team].name, std::string(name), team == localTeam_))
        outbox_.sendName(team, teams_[team].name);
}

void MeleeSetup::sendShip(int team, int slot) const
{
    const FleetEntry entry{static_cast<std::uint8_t>(slot), teams_[team].ships[slot]};
    outbox_.sendShips(team, {&entry, 1});
}

} // namespace ovn
