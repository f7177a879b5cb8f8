#include "libs/graphics/line_breaking.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovn {
namespace {

/// The lines of `text` where every character is one unit wide.
std::vector<std::string> Lines(std::string_view text, int width)
{
    std::vector<std::string> lines;
    do {
        lines.emplace_back(
            TakeLine(text, width, [](std::string_view part) { return std::ssize(part); }));
    } while (!text.empty());
    return lines;
}

using Case = std::tuple<std::string_view, int, std::vector<std::string>>;

class LineBreaking : public testing::TestWithParam<Case> {};

TEST_P(LineBreaking, BreaksAtSpacesAndLineEndsButNeverInsideAPlaceOnTheMap)
{
    const auto& [text, width, lines] = GetParam();
    EXPECT_EQ(Lines(text, width), lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreaking,
    testing::Values(Case{"one two three", 8, {"one two", "three"}}, Case{"", 8, {""}},
                    Case{"unbreakable word", 5, {"unbreakable", "word"}},
                    // The break would fall on either side of the colon.
                    Case{"Oven, 629.1 : 220.8, now", 15, {"Oven,", "629.1 : 220.8,", "now"}},
                    Case{"At 629.1 : 220.8", 11, {"At", "629.1 : 220.8"}},
                    // Words round a colon are no coordinates.
                    Case{"Note : this", 7, {"Note :", "this"}},
                    Case{"at 1 : x", 5, {"at 1", ": x"}},
                    // A carriage return ends a line as a newline does, each on its own.
                    Case{"one\rtwo three\nfour", 20, {"one", "two three", "four"}},
                    Case{"one two\rthree", 4, {"one", "two", "three"}},
                    Case{"one\r\ntwo", 20, {"one", "", "two"}}));

} // namespace
} // namespace ovn
