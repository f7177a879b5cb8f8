// Numbered lists of texts or byte blocks: menu labels, dialogue with its voice clips, colour
// tables. A table does not change once it is loaded.

#pragma once

#include "libs/bytes/byte_order.h"
#include "libs/vfs/repository.h"

#include <vector>

namespace ovn {

class StringTable;

struct StringTableEntry {
    std::optional<std::string> data; ///< Nothing for an entry without a single line or byte.
    std::string soundClip;           ///< A conversation's voice clip path, or empty.
    std::string timeStamp;           ///< Where its subtitle pages begin, or empty.
    const StringTable* table = nullptr;

    /// Followed by a NUL, so that data() is a C string too.
    [[nodiscard]] std::string_view text() const { return data ? std::string_view(*data) : ""; }
    [[nodiscard]] ByteSpan bytes() const { return AsBytes(text()); }
};

class StringTable {
public:
    explicit StringTable(std::vector<StringTableEntry> entries);
    StringTable(const StringTable&) = delete;
    StringTable& operator=(const StringTable&) = delete;

    [[nodiscard]] std::span<const StringTableEntry> entries() const { return entries_; }
    [[nodiscard]] int count() const { return static_cast<int>(entries_.size()); }

    /// The index is cut to 16 bits and wraps round the count. A table of none gives an empty entry.
    [[nodiscard]] const StringTableEntry& entry(int index) const;
    [[nodiscard]] std::string_view text(int index) const { return entry(index).text(); }

private:
    std::vector<StringTableEntry> entries_;
};

using StringTablePtr = std::unique_ptr<StringTable>;

/// Registers the resource types STRTAB, BINTAB and CONVERSATION.
void InstallStringTableResType();

/// The table of a key of one of those types, or null.
StringTablePtr LoadStringTableInstance(std::string_view key);

/// A text table straight from a file, or null; null also while another resource file loads.
StringTablePtr LoadStringTableFile(const uio_DirHandle& dir, std::string_view fileName);

/// A place in a table, good for as long as the table. Each call below takes null, and gives null or
/// zero for it.
using STRING = const StringTableEntry*;

/// The first entry.
STRING CaptureStringTable(const StringTable* table);
STRING SetAbsStringTableIndex(STRING string, int index);
STRING SetRelStringTableIndex(STRING string, int offset);
int GetStringTableCount(STRING string);
int GetStringTableIndex(STRING string);

/// These three give null where the entry has none.
const char* GetStringAddress(STRING string);
const char* GetStringSoundClip(STRING string);
const char* GetStringTimeStamp(STRING string);

/// In characters.
std::size_t GetStringLength(STRING string);

} // namespace ovn
