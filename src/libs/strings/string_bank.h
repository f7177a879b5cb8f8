// Cutting a text into pieces, and keeping pieces for as long as a menu shows them.

#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace ovn {

/// Views of the pieces between separators, empty ones too. The last of `maxPieces` holds the rest.
std::vector<std::string_view> SplitString(std::string_view text, char separator,
                                          std::size_t maxPieces = std::string_view::npos);

/// Keeps one copy of each text that it is given, in chunks of a fixed size.
class StringBank {
public:
    static constexpr std::size_t kChunkSize = 1016;
    /// The longest text that a chunk holds along with its NUL.
    static constexpr std::size_t kLongestText = kChunkSize - 1;

    StringBank();

    /// The bank's copy, followed by a NUL, which never moves. Null for a text longer than
    /// kLongestText.
    const char* addOrFind(std::string_view text);

private:
    struct Chunk {
        std::array<char, kChunkSize> bytes{};
        std::size_t used = 0;
    };

    const char* find(std::string_view text) const;

    std::vector<std::unique_ptr<Chunk>> chunks_;
};

} // namespace ovn
