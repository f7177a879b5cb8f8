#include "game/fleetmelee/netplay/connection.h"

#include "game/fleetmelee/netplay/packet_handlers.h"
#include "game/fleetmelee/netplay/rendezvous.h"
#include "libs/log/log.h"

#include <cerrno>
#include <cstring>

namespace ovn {
namespace {

constexpr std::size_t kReceiveBufferSize = 2048;

// A peer that floods us cannot hold the game thread, and one that never reads cannot fill memory.
constexpr std::size_t kMostReadInOnePass = 64 * 1024;
constexpr std::size_t kMostUnsent = 1024 * 1024;

/// How many bytes came; 0 when there are none now, or ever again.
std::size_t ReceiveSome(NetConnection& connection)
{
    std::array<std::uint8_t, kReceiveBufferSize> buffer;
    const std::span room = std::span(buffer).subspan(connection.received.size());
    // Without room, the packet is longer than any that we take.
    const std::optional<std::size_t> count =
        room.empty() ? 0 : connection.nd->socket().receive(room);
    if (count == 0) {
        NetConnection_close(connection);
    } else if (count) {
        connection.received.insert(connection.received.end(), room.data(), room.data() + *count);
    } else if (errno != EAGAIN) {
        log_add(LogLevel::Error, "recv() failed: %s.\n", std::strerror(errno));
        NetConnection_fail(connection);
    }
    return count.value_or(0);
}

/// Counts and drops the packets that have now gone out whole.
void ForgetWritten(NetConnection& connection, std::size_t count)
{
    std::vector<std::uint8_t>& unsent = connection.unsent;
    std::size_t& written = connection.unsentWritten;
    written += count;
    std::size_t whole = 0;
    while (written - whole >= kPacketHeaderSize) {
        const ByteSpan packet = ByteSpan(unsent).subspan(whole);
        if (written - whole < Packet_length(packet))
            break;
        connection.statistics.sent.count(Packet_type(packet));
        whole += Packet_length(packet);
    }
    unsent.erase(unsent.begin(), unsent.begin() + static_cast<std::ptrdiff_t>(whole));
    written -= whole;
}

void dataReadyCallback(NetConnection& connection)
{
    std::size_t total = 0;
    while (IsListening(connection) && total < kMostReadInOnePass) {
        const std::size_t count = ReceiveSome(connection);
        if (count == 0)
            return;
        total += count;
        HandleReceivedPackets(connection);
    }
}

void Tethra_enterState_inSetup(NetConnection& connection)
{
    connection.state = NetState::inSetup;
    PostNotice(connection, {.kind = NetplayNotice::Kind::Connected});
    connection.observer.synchronizeTeams(connection);
}

void Tethra_connectCallback(NetConnection& connection, std::unique_ptr<NetDescriptor> descriptor)
{
    descriptor->socket().setInteractive();
    connection.request.reset(); // So a machine that listens takes one peer only.
    connection.nd = std::move(descriptor);
    connection.nd->readCallback = [&connection] { dataReadyCallback(connection); };
    connection.state = NetState::init;

    // Each side's Init stands for its Ready.
    queuePacket(connection, Packet_Init_create());
    Netplay_localReady(connection, Tethra_enterState_inSetup, NotifyRemote::No);
}

} // namespace

void NetConnection_open(NetConnection& connection, const NetplayPeerOptions& options)
{
    const RequestCallbacks callbacks{
        .connected =
            [&connection](std::unique_ptr<NetDescriptor> descriptor) {
                Tethra_connectCallback(connection, std::move(descriptor));
            },
        .failed =
            [&connection](const RequestError& error) { NetConnection_fail(connection, error); }};
    connection.state = NetState::connecting;
    connection.discriminant = options.isServer;
    connection.request = options.isServer
                             ? listenPort(options.port, callbacks)
                             : connectHostByName(options.host, options.port, callbacks);
}

void NetConnection_close(NetConnection& connection)
{
    if (connection.isConnected())
        PostNotice(connection, {.kind = NetplayNotice::Kind::Closed});
    connection.state = NetState::unconnected;
    connection.request.reset();
    connection.nd.reset();
    connection.unsent.clear();
    connection.unsentWritten = 0;
}

void NetConnection_fail(NetConnection& connection, std::optional<RequestError> requestError)
{
    PostNotice(connection, {.kind = NetplayNotice::Kind::Error, .requestError = requestError});
    NetConnection_close(connection);
}

void queuePacket(NetConnection& connection, const Packet& packet)
{
    // After our Reset the peer is back at its menu, where the rest of our frame would be an error.
    // A Ping and its Ack are heard in every state, and a peer that pings must get its answer.
    const PacketType type = Packet_type(packet);
    const bool isHeardDuringReset = type == PacketType::Ping || type == PacketType::Ack;
    if (connection.isConnected() && (!connection.reset.local || isHeardDuringReset))
        connection.unsent.insert(connection.unsent.end(), packet.begin(), packet.end());
}

void flushPacketQueue(NetConnection& connection)
{
    const std::vector<std::uint8_t>& unsent = connection.unsent;
    if (!connection.nd || unsent.empty())
        return;
    const ByteSpan rest = ByteSpan(unsent).subspan(connection.unsentWritten);
    if (const std::optional<std::size_t> count = connection.nd->socket().send(rest))
        ForgetWritten(connection, *count);
    else if (errno == ECONNRESET)
        return NetConnection_close(connection);
    else if (errno != EAGAIN) {
        log_add(LogLevel::Error, "send() failed: %s.\n", std::strerror(errno));
        return NetConnection_close(connection);
    }
    if (unsent.size() > kMostUnsent) {
        log_add(LogLevel::Error, "send() failed: %s.\n", std::strerror(ENOBUFS));
        NetConnection_fail(connection);
    }
}

void PostNotice(NetConnection& connection, NetplayNotice notice)
{
    notice.player = connection.player;
    connection.notices.push_back(notice);
}

} // namespace ovn
