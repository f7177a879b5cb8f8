// One peer of a network game: its socket, where the protocol stands, and the bytes on their way.

#pragma once

#include "game/fleetmelee/netplay/lockstep.h"
#include "game/fleetmelee/netplay/packet.h"
#include "game/shell/options.h"
#include "libs/network/connection_request.h"
#include "libs/network/net_descriptor.h"

namespace ovn {

struct NetConnection;

/// In the order of a game.
enum class NetState {
    unconnected,
    connecting,
    init,        ///< Init packets are being exchanged.
    inSetup,     ///< On the FleetMelee screen.
    preBattle,   ///< Both have confirmed; the input delay and the seed are being exchanged.
    interBattle, ///< Between ships.
    selectShip,
    inBattle,
    endingBattle,  ///< Both are ready for the next ship; the last frame is being agreed.
    endingBattle2, ///< The frames up to it are being played out.
};

/// Something that the player should be told.
struct NetplayNotice {
    enum class Kind { Connected, Error, Closed, Aborted, Reset, ConfirmationCancelled };

    Kind kind = Kind::Error;
    int player = 0;
    AbortReason abortReason = AbortReason::Unspecified;
    ResetReason resetReason = ResetReason::Unspecified;
    bool byRemote = false;                    ///< Of a reset.
    std::optional<RequestError> requestError; ///< Of an error: why no connection could be made.
};

/// How a connection reaches the FleetMelee screen.
class NetplayObserver {
public:
    virtual ~NetplayObserver() = default;

    // These are called while a packet is being handled. They may queue packets, but must neither
    // wait, pump the network nor close a connection. Their arguments have been checked.

    /// The connection has just entered NetState::inSetup for the first time.
    virtual void synchronizeTeams(NetConnection& connection) = 0;
    virtual void changeShip(NetConnection& connection, int team, FleetEntry entry) = 0;
    virtual void changeTeamName(NetConnection& connection, int team, std::string_view name) = 0;
    /// False when the choice is not a possible one, which ends the connection.
    virtual bool selectShip(int player, std::uint16_t ship) = 0;

    /// Called at the end of a pump pass, so it may show a box and wait.
    virtual void show(const NetplayNotice& notice) = 0;
};

using RendezvousFunction = std::function<void(NetConnection&)>;

/// A meeting point that both machines must reach; `function` runs when the second has.
struct Rendezvous {
    bool local = false;
    bool remote = false;
    RendezvousFunction function;
};

/// Who has given up what the two were doing.
struct ResetFlags {
    bool local = false;
    bool remote = false;
};

/// Whether the players have agreed to fight with the teams as they are.
struct Handshake {
    bool localOK = false;
    bool remoteOK = false;
    bool canceling = false; ///< Our withdrawal has not been acknowledged yet.
};

/// What the two machines have settled before a battle.
struct Agreement {
    bool randomSeed = false; ///< The seed has been sent or received.
};

/// Packets counted by type, each once it has gone out whole or come in whole.
struct PacketCounts {
    void count(PacketType type)
    {
        ++total;
        ++byType[static_cast<std::size_t>(type)];
    }

    std::uint32_t total = 0;
    std::array<std::uint32_t, kPacketTypeCount> byType{};
};

struct NetStatistics {
    PacketCounts received;
    PacketCounts sent;
};

/// Losing the peer only marks the record as unconnected, so that code which holds it stays safe.
struct NetConnection {
    NetConnection(int side, NetplayObserver& screen) : player(side), observer(screen) {}

    [[nodiscard]] bool isConnected() const { return state >= NetState::init; }

    int player; ///< The side that the peer plays.
    NetplayObserver& observer;
    NetState state = NetState::unconnected;
    bool discriminant = false; ///< True on the machine that listened, which breaks all ties.

    Handshake handshake;
    Rendezvous ready;
    ResetFlags reset;
    Agreement agreement;
    std::uint32_t inputDelay = 0;    ///< What the peer has asked for.
    std::uint32_t endFrameCount = 0; ///< The frame in which a dead ship's pause ends.
    ChecksumBuffer checksums;

    std::unique_ptr<ConnectionRequest> request;
    std::unique_ptr<NetDescriptor> nd;
    std::vector<std::uint8_t> received; ///< Not yet handled.
    std::vector<std::uint8_t> unsent;
    std::size_t unsentWritten = 0; ///< Of the first packet in `unsent`, which went out in part.
    NetStatistics statistics;
    std::vector<NetplayNotice> notices; ///< Not yet shown.
};

/// Starts to listen or to call. The outcome arrives in later pump passes.
void NetConnection_open(NetConnection& connection, const NetplayPeerOptions& options);

/// Closes the socket at once; what has not been sent is dropped.
void NetConnection_close(NetConnection& connection);

/// The same, after telling the player that something went wrong.
void NetConnection_fail(NetConnection& connection,
                        std::optional<RequestError> requestError = std::nullopt);

void queuePacket(NetConnection& connection, const Packet& packet);

/// Sends as much as the socket takes. Ends a connection that cannot be written to.
void flushPacketQueue(NetConnection& connection);

void PostNotice(NetConnection& connection, NetplayNotice notice);

} // namespace ovn
