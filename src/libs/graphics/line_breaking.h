// Breaking a text into lines. The game does it as it draws, and the content builder the same way
// when it checks that a text fits, so both take the rule from here.

#pragma once

#include <algorithm>
#include <string_view>

namespace ovn {

/// Whether the space at `at` may end a line. Those round the colon of a place on the map,
/// "629.1 : 220.8", may not, so that its two numbers are always read together.
constexpr bool IsLineBreak(std::string_view text, std::size_t at)
{
    const auto isDigit = [text](std::size_t i) {
        return i < text.size() && text[i] >= '0' && text[i] <= '9';
    };
    const auto isPairAround = [&](std::size_t colon) {
        return colon >= 2 && colon + 2 < text.size() && text[colon] == ':' &&
               text[colon - 1] == ' ' && text[colon + 1] == ' ' && isDigit(colon - 2) &&
               isDigit(colon + 2);
    };
    return text[at] == ' ' && !isPairAround(at + 1) && !(at >= 1 && isPairAround(at - 1));
}

/// How much of `paragraph`, which holds no line end, goes on its first line: as many words as are
/// narrower than `width` by `measure`. A word that is too wide by itself gets the line to itself.
template <typename Measure>
std::size_t FirstLineLength(std::string_view paragraph, int width, Measure measure)
{
    const auto nextBreak = [paragraph](std::size_t from) {
        std::size_t at = paragraph.find(' ', from);
        while (at != std::string_view::npos && !IsLineBreak(paragraph, at))
            at = paragraph.find(' ', at + 1);
        return std::min(at, paragraph.size());
    };
    std::size_t end = nextBreak(0);
    while (end < paragraph.size() && measure(paragraph.substr(0, nextBreak(end + 1))) < width)
        end = nextBreak(end + 1);
    return end;
}

/// Takes one line off the front of `text`: up to a newline or a carriage return, either of which
/// ends a line, or as much as FirstLineLength allows.
template <typename Measure>
std::string_view TakeLine(std::string_view& text, int width, Measure measure)
{
    const std::string_view paragraph = text.substr(0, text.find_first_of("\n\r"));
    const std::size_t end = FirstLineLength(paragraph, width, measure);
    text.remove_prefix(std::min(end + 1, text.size()));
    return paragraph.substr(0, end);
}

/// TakeLine in the current font.
std::string_view getLineWithinWidth(std::string_view& text, int width);

} // namespace ovn
