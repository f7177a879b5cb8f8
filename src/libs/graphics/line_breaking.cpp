#include "libs/graphics/line_breaking.h"

#include "libs/graphics/text.h"

#include <algorithm>

namespace ovn {

std::string_view getLineWithinWidth(std::string_view& text, int width)
{
    const std::string_view paragraph = text.substr(0, text.find('\n'));
    const auto wordEnd = [&](std::size_t from) {
        return std::min(paragraph.find(' ', from), paragraph.size());
    };
    std::size_t end = wordEnd(0);
    while (end < paragraph.size() && TextWidth(paragraph.substr(0, wordEnd(end + 1))) < width)
        end = wordEnd(end + 1);
    text.remove_prefix(std::min(end + 1, text.size()));
    return paragraph.substr(0, end);
}

} // namespace ovn
