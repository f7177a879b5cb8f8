// The three kinds of file that hold a string table. Each reader gives null for a file that is not
// a table.

#pragma once

#include "libs/strings/string_table.h"

namespace ovn {

/// Entries begin at lines of the form "#(NAME)", and are known only by their order.
StringTablePtr ParseTextTable(std::string_view text);

/// A text table whose markers may name a voice clip: "#(NAME) clip.ogg". `timeStamps` has a line
/// "#(NAME) times" for every phrase.
StringTablePtr ParseConversation(std::string_view text, std::string_view clipDirectory,
                                 std::optional<std::string_view> timeStamps);

StringTablePtr ParseBinaryTable(ByteSpan file);

} // namespace ovn
