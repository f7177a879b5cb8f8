// The packets that two copies of the game exchange. docs/network.md gives their layout.

#pragma once

#include "libs/bytes/byte_order.h"

#include <vector>

namespace ovn {

enum class PacketType : std::uint16_t {
    Init,
    Ping,
    Ack,
    Ready,
    Fleet,
    TeamName,
    Handshake0,
    Handshake1,
    HandshakeCancel,
    HandshakeCancelAck,
    SeedRandom,
    InputDelay,
    SelectShip,
    Input,
    FrameCount,
    Checksum,
    Abort,
    Reset,
};
inline constexpr std::size_t kPacketTypeCount = static_cast<std::size_t>(PacketType::Reset) + 1;

enum class AbortReason : std::uint16_t {
    Unspecified,
    VersionMismatch,
    InvalidContent,
    ProtocolError,
    RetreatMismatch
};
enum class ResetReason : std::uint16_t { Unspecified, OutOfSync, LeftBattle };

/// Whose team a Fleet or TeamName packet is about.
enum class TeamOwner : std::uint8_t { Receiver, Sender };

struct FleetEntry {
    std::uint8_t slot = 0;
    std::uint8_t ship = 0; ///< A position in the master list, or kNoShipOnWire.
};

inline constexpr std::uint8_t kNoShipOnWire = 0xFF;
inline constexpr std::size_t kPacketHeaderSize = 4;

/// Header and body, as they go on the wire.
using Packet = std::vector<std::uint8_t>;

/// What the header of a packet says: its whole length, and its type.
std::uint16_t Packet_length(ByteSpan packet);
PacketType Packet_type(ByteSpan packet);

/// With this program's versions and retreat settings.
Packet Packet_Init_create();
Packet Packet_Fleet_create(TeamOwner owner, std::span<const FleetEntry> entries);
Packet Packet_TeamName_create(TeamOwner owner, std::string_view name);
Packet Packet_Checksum_create(std::uint32_t frame, std::uint32_t checksum);

// The other types have no body, or one number of 8, 16 or 32 bits.
Packet Packet_create(PacketType type);
Packet Packet_create8(PacketType type, std::uint8_t value);
Packet Packet_create16(PacketType type, std::uint16_t value);
Packet Packet_create32(PacketType type, std::uint32_t value);

} // namespace ovn
