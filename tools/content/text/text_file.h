// Reads a ".texts" file: one manifest statement, then numbered entries.

#pragma once

#include "core/statement.h"

namespace ovn::content {

struct TextEntry {
    Statement where; ///< Holds only the file and the line, for messages.
    int number = 0;
    std::string name; ///< The enumerator; may be empty.
    std::string text;
};

/// The statement before the first entry.
Statement ParseTextHead(const std::string& file, std::string_view source);

/// The entries, whose numbers and names have been checked.
std::vector<TextEntry> ParseTextEntries(const Statement& head, std::string_view source);

} // namespace ovn::content
