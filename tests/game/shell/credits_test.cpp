/*
 * Checks how credit entries are parsed into columns and lines, and how a roll renders them on
 * demand and stops at either end.
 */
#include "game/shell/credits_roll.h"
#include "game/shell/credits_text.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

TEST(CreditsText, EntriesAreSplitIntoColumnsOrSkipped)
{
    // The empty item between the commas makes no column, so R/300 is column 1. A line keeps at
    // most five fields, so the 6 is dropped.
    const auto block = ParseCreditsBlock("13 L,,R/300,?\nMusic\tTunes\n\n1\t2\t3\t4\t5\t6");
    ASSERT_TRUE(block);
    EXPECT_EQ(block->fontSize, 13);
    EXPECT_EQ(block->columns[0].x, std::nullopt);
    EXPECT_EQ(block->columns[1].align, Align::Right);
    EXPECT_EQ(block->columns[1].x, 300);
    EXPECT_EQ(block->columns[3].x, 5);
    using Line = std::vector<std::string_view>;
    EXPECT_EQ(block->lines,
              (std::vector<Line>{{"Music", "Tunes"}, {""}, {"1", "2", "3", "4", "5"}}));

    for (const char* entry : {"", "13", "13 C\n ", "0 C text", "big C text"})
        EXPECT_FALSE(ParseCreditsBlock(entry)) << entry;
}

TEST(CreditsRoll, RunsOutAtBothEndsAndRendersEntriesAsTheyComeIntoView)
{
    std::vector<int> rendered;
    CreditsRoll roll(6, [&](int entry) {
        rendered.push_back(entry);
        return entry == 1 ? DRAWABLE() : CreateDrawable({1, 100});
    });
    const auto runOut = [&] {
        for (int step = 0; step < 5000 && roll.rate() != 0; ++step)
            roll.step();
    };

    EXPECT_EQ(roll.step(), 93U);
    EXPECT_EQ(rendered, std::vector{0});
    runOut();
    EXPECT_FALSE(roll.running());
    EXPECT_EQ(rendered, (std::vector{0, 1, 2, 3, 4, 5}));

    rendered.clear();
    for (int press = 0; press < 30; ++press)
        roll.accelerate(-1);
    EXPECT_EQ(roll.rate(), -130);
    EXPECT_EQ(roll.step(), 25U);
    runOut();
    EXPECT_EQ(roll.rate(), 0);
    // At the top the rate is 0 as well, but unlike at the bottom the roll still counts as running.
    EXPECT_TRUE(roll.running());
    // Turning back at the end, the roll needs no second rendering of entries 3 to 5.
    EXPECT_EQ(rendered, (std::vector{2, 1, 0}));
}

} // namespace
} // namespace ovn
