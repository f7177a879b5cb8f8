// Reads the input as each kind of string table, and its entries as UTF-8. For a conversation, a
// form feed parts the phrases from their timestamps.

#include "libs/strings/string_bank.h"
#include "libs/strings/table_formats.h"
#include "libs/strings/utf8.h"

namespace ovn {
namespace {

void Visit(const StringTablePtr& table)
{
    if (!table)
        return;
    for (const StringTableEntry& entry : table->entries()) {
        GetStringLength(SetRelStringTableIndex(&entry, -1));
        utf8StringPos(entry.text(), U'€');
    }
}

} // namespace
} // namespace ovn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ovn;
    const auto halves = SplitString(AsText({data, size}), '\f', 2);
    Visit(ParseTextTable(halves.front()));
    Visit(ParseConversation(halves.front(), "voice/", halves.back()));
    Visit(ParseBinaryTable({data, size}));
    return 0;
}
