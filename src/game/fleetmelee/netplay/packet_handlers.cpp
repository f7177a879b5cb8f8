/*
 * Cuts the received bytes into packets and acts on each. HandleReceivedPackets takes one packet at
 * a time, CheckHeader finds its row in a table indexed by type number, and Handle compares the
 * connection's state with that row before it calls the handler. Handlers change the connection,
 * the lockstep buffers or, through the observer, the setup screen. Their verdict decides what
 * follows: anything but Accepted ends the connection. Packets are handled strictly in order, since
 * one may change the state in which the next is judged.
 */
#include "game/fleetmelee/netplay/packet_handlers.h"

#include "game/battle/battle.h"
#include "game/battle/starship.h"
#include "game/fleetmelee/netplay/rendezvous.h"
#include "game/shell/version.h"
#include "libs/bytes/byte_reader.h"

namespace ovn {
namespace {

// A longer name is cut to this, not refused.
constexpr std::size_t kMaxTeamNameBytes = 30;

// Both failures end the connection; WrongState is also logged by Handle, while a handler that
// refuses logs its own reason, if any.
enum class Verdict { Accepted, WrongState, Refused };

constexpr Verdict AcceptedIf(bool isInPlace)
{
    return isInPlace ? Verdict::Accepted : Verdict::WrongState;
}

// Serves both for a peer that we turn down and for one that turns us down. The player sees this
// reason before the general error that NetConnection_fail posts.
Verdict Abort(NetConnection& connection, AbortReason reason)
{
    PostNotice(connection, {.kind = NetplayNotice::Kind::Aborted, .abortReason = reason});
    return Verdict::Refused;
}

Version ReadVersion(ByteReader& body)
{
    // The fourth byte is padding and is ignored.
    const ByteSpan bytes = body.bytes(4);
    return {bytes[0], bytes[1], bytes[2]};
}

// Compares versions and retreat settings, on which both machines must agree before they can
// compute the same battle. A peer that passes counts as ready, which is why no separate Ready
// follows an Init.
Verdict PacketHandler_Init(NetConnection& connection, ByteReader& body)
{
    const Version protocol = ReadVersion(body);
    const Version program = ReadVersion(body);
    // The wait has its low byte first: 300 arrives as 2C 01. The mask drops the zero byte that
    // follows the retreat setting.
    ByteReader settings(body.bytes(4), ByteOrder::Little);
    const int retreat = settings.u16() & 0xFF;
    const int retreatWait = settings.u16();

    // The peer's patch number is left out, so it may differ.
    if (Version{protocol.major, protocol.minor} != kNetplayProtocolVersion) {
        log_add(LogLevel::Error, "Protocol version %d.%d not supported.", protocol.major,
                protocol.minor);
        return Abort(connection, AbortReason::VersionMismatch);
    }
    if (constexpr Version kOldest = kOldestNetplayOpponent; program < kOldest) {
        log_add(LogLevel::Error,
                "Remote side is running a version of OVN that is too old (%d.%d.%d; %d.%d.%d is "
                "required).",
                program.major, program.minor, program.patch, kOldest.major, kOldest.minor,
                kOldest.patch);
        return Abort(connection, AbortReason::VersionMismatch);
    }
    // Our settings are cut to the width they have on the wire before they are compared. The wait
    // does not matter when nobody can retreat.
    if (retreat != ToByte(opt_retreat) ||
        (retreat != kRetreatNever && retreatWait != ToWord(opt_retreat_wait))) {
        log_add(LogLevel::Error,
                "Retreat settings are inconsistent. We have: opt_retreat = %d, opt_retreat_wait = "
                "%d, remote has: opt_retreat = %d, opt_retreat_wait = %d.",
                opt_retreat, opt_retreat_wait, retreat, retreatWait);
        return Abort(connection, AbortReason::RetreatMismatch);
    }
    Netplay_remoteReady(connection);
    return Verdict::Accepted;
}

Verdict PacketHandler_Ping(NetConnection& connection, ByteReader& body)
{
    // The number is sent back unchanged, so the peer can tell which Ping is answered.
    queuePacket(connection, Packet_create32(PacketType::Ack, body.u32()));
    return Verdict::Accepted;
}

Verdict PacketHandler_Ack(NetConnection&, ByteReader&)
{
    return Verdict::Accepted;
}

Verdict PacketHandler_Ready(NetConnection& connection, ByteReader&)
{
    // Each meeting takes one Ready from the peer. A second one before we have arrived means that
    // the two have lost step.
    if (connection.ready.remote)
        return Verdict::WrongState;
    Netplay_remoteReady(connection);
    return Verdict::Accepted;
}

/// Which team the packet changes. Any change withdraws a confirmation of the old teams.
std::optional<int> BeginTeamChange(NetConnection& connection, ByteReader& body)
{
    // The enum has a fixed underlying type, so it can hold any byte; values other than the two
    // known ones are turned away below.
    const auto owner = static_cast<TeamOwner>(body.u8());
    body.skip(1);
    if (owner != TeamOwner::Sender && owner != TeamOwner::Receiver)
        return std::nullopt;
    // This comes before the rest of the packet is checked, so a confirmation is withdrawn even if
    // an entry is then refused.
    if (connection.handshake.localOK) {
        Netplay_cancelConfirmation(connection);
        PostNotice(connection, {.kind = NetplayNotice::Kind::ConfirmationCancelled});
    }
    // Player p fights with team 1 - p.
    return owner == TeamOwner::Sender ? 1 - connection.player : connection.player;
}

bool IsValid(FleetEntry entry)
{
    // The mark for an empty place is no species and has to be let through by name.
    if (entry.ship >= kMeleeSpeciesCount && entry.ship != kNoShipOnWire) {
        log_add(LogLevel::Warning, "Invalid ship type number %d (max = %d).\n", entry.ship,
                kMeleeSpeciesCount - 1);
        return false;
    }
    if (entry.slot >= kMaxShipsPerSide) {
        log_add(LogLevel::Warning, "Invalid ship position number %d (max = %d).\n", entry.slot,
                kMaxShipsPerSide - 1);
        return false;
    }
    return true;
}

Verdict PacketHandler_Fleet(NetConnection& connection, ByteReader& body)
{
    const std::optional<int> team = BeginTeamChange(connection, body);
    const std::uint16_t count = body.u16();
    // The claimed count is checked against the bytes that came: a count of 3 with 4 bytes left is
    // refused, since only 2 entries fit. Spare bytes are allowed, because the sender pads the
    // body.
    if (const std::size_t present = body.remaining() / 2; present < count) {
        log_add(LogLevel::Warning, "Invalid fleet size. Specified size is %d, actual size = %zu",
                count, present);
        return Verdict::Refused;
    }
    for (int i = 0; team && i < count; ++i) {
        // A braced list is evaluated from left to right, so the slot is read before the ship, as
        // it was written.
        const FleetEntry entry{.slot = body.u8(), .ship = body.u8()};
        if (!IsValid(entry))
            return Verdict::Refused;
        // Entries ahead of an invalid one have already been applied when the packet is refused.
        connection.observer.changeShip(connection, *team, entry);
    }
    return team ? Verdict::Accepted : Verdict::Refused;
}

Verdict PacketHandler_TeamName(NetConnection& connection, ByteReader& body)
{
    const std::optional<int> team = BeginTeamChange(connection, body);
    if (!team)
        return Verdict::Refused;
    // The last byte stands for the terminator, whatever it is.
    const std::size_t room = std::max<std::size_t>(body.remaining(), 1) - 1;
    // With 8 bytes left the name may take 7. With none left, the lower bound of 1 keeps the
    // unsigned subtraction from wrapping, and the name is empty.
    connection.observer.changeTeamName(connection, *team,
                                       body.text(std::min(room, kMaxTeamNameBytes)));
    return Verdict::Accepted;
}

// Gives the four handshake steps the signature that the table needs. A step returns false when it
// does not fit the present handshake, and that ends the connection.
template <bool (*Step)(NetConnection&)>
Verdict PacketHandler_Handshake(NetConnection& connection, ByteReader&)
{
    return AcceptedIf(Step(connection));
}

Verdict PacketHandler_SeedRandom(NetConnection& connection, ByteReader& body)
{
    // The seed is for the machine that listened to choose.
    if (connection.discriminant)
        return Verdict::WrongState;
    // The generator is seeded at once, and the flag records that the seed is settled, as it does
    // on the sender's side.
    ZEB_SeedRandom(body.u32());
    connection.agreement.randomSeed = true;
    return Verdict::Accepted;
}

Verdict PacketHandler_InputDelay(NetConnection& connection, ByteReader& body)
{
    const std::uint32_t delay = body.u32();
    // setupInputDelay takes the longest delay of all, so a value accepted here can become the
    // delay of both machines.
    if (delay > NetplayOptions::kMaxInputDelay) {
        log_add(LogLevel::Error,
                "NETPLAY: [%d]     Received absurdly large input delay value (%d).",
                connection.player, static_cast<int>(delay));
        return Verdict::Refused;
    }
    connection.inputDelay = delay;
    return Verdict::Accepted;
}

Verdict PacketHandler_SelectShip(NetConnection& connection, ByteReader& body)
{
    // The side comes from the connection and not from the packet, so a peer can choose only for
    // itself.
    return connection.observer.selectShip(connection.player, body.u16()) ? Verdict::Accepted
                                                                         : Verdict::Refused;
}

Verdict PacketHandler_BattleInput(NetConnection& connection, ByteReader& body)
{
    // The ring takes 2 * delay + 2 inputs. One more is refused and ends the connection, since
    // dropping or overwriting an input would make the battles differ.
    return lockstep.inputs[connection.player].push(BattleInput(body.u8())) ? Verdict::Accepted
                                                                           : Verdict::Refused;
}

Verdict PacketHandler_FrameCount(NetConnection& connection, ByteReader& body)
{
    // The later frame wins: if 100 is noted and the peer says 104, 104 stays. It is stored before
    // the call below, which also stands for the peer's Ready and may complete the meeting at once.
    connection.endFrameCount = std::max(connection.endFrameCount, body.u32());
    Netplay_remoteReady(connection);
    return Verdict::Accepted;
}

Verdict PacketHandler_Checksum(NetConnection& connection, ByteReader& body)
{
    const std::uint32_t frame = body.u32();
    const std::int64_t delay = lockstep.inputDelay;
    // Signed 64-bit numbers are needed because a frame in the past would wrap in unsigned
    // arithmetic. With a delay of 2 at frame 10, frames 8 to 13 are taken: six frames, as many as
    // the ring has slots, so no two of them share one. A checksum outside that range is dropped
    // without ending the connection.
    const std::int64_t lead = std::int64_t{frame} - battleFrameCount;
    if (lead >= -delay && lead <= delay + 1)
        connection.checksums[frame] = body.u32();
    else
        log_add(LogLevel::Warning,
                "NETPLAY: [%d] <== Received checksum for a frame too far in the %s (frame %u, "
                "current is %u, input delay is %u) -- discarding.",
                connection.player, lead > 0 ? "future" : "past", frame, battleFrameCount,
                lockstep.inputDelay);
    return Verdict::Accepted;
}

Verdict PacketHandler_Abort(NetConnection& connection, ByteReader& body)
{
    // The verdict is Refused, so the connection ends here too.
    return Abort(connection, static_cast<AbortReason>(body.u16()));
}

Verdict PacketHandler_Reset(NetConnection& connection, ByteReader& body)
{
    Netplay_remoteReset(connection, static_cast<ResetReason>(body.u16()));
    return Verdict::Accepted;
}

struct PacketTypeData {
    const char* name;
    // Of the whole packet, header included. Handlers read their fixed fields without a check of
    // their own because of it.
    std::size_t minLength;
    Verdict (*handler)(NetConnection& connection, ByteReader& body);
    NetState firstState; ///< The states in which it may arrive.
    // Both ends are included, and the comparison relies on the order of NetState.
    NetState lastState;
    bool heardDuringReset = false; ///< The others were sent before the peer saw our Reset.
};

using enum NetState;

// In the order of PacketType.
// clang-format off
constexpr PacketTypeData packetTypeData[] = {
    {"Init",               18, PacketHandler_Init,        init,         init},
    {"Ping",                8, PacketHandler_Ping,        inSetup,      endingBattle2, true},
    {"Ack",                 8, PacketHandler_Ack,         inSetup,      endingBattle2, true},
    {"Ready",               4, PacketHandler_Ready,       preBattle,    endingBattle2},
    {"Fleet",               8, PacketHandler_Fleet,       inSetup,      inSetup},
    {"TeamName",            6, PacketHandler_TeamName,    inSetup,      inSetup},
    {"Handshake0",          4, PacketHandler_Handshake<Netplay_remoteConfirmed>,    inSetup, inSetup},
    {"Handshake1",          4, PacketHandler_Handshake<Netplay_remoteAgreed>,       inSetup, inSetup},
    {"HandshakeCancel",     4, PacketHandler_Handshake<Netplay_remoteCancelled>,    inSetup, inSetup},
    {"HandshakeCancelAck",  4, PacketHandler_Handshake<Netplay_cancelAcknowledged>, inSetup, inSetup},
    {"SeedRandom",          8, PacketHandler_SeedRandom,  preBattle,    preBattle},
    {"InputDelay",          8, PacketHandler_InputDelay,  preBattle,    preBattle},
    {"SelectShip",          8, PacketHandler_SelectShip,  selectShip,   selectShip},
    {"BattleInput",         8, PacketHandler_BattleInput, inBattle,     endingBattle2},
    {"FrameCount",          8, PacketHandler_FrameCount,  endingBattle, endingBattle},
    {"Checksum",           12, PacketHandler_Checksum,    inBattle,     endingBattle2},
    {"Abort",               8, PacketHandler_Abort,       init,         endingBattle2, true},
    {"Reset",               8, PacketHandler_Reset,       init,         endingBattle2, true},
};
// clang-format on
static_assert(std::size(packetTypeData) == kPacketTypeCount);

/// Null when no such packet can be.
const PacketTypeData* CheckHeader(std::uint16_t length, std::uint16_t type)
{
    if (type >= std::size(packetTypeData)) {
        log_add(LogLevel::Warning, "Packet with invalid type %d received.\n", type);
        return nullptr;
    }
    const PacketTypeData& data = packetTypeData[type];
    // No minimum is below the header's 4 bytes, so from here on the body's length cannot go
    // negative, and each handled packet moves the loop forward.
    if (length < data.minLength) {
        log_add(LogLevel::Warning, "Packet with bad length field received (type=%s, lenfield=%d.\n",
                data.name, length);
        return nullptr;
    }
    return &data;
}

bool Handle(NetConnection& connection, const PacketTypeData& type, ByteReader body)
{
    // Dropping counts as success. It comes before the state check, so that a packet already on its
    // way cannot end the connection.
    if (connection.reset.local && !type.heardDuringReset)
        return true;
    const bool isInPlace =
        connection.state >= type.firstState && connection.state <= type.lastState;
    const Verdict verdict = isInPlace ? type.handler(connection, body) : Verdict::WrongState;
    if (verdict == Verdict::WrongState)
        log_add(LogLevel::Error, "Packet of type '%s' received from wrong state.", type.name);
    return verdict == Verdict::Accepted;
}

} // namespace

// Handles as many whole packets as there are, and keeps the bytes of an unfinished one for the
// next call. `rest` is a view into `received`, which must therefore not change while the loop
// runs.
void HandleReceivedPackets(NetConnection& connection)
{
    std::vector<std::uint8_t>& received = connection.received;
    ByteSpan rest = received;
    // Asked again for each packet, because a handler may have changed the answer. What is left
    // then stays in `received`, and netInput tries it again.
    while (IsListening(connection) && rest.size() >= kPacketHeaderSize) {
        ByteReader packet(rest, ByteOrder::Big);
        const std::uint16_t length = packet.u16();
        const std::uint16_t typeNumber = packet.u16();
        const PacketTypeData* type = CheckHeader(length, typeNumber);
        // A bad header fails at once, without waiting for its body. A good one waits: if 6 bytes
        // of an 8-byte Ping have come, they stay.
        if (type && length > rest.size())
            break;
        // Counted before it is handled, so packets that are dropped or refused are included.
        if (type)
            connection.statistics.received.count(static_cast<PacketType>(typeNumber));
        if (!type || !Handle(connection, *type, packet.section(length - kPacketHeaderSize)))
            return NetConnection_fail(connection);
        rest = rest.subspan(length);
    }
    // Keeps only the tail: of 22 bytes holding two packets of 8, the last 6 move to the front.
    // This invalidates `rest`, so it must come last.
    received.erase(received.begin(), received.end() - std::ssize(rest));
}

} // namespace ovn
