// Writes string tables in the forms that the game reads.

#pragma once

#include "text/text_file.h"

namespace ovn::content {

/// A STRTAB file or, with `withClips`, the phrases of a CONVERSATION.
std::string EncodeTextTable(const std::vector<TextEntry>& entries, bool withClips = false);

/// A BINTAB file.
std::string EncodeBinaryTable(const std::vector<std::string>& entries);

} // namespace ovn::content
