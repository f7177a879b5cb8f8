/*
 * Builds an archive in one pass over the entries with two writers: `out` takes each local header
 * and its data, while `directory` gathers the central records that go behind them all. The fields
 * of a ZipEntry are written as given, without being checked against each other.
 */
#include "support/zip_builder.h"

#include "libs/bytes/byte_writer.h"

#include <zlib.h>

namespace ovn {
namespace {

void WriteLength(ByteWriter& out, std::size_t length)
{
    out.u16(static_cast<std::uint16_t>(length));
}

void WriteSize(ByteWriter& out, std::size_t size)
{
    out.u32(static_cast<std::uint32_t>(size));
}

/// The fields that the local header and the central record have in common.
void WriteDescription(ByteWriter& out, const ZipEntry& entry)
{
    out.u16(20); // Version needed.
    out.u16(entry.flags);
    out.u16(entry.method);
    out.u16(0); // Time of day.
    out.u16(entry.dosDate);
    out.u32(0); // Checksum.
    WriteSize(out, entry.data.size());
    // Only the unpacked size can be overridden; the packed one before it is always the real length
    // of `data`.
    WriteSize(out, entry.size.value_or(entry.data.size()));
    WriteLength(out, entry.name.size());
    WriteLength(out, entry.extra.size());
}

} // namespace

ZipEntry DeflatedEntry(std::string name, std::string_view contents)
{
    constexpr std::size_t kZlibHeader = 2;
    constexpr std::size_t kZlibTrailer = 4;

    uLongf length = compressBound(contents.size());
    std::vector<std::uint8_t> packed(length);
    compress(packed.data(), &length, AsBytes(contents).data(), contents.size());
    // Zip holds a bare deflate stream, so the zlib header and checksum around it are cut off: 100
    // bytes leave 94.
    const auto raw = AsText(packed).substr(kZlibHeader, length - kZlibHeader - kZlibTrailer);
    return {.name = std::move(name),
            .data = std::string(raw),
            .method = Z_DEFLATED,
            .size = static_cast<std::uint32_t>(contents.size())};
}

std::string BuildZip(const std::vector<ZipEntry>& entries, std::string_view comment)
{
    ByteWriter out;
    ByteWriter directory;
    for (const ZipEntry& entry : entries) {
        directory.bytes(AsBytes("PK\1\2\x14\3")); // Made on Unix.
        WriteDescription(directory, entry);
        directory.zeros(6); // Comment length, disk number, internal attributes.
        // The upper half of the external attributes holds the Unix mode.
        directory.u32(entry.mode << 16);
        // The offset of the local header, so it must be read before that header goes into `out`.
        WriteSize(directory, out.size());
        directory.bytes(AsBytes(entry.name + entry.extra));

        out.bytes(AsBytes("PK\3\4"));
        WriteDescription(out, entry);
        out.bytes(AsBytes(entry.name + entry.extra + entry.data));
    }

    // Must be read before the directory is appended, or it would point behind it.
    const std::size_t directoryOffset = out.size();
    out.bytes(directory.data());
    out.bytes(AsBytes("PK\5\6"));
    out.zeros(4); // Disk numbers.
    // The count is written twice: entries on this disk and entries in all.
    WriteLength(out, entries.size());
    WriteLength(out, entries.size());
    WriteSize(out, directory.size());
    WriteSize(out, directoryOffset);
    WriteLength(out, comment.size());
    out.bytes(AsBytes(comment));
    return std::string(AsText(out.data()));
}

} // namespace ovn
