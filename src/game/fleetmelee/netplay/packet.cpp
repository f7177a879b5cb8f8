/*
 * Builds the packets that are sent, and reads the two header fields back from raw bytes. Each
 * maker goes through Compose, which writes the body first, because the header in front of it holds
 * the length. Numbers are big-endian, except for one field of Init, and bodies are filled up with
 * zeros where their content is shorter than the layout.
 */
#include "game/fleetmelee/netplay/packet.h"

#include "game/battle/counters.h"
#include "game/shell/options.h"
#include "game/shell/version.h"
#include "libs/bytes/byte_reader.h"
#include "libs/bytes/byte_writer.h"

namespace ovn {
namespace {

template <typename WriteBody>
Packet Compose(PacketType type, WriteBody writeBody)
{
    ByteWriter body(ByteOrder::Big);
    writeBody(body);
    ByteWriter packet(ByteOrder::Big);
    // The length counts the header too: a body of one 32-bit number gives 8.
    packet.u16(static_cast<std::uint16_t>(kPacketHeaderSize + body.size()));
    packet.u16(static_cast<std::uint16_t>(type));
    packet.bytes(body.data());
    return packet.take();
}

void WriteOwner(ByteWriter& body, TeamOwner owner)
{
    body.u8(static_cast<std::uint8_t>(owner));
    body.zeros(1);
}

} // namespace

std::uint16_t Packet_length(ByteSpan packet)
{
    return ByteReader(packet, ByteOrder::Big).u16();
}

PacketType Packet_type(ByteSpan packet)
{
    ByteReader header(packet, ByteOrder::Big);
    header.skip(2);
    return static_cast<PacketType>(header.u16());
}

Packet Packet_Init_create()
{
    return Compose(PacketType::Init, [](ByteWriter& body) {
        for (const Version& version : {kNetplayProtocolVersion, kGameVersion}) {
            for (const int number : {version.major, version.minor, version.patch, 0})
                body.u8(ToByte(number));
        }
        // Peers rely on the wait being the one little-endian field.
        for (const int value : {opt_retreat, 0, opt_retreat_wait, opt_retreat_wait >> 8, 0, 0})
            body.u8(ToByte(value));
    });
}

Packet Packet_Fleet_create(TeamOwner owner, std::span<const FleetEntry> entries)
{
    return Compose(PacketType::Fleet, [&](ByteWriter& body) {
        WriteOwner(body, owner);
        body.u16(static_cast<std::uint16_t>(entries.size()));
        for (const FleetEntry& entry : entries) {
            body.u8(entry.slot);
            body.u8(entry.ship);
        }
        // The body is 4 + 2n bytes here, so the remainder is 0 or 2 and equals the padding needed:
        // three entries make 10 bytes, and 2 zeros make 12.
        body.zeros(body.size() % 4);
    });
}

Packet Packet_TeamName_create(TeamOwner owner, std::string_view name)
{
    return Compose(PacketType::TeamName, [&](ByteWriter& body) {
        WriteOwner(body, owner);
        // The field is always longer than the name, leaving room for a terminator: 3 letters take
        // 4 bytes, and 4 letters take 8.
        body.text(name, name.size() / 4 * 4 + 4);
    });
}

Packet Packet_Checksum_create(std::uint32_t frame, std::uint32_t checksum)
{
    return Compose(PacketType::Checksum, [&](ByteWriter& body) {
        body.u32(frame);
        body.u32(checksum);
    });
}

Packet Packet_create(PacketType type)
{
    return Compose(type, [](ByteWriter&) {});
}

Packet Packet_create8(PacketType type, std::uint8_t value)
{
    // The value goes first and three zero bytes follow: 0x12 is sent as 12 00 00 00.
    return Packet_create32(type, std::uint32_t{value} << 24);
}

Packet Packet_create16(PacketType type, std::uint16_t value)
{
    return Packet_create32(type, std::uint32_t{value} << 16);
}

Packet Packet_create32(PacketType type, std::uint32_t value)
{
    return Compose(type, [&](ByteWriter& body) { body.u32(value); });
}

} // namespace ovn
