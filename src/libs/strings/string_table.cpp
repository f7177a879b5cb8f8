/*
 * Moves a STRING, which is a bare pointer to one entry, about its table by way of the pointer back
 * to the table that each entry carries.
 */
#include "libs/strings/string_table.h"

#include "libs/strings/utf8.h"

namespace ovn {
namespace {

const char* UnlessEmpty(const std::string& text)
{
    return text.empty() ? nullptr : text.c_str();
}

} // namespace

StringTable::StringTable(std::vector<StringTableEntry> entries) : entries_(std::move(entries))
{
    // The entries keep this object's address, which is why a table can be neither copied nor
    // moved.
    for (StringTableEntry& entry : entries_)
        entry.table = this;
}

const StringTableEntry& StringTable::entry(int index) const
{
    // Allocated once and not freed, so the reference stays good even while the program exits.
    static const auto& none = *new StringTableEntry;
    // With 10 entries, index -1 becomes 65535 and gives entry 5.
    return entries_.empty() ? none : entries_[static_cast<std::uint16_t>(index) % entries_.size()];
}

STRING CaptureStringTable(const StringTable* table)
{
    return table && table->count() > 0 ? &table->entry(0) : nullptr;
}

STRING SetAbsStringTableIndex(STRING string, int index)
{
    return string ? &string->table->entry(index) : nullptr;
}

STRING SetRelStringTableIndex(STRING string, int offset)
{
    if (!string)
        return nullptr;
    const int count = string->table->count();
    // Adding the count keeps a step back from going negative: with 5 entries, -7 gives -2 + 5 = 3,
    // which leads from entry 4 to entry 2.
    const int forwards = static_cast<std::int16_t>(offset) % count + count;
    return &string->table->entry((GetStringTableIndex(string) + forwards) % count);
}

int GetStringTableCount(STRING string)
{
    return string ? string->table->count() : 0;
}

int GetStringTableIndex(STRING string)
{
    return string ? static_cast<int>(string - string->table->entries().data()) : 0;
}

const char* GetStringAddress(STRING string)
{
    return string && string->data ? string->data->c_str() : nullptr;
}

const char* GetStringSoundClip(STRING string)
{
    return string ? UnlessEmpty(string->soundClip) : nullptr;
}

const char* GetStringTimeStamp(STRING string)
{
    return string ? UnlessEmpty(string->timeStamp) : nullptr;
}

std::size_t GetStringLength(STRING string)
{
    return string ? utf8StringCount(string->text()) : 0;
}

} // namespace ovn
