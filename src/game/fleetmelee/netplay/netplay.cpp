/*
 * Holds at most one connection for each side and drives them from the game thread. One pass of
 * netInput handles packets left over, sends what is queued, waits on the network, runs alarms and
 * callbacks, sends the replies and shows notices; the waits here repeat that pass through
 * PumpUntil until their condition holds. Notifications only append to a peer's queue. A lost
 * connection keeps its record, so pointers to it stay valid until the side is closed or opened
 * anew.
 */
#include "game/fleetmelee/netplay/netplay.h"

#include "game/fleetmelee/netplay/packet_handlers.h"
#include "game/fleetmelee/netplay/rendezvous.h"
#include "game/shell/modal_loop.h"
#include "libs/callback/alarm.h"
#include "libs/callback/callback.h"
#include "libs/input/input.h"

namespace ovn {
namespace {

/// How long a wait may keep the keys unread.
constexpr std::uint32_t kWaitSliceMs = 35;

std::array<std::unique_ptr<NetConnection>, kSideCount> netConnections;

void ShowNotices()
{
    for (const auto& connection : netConnections) {
        if (!connection)
            continue;
        // The list is emptied first, because show() may wait and pump, which leads back here; no
        // notice is then shown twice.
        for (const NetplayNotice& notice : std::exchange(connection->notices, {})) {
            connection->observer.show(notice);
            if (notice.kind == NetplayNotice::Kind::Reset)
                GameActivity.raise(ACTF_ABORT);
        }
    }
}

TeamOwner OwnerOf(int team, const NetConnection& connection)
{
    // The peer is player p, and so fights with team 1 - p.
    return team == connection.player ? TeamOwner::Sender : TeamOwner::Receiver;
}

// Leads to `target` only if the peer's Reset has come. When the player quits or cancels before
// that, the connection is closed.
void waitReset(NetConnection& connection, NetState target)
{
    Netplay_localReset(connection, ResetReason::LeftBattle);
    flushPacketQueue(connection);
    FlushInput();
    PumpUntil(
        [&] { return !IsListening(connection) || QuitPosted || Pulsed(MenuControl::Cancel); });
    if (connection.isConnected() && connection.reset.remote)
        Netplay_completeReset(connection, target);
    else
        NetConnection_close(connection);
}

} // namespace

NetConnection& openPlayerNetworkConnection(int player, NetplayObserver& observer)
{
    // The callbacks of the request keep a reference to the record, so it needs an address that
    // does not move. An earlier connection of this player is freed here.
    auto& connection = netConnections[player] = std::make_unique<NetConnection>(player, observer);
    NetConnection_open(*connection, netplayOptions.peers[player]);
    return *connection;
}

void closePlayerNetworkConnection(int player)
{
    netConnections[player].reset();
}

void closeAllConnections()
{
    netConnections = {};
}

void closeDisconnectedConnections()
{
    // Notices are kept in the record and would be lost with it.
    ShowNotices();
    for (auto& connection : netConnections) {
        if (connection && connection->state == NetState::unconnected)
            connection.reset();
    }
}

NetConnection* FindConnection(int player)
{
    return netConnections[player].get();
}

std::vector<NetConnection*> ConnectedPeers()
{
    std::vector<NetConnection*> peers;
    for (const auto& connection : netConnections) {
        if (connection && connection->isConnected())
            peers.push_back(connection.get());
    }
    return peers;
}

void netInput(std::uint32_t timeoutMs)
{
    // What arrived behind a Reset has waited for this.
    for (NetConnection* peer : ConnectedPeers())
        HandleReceivedPackets(*peer);
    flushPacketQueues();

    // A failed wait is tried again at the next pass.
    std::uint32_t timeout = std::min(timeoutMs, Alarm_timeBeforeNextMs());
    NetManager_process(timeout);
    Alarm_process();
    Callback_process();
    // Answers that were queued during this pass, such as an Ack, leave now and not one wait later.
    flushPacketQueues();
    ShowNotices();
}

void flushPacketQueues()
{
    for (NetConnection* peer : ConnectedPeers())
        flushPacketQueue(*peer);
}

void PumpUntil(const std::function<bool()>& isDone)
{
    const auto pump = [&] {
        // A condition that already holds costs no pass. The result is true while the wait must go
        // on.
        if (!isDone())
            netInput(kWaitSliceMs);
        return !isDone();
    };
    // Most waits are over within one pass, and need no modal loop.
    if (pump()) {
        const MenuSoundsGuard silence(kNoMenuSounds);
        DoInput(pump, ResetInput::No);
    }
}

void confirmConnections()
{
    for (NetConnection* peer : ConnectedPeers())
        Netplay_confirm(*peer);
}

void cancelConfirmations()
{
    for (NetConnection* peer : ConnectedPeers())
        Netplay_cancelConfirmation(*peer);
}

void setupInputDelay(int localDelay)
{
    lockstep.inputDelay = 0;
    // The local delay counts only inside the loop, so without a peer the result stays 0. A local 2
    // and a peer's 5 give 5.
    for (const NetConnection* peer : ConnectedPeers())
        lockstep.inputDelay = std::max(
            {lockstep.inputDelay, peer->inputDelay, static_cast<std::uint32_t>(localDelay)});
}

bool waitReady(NetConnection& connection)
{
    const auto isOff = [&] {
        return !connection.isConnected() || connection.reset.local || GameActivity.has(ACTF_ABORT);
    };
    // PumpUntil makes no pass if the meeting is already complete, and the peer would then go on
    // waiting for our packet.
    flushPacketQueue(connection);
    PumpUntil([&] { return !connection.ready.local || isOff(); });
    return !isOff();
}

bool negotiateReady(NetConnection& connection, NetState target)
{
    if (!connection.isConnected() || connection.reset.local)
        return false;
    // The state changes at the meeting itself, so packets that follow the peer's Ready in the same
    // batch already find `target`.
    Netplay_localReady(
        connection, [target](NetConnection& met) { met.state = target; }, NotifyRemote::Yes);
    return waitReady(connection);
}

bool negotiateReadyConnections(NetState target)
{
    // Peers are met one after another, and the first failure ends the round. An empty side counts
    // as met.
    return std::all_of(netConnections.begin(), netConnections.end(), [&](const auto& connection) {
        return !connection || negotiateReady(*connection, target);
    });
}

void resetConnections(ResetReason reason)
{
    for (NetConnection* peer : ConnectedPeers())
        Netplay_localReset(*peer, reason);
    flushPacketQueues();
    ShowNotices();
}

void waitResetConnections(NetState target)
{
    for (NetConnection* peer : ConnectedPeers())
        waitReset(*peer, target);
}

void Netplay_Notify_setShips(NetConnection& connection, int team, std::span<const FleetEntry> ships)
{
    // The peer accepts this packet only in the same state, and would end the connection otherwise.
    if (connection.state == NetState::inSetup)
        queuePacket(connection, Packet_Fleet_create(OwnerOf(team, connection), ships));
}

void Netplay_Notify_setTeamName(NetConnection& connection, int team, std::string_view name)
{
    if (connection.state == NetState::inSetup)
        queuePacket(connection, Packet_TeamName_create(OwnerOf(team, connection), name));
}

void Netplay_Notify_seedRandom(NetConnection& connection, std::uint32_t seed)
{
    queuePacket(connection, Packet_create32(PacketType::SeedRandom, seed));
    connection.agreement.randomSeed = true;
}

void Netplay_NotifyAll_inputDelay(int delay)
{
    Netplay_NotifyAll(Packet_create32(PacketType::InputDelay, static_cast<std::uint32_t>(delay)));
}

void Netplay_NotifyAll_shipSelected(std::uint16_t ship)
{
    Netplay_NotifyAll(Packet_create16(PacketType::SelectShip, ship));
}

void Netplay_NotifyAll(const Packet& packet)
{
    for (NetConnection* peer : ConnectedPeers())
        queuePacket(*peer, packet);
}

} // namespace ovn
