/*
 * Pairs what this machine does with what the peer's packets report, through flags kept in the
 * NetConnection. Local calls set one half of a pair and may queue a packet; the remote calls set
 * the other half, and whichever completes the pair acts on it. A ready pair runs a stored
 * function, and a confirmed pair moves the connection to preBattle. From preBattle on, a reset
 * pair stays set until Netplay_completeReset clears it.
 */
#include "game/fleetmelee/netplay/rendezvous.h"

namespace ovn {
namespace {

void MeetIfBothReady(NetConnection& connection)
{
    // The meeting is emptied before its function runs, so the function can call Netplay_localReady
    // again without the new meeting being wiped.
    if (connection.ready.local && connection.ready.remote)
        std::exchange(connection.ready, {}).function(connection);
}

void StartReset(NetConnection& connection, ResetReason reason, bool byRemote)
{
    queuePacket(connection, Packet_create16(PacketType::Reset, static_cast<std::uint16_t>(reason)));
    // Marking the local half here keeps a later reset, from either side, from queuing a second
    // packet.
    connection.reset.local = true;
    // A player who leaves a battle needs no telling.
    if (connection.state >= NetState::preBattle && (byRemote || reason != ResetReason::LeftBattle))
        PostNotice(
            connection,
            {.kind = NetplayNotice::Kind::Reset, .resetReason = reason, .byRemote = byRemote});
}

void SendConfirmation(NetConnection& connection)
{
    const Handshake& handshake = connection.handshake;
    // Nothing goes out while a cancel awaits its answer; Netplay_cancelAcknowledged calls this
    // again for a confirmation made meanwhile.
    if (handshake.localOK && !handshake.canceling)
        queuePacket(connection, Packet_create(handshake.remoteOK ? PacketType::Handshake1
                                                                 : PacketType::Handshake0));
}

} // namespace

void Netplay_localReady(NetConnection& connection, RendezvousFunction function, NotifyRemote notify)
{
    if (notify == NotifyRemote::Yes)
        queuePacket(connection, Packet_create(PacketType::Ready));
    connection.ready.local = true;
    connection.ready.function = std::move(function);
    MeetIfBothReady(connection);
}

void Netplay_remoteReady(NetConnection& connection)
{
    connection.ready.remote = true;
    MeetIfBothReady(connection);
}

void Netplay_localReset(NetConnection& connection, ResetReason reason)
{
    if (!connection.reset.local)
        StartReset(connection, reason, false);
}

void Netplay_remoteReset(NetConnection& connection, ResetReason reason)
{
    connection.reset.remote = true;
    if (connection.reset.local)
        return;
    // The reset is answered with one of our own, which the peer needs to complete its pair.
    StartReset(connection, reason, true);
    // Before a battle there is nothing to give up, and nobody who would complete the reset.
    if (connection.state < NetState::preBattle)
        connection.reset = {};
}

void Netplay_completeReset(NetConnection& connection, NetState state)
{
    connection.reset = {};
    connection.ready = {};
    connection.state = state;
}

bool IsListening(const NetConnection& connection)
{
    return connection.isConnected() && !connection.reset.remote;
}

void Netplay_confirm(NetConnection& connection)
{
    if (!std::exchange(connection.handshake.localOK, true))
        SendConfirmation(connection);
}

void Netplay_cancelConfirmation(NetConnection& connection)
{
    Handshake& handshake = connection.handshake;
    if (std::exchange(handshake.localOK, false) && !std::exchange(handshake.canceling, true))
        queuePacket(connection, Packet_create(PacketType::HandshakeCancel));
}

bool Netplay_remoteConfirmed(NetConnection& connection)
{
    if (std::exchange(connection.handshake.remoteOK, true))
        return false;
    SendConfirmation(connection);
    return true;
}

bool Netplay_remoteAgreed(NetConnection& connection)
{
    Handshake& handshake = connection.handshake;
    // The peer agreed before it saw our cancel, so only its half is noted and the battle does not
    // start.
    if (handshake.canceling) {
        handshake.remoteOK = true;
        return true;
    }
    if (!handshake.localOK)
        return false;
    // With remoteOK set, Handshake1 has already gone out through SendConfirmation; otherwise the
    // peer still waits for it.
    if (!handshake.remoteOK)
        queuePacket(connection, Packet_create(PacketType::Handshake1));
    handshake = {};
    connection.state = NetState::preBattle;
    return true;
}

bool Netplay_remoteCancelled(NetConnection& connection)
{
    if (!std::exchange(connection.handshake.remoteOK, false))
        return false;
    queuePacket(connection, Packet_create(PacketType::HandshakeCancelAck));
    return true;
}

bool Netplay_cancelAcknowledged(NetConnection& connection)
{
    if (!std::exchange(connection.handshake.canceling, false))
        return false;
    SendConfirmation(connection);
    return true;
}

} // namespace ovn
