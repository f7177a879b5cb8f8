// How a spoken text is cut into subtitle pages, and how long each of them lasts.

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ovn {

inline constexpr std::size_t kMaxSubtitlePages = 50;

struct SubtitlePage {
    std::string text;
    int timeMs = 0; ///< How long it takes to read.

    bool operator==(const SubtitlePage&) const = default;
};

/// One page for each line. Dots join the pages of a sentence that runs on.
std::vector<SubtitlePage> SplitSubtitlePages(std::string_view text);

/// The numbers of a list that commas or line breaks separate, without the zeros.
std::vector<int> ParseTimestamps(std::string_view text);

} // namespace ovn
