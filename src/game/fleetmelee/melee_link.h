// The FleetMelee screen's side of network play: making a connection, following the peer's changes,
// telling the player what happens, and agreeing to fight.

#pragma once

#include "game/fleetmelee/melee_screen.h"
#include "game/fleetmelee/netplay/connection.h"

namespace ovn {

/// Sends a setup's changes to whoever is connected.
MeleeSetup::Outbox NetworkOutbox();

/// Closes every connection when it goes.
class MeleeLink final : private NetplayObserver {
public:
    explicit MeleeLink(MeleeScreenState& screen) : screen_(screen) {}
    ~MeleeLink() override;

    MeleeLink(const MeleeLink&) = delete;
    MeleeLink& operator=(const MeleeLink&) = delete;

    /// Asks how, and waits for the peer. True when it now controls `player`.
    bool connect(int player);

    void showStatus(int player);

    /// Gives a player whose peer has gone back to the keyboard.
    void releaseLostPlayers();

    /// Waits for the peer to confirm too, if there is one. False, with the reason on the status
    /// line, when there is to be no battle.
    bool agreeToFight();

private:
    void synchronizeTeams(NetConnection& connection) override;
    void changeShip(NetConnection& connection, int team, FleetEntry entry) override;
    void changeTeamName(NetConnection& connection, int team, std::string_view name) override;
    bool selectShip(int player, std::uint16_t ship) override;
    void show(const NetplayNotice& notice) override;

    void tell(std::string_view text);
    bool awaitConfirmation(NetConnection& peer);

    MeleeScreenState& screen_;
};

} // namespace ovn
