/*
 * Encodes tables as text or as bytes, building the whole result in memory for the caller to store.
 * The text form gives each entry a marker line followed by its text, and fails at the entry that
 * breaks a limit. The binary form is a header, then all the lengths, then all the contents.
 */
#include "text/string_table.h"

#include "libs/bytes/byte_writer.h"

namespace ovn::content {

namespace {

constexpr std::size_t kMostEntries = 2048;
constexpr std::size_t kLongestLine = 1015;
constexpr std::uint32_t kUncompressed = 0xFFFFFFFF;

} // namespace

std::string EncodeTextTable(const std::vector<TextEntry>& entries, bool withClips)
{
    // Exactly 2048 entries pass. With more, the fault is reported at the first one over, which has
    // index 2048.
    if (entries.size() > kMostEntries)
        entries[kMostEntries].where.fail("the table has too many entries");
    std::string table;
    for (const TextEntry& entry : entries) {
        for (const std::string_view line : Split(entry.text, '\n'))
            if (line.size() > kLongestLine || line.starts_with('#'))
                entry.where.fail("a line is too long or begins with '#'");
        // Only the marker takes the name: entry 3 named Hello is marked "#(Hello)", but its clip
        // is still "3.ogg".
        const std::string name = entry.name.empty() ? std::to_string(entry.number) : entry.name;
        table += "#(" + name + ")";
        // No voices are shipped, but a phrase that names no clip is never shown.
        if (withClips)
            table += " " + std::to_string(entry.number) + ".ogg";
        table += "\n" + entry.text + "\n";
    }
    return table;
}

std::string EncodeBinaryTable(const std::vector<std::string>& entries)
{
    ByteWriter table(ByteOrder::Big);
    table.u32(kUncompressed);
    table.u32(static_cast<std::uint32_t>(entries.size()));
    table.u32(0); // No words to skip after the lengths.
    // The contents follow without separators, so only these lengths tell them apart: "ab" and
    // "cde" give 2, 3, then "abcde".
    for (const std::string& entry : entries)
        table.u32(static_cast<std::uint32_t>(entry.size()));
    for (const std::string& entry : entries)
        table.bytes(AsBytes(entry));
    return std::string(AsText(table.data()));
}

} // namespace ovn::content
