/*
 * Cuts a text at its line breaks into pages, and reads lists of page lengths, both by taking one
 * field after another off the front of a view. Neither result grows past kMaxSubtitlePages; what
 * lies beyond is dropped.
 */
#include "libs/sound/subtitle_pages.h"

#include "libs/strings/text_scanner.h"

#include <algorithm>

namespace ovn {
namespace {

constexpr int kMsPerByte = 80;
constexpr int kShortestPageMs = 1000;

/// Takes what comes before the first of `separators` off `text`, and the run of them after it.
std::string_view TakeField(std::string_view& text, std::string_view separators)
{
    // "a\r\n\nb" gives "a" and leaves "b", so blank lines between others make no page.
    const std::string_view field = text.substr(0, text.find_first_of(separators));
    text.remove_prefix(std::min(text.find_first_not_of(separators, field.size()), text.size()));
    return field;
}

bool EndsInMidSentence(std::string_view line)
{
    constexpr std::string_view kPauses = " \t\v\f!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~";
    return !line.empty() && kPauses.find(line.back()) == std::string_view::npos;
}

} // namespace

std::vector<SubtitlePage> SplitSubtitlePages(std::string_view text)
{
    std::vector<SubtitlePage> pages;
    bool runsOn = false;
    while (!text.empty() && pages.size() < kMaxSubtitlePages) {
        const std::size_t sizeBefore = text.size();
        const std::string_view line = TakeField(text, "\r\n");
        std::string page = runsOn ? ".." : "";
        page += line;
        // "We come\nin peace." becomes "We come..." and "..in peace.".
        runsOn = line.size() < sizeBefore && EndsInMidSentence(line);
        if (runsOn)
            page += "...";
        // The dots are not counted. A line of 20 bytes takes 1600 ms, and one of 5 is raised from
        // 400 to 1000.
        const int timeMs = std::max(static_cast<int>(line.size()) * kMsPerByte, kShortestPageMs);
        pages.push_back({std::move(page), timeMs});
    }
    return pages;
}

std::vector<int> ParseTimestamps(std::string_view text)
{
    std::vector<int> times;
    // One fewer than the pages, as the last page needs no timestamp.
    while (times.size() < kMaxSubtitlePages - 1) {
        const std::string_view number = TakeField(text, ",\r\n");
        if (number.empty())
            break;
        // An unreadable number counts as 0 and is left out, like a negative one.
        const int timeMs = TextScanner(number).number().value_or(0);
        if (timeMs > 0)
            times.push_back(timeMs);
    }
    return times;
}

} // namespace ovn
