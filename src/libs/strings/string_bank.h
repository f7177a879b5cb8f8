// Cutting a text into pieces, and keeping pieces for as long as a menu shows them.

#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ovn {

/// Views of the pieces between separators, empty ones too. The last of `maxPieces` holds the rest.
std::vector<std::string_view> SplitString(std::string_view text, char separator,
                                          std::size_t maxPieces = std::string_view::npos);

/// Owns one copy of each text that it is given.
class StringBank {
public:
    /// The bank's copy, which is followed by a NUL and never moves.
    std::string_view addOrFind(std::string_view text) { return *texts_.emplace(text).first; }

private:
    std::set<std::string> texts_;
};

} // namespace ovn
