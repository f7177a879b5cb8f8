// Breaking a text into lines, in the current font.

#pragma once

#include <string_view>

namespace ovn {

/// Takes one line off the front of `text`: up to a newline, or as many whole words as are narrower
/// than `width`. A word that is too wide by itself gets a line of its own.
std::string_view getLineWithinWidth(std::string_view& text, int width);

} // namespace ovn
