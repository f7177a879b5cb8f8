#include "libs/graphics/line_breaking.h"

#include "libs/graphics/text.h"

namespace ovn {

std::string_view getLineWithinWidth(std::string_view& text, int width)
{
    const std::string_view paragraph = text.substr(0, text.find('\n'));
    const std::size_t end = FirstLineLength(paragraph, width, TextWidth);
    text.remove_prefix(std::min(end + 1, text.size()));
    return paragraph.substr(0, end);
}

} // namespace ovn
