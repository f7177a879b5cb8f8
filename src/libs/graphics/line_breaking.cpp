/*
 * Applies the shared line-breaking rule with TextWidth as its measure.
 */
#include "libs/graphics/line_breaking.h"

#include "libs/graphics/text.h"

namespace ovn {

std::string_view getLineWithinWidth(std::string_view& text, int width)
{
    return TakeLine(text, width, TextWidth);
}

} // namespace ovn
