/*
 * Pins the random sequence to exact values, and the integer square root to both sides of each
 * perfect square.
 */
#include "libs/math/random.h"
#include "libs/math/square_root.h"

#include <gtest/gtest.h>

#include <array>

namespace ovn {
namespace {

TEST(Random, PartsFromTheTextbookSequenceAtTheFifteenthValue)
{
    RandomContext context;
    std::array<std::uint32_t, 15> values{};
    for (std::uint32_t& value : values)
        value = RandomContext_Random(context);
    EXPECT_EQ(values[0], 207482415u);
    EXPECT_EQ(values[5], 109854999u);
    EXPECT_EQ(values[14], 2112876144u);
}

TEST(Random, ZeroAndNegativeSeedsAreAdjusted)
{
    ZEB_SeedRandom(0);
    // The return value is the seed set before: 0 had become 1. Likewise -5, which is 4294967291
    // unsigned, became 4294967291 - 2147483647 = 2147483644.
    EXPECT_EQ(ZEB_SeedRandom(static_cast<std::uint32_t>(-5)), 1u);
    EXPECT_EQ(ZEB_SeedRandom(static_cast<std::uint32_t>(-1)), 2147483644u);
    EXPECT_EQ(ZEB_Random(), 16807u);
}

TEST(SquareRoot, StepsUpAtEveryPerfectSquare)
{
    // The largest square, 65535 * 65535, still fits 32 bits.
    for (std::uint32_t root = 1; root <= UINT16_MAX; ++root) {
        ASSERT_EQ(square_root(root * root), root);
        ASSERT_EQ(square_root(root * root - 1), root - 1);
    }
    EXPECT_EQ(square_root(UINT32_MAX), UINT16_MAX);
}

} // namespace
} // namespace ovn
