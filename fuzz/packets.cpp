// A peer's bytes. The first two choose the connection's state and flags, the third the size of the
// pieces in which the rest arrive.

#include "game/fleetmelee/netplay/packet_handlers.h"
#include "game/fleetmelee/netplay/rendezvous.h"
#include "libs/bytes/byte_reader.h"

#include <cstdlib>

namespace {

using namespace ovn;

/// Stops the run when it is handed anything that the real screen could not safely use.
class TrustingScreen : public NetplayObserver {
    void synchronizeTeams(NetConnection&) override {}
    void changeShip(NetConnection&, int team, FleetEntry entry) override
    {
        // A ship must be below 25 or be the marker for an empty slot; a slot must be below 14.
        require(isTeam(team) && entry.slot < 14 &&
                (entry.ship < 25 || entry.ship == kNoShipOnWire));
    }
    void changeTeamName(NetConnection&, int team, std::string_view name) override
    {
        require(isTeam(team) && name.size() <= 30 && name.find('\0') == name.npos);
    }
    // Even ships are accepted and odd ones refused, so the input can reach both outcomes.
    bool selectShip(int, std::uint16_t ship) override { return ship % 2 == 0; }
    void show(const NetplayNotice&) override {}

    static bool isTeam(int team) { return team == 0 || team == 1; }
    static void require(bool holds)
    {
        if (!holds)
            std::abort();
    }
};

} // namespace

// Puts a connection straight into a state chosen by the input, without the exchange that would
// normally lead there, then delivers the remaining bytes piece by piece until they run out or the
// connection stops listening.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ByteReader input({data, size});
    // The remainder picks one of eight consecutive states, starting at init.
    const int state = static_cast<int>(NetState::init) + input.u8() % 8;
    const int flags = input.u8();
    // Adding one gives 1 to 256, so the loop below always moves forward.
    const std::size_t pieceSize = input.u8() + 1;

    TrustingScreen screen;
    NetConnection connection(flags & 1, screen);
    connection.state = static_cast<NetState>(state);
    connection.discriminant = flags & 2;
    // Each flag is one bit of the second byte: a value of 12 sets localOK and remoteOK and leaves
    // canceling clear.
    connection.handshake = {
        .localOK = (flags & 4) != 0, .remoteOK = (flags & 8) != 0, .canceling = (flags & 16) != 0};
    if (flags & 32)
        Netplay_localReady(
            connection, [](NetConnection& met) { met.state = NetState::inSetup; },
            NotifyRemote::Yes);
    if (flags & 64)
        Netplay_localReset(connection, ResetReason::LeftBattle);
    // This state is global and would otherwise carry over from the previous input.
    lockstep = {};

    while (input.remaining() != 0 && IsListening(connection)) {
        // The last piece may be shorter: ten bytes in pieces of four arrive as 4, 4 and 2, so
        // packets can be split anywhere.
        const ByteSpan piece = input.bytes(std::min(pieceSize, input.remaining()));
        connection.received.insert(connection.received.end(), piece.begin(), piece.end());
        HandleReceivedPackets(connection);
    }
    return 0;
}
