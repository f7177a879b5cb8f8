/*
 * Checks the packed bits that hold the story's progress, from their compile-time layout to the
 * named fields used by the game. Raw reads and writes fix the position of each bit within
 * GlobData.GameState, and the Story fields work on that same array. SetUp therefore clears it
 * before each test.
 */
#include "game/state/story.h"

#include "game/state/glob_data.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace ovn {
namespace {

class StoryTest : public testing::Test {
protected:
    void SetUp() override { GlobData.GameState = {}; }
};

template <int First, int Last>
constexpr bool FitsAfterBitNine()
{
    StoryLayout layout;
    layout.bit(9);
    layout.bits(First, Last);
    return true;
}

// A layout error makes the call no constant expression, which turns the concept false instead of
// stopping the build. That lets the refusals be asserted below.
template <int First, int Last>
concept Compiles = requires { typename std::bool_constant<FitsAfterBitNine<First, Last>()>; };

static_assert(Compiles<10, 12>);
static_assert(!Compiles<9, 12>);
static_assert(!Compiles<kStoryBitCount - 1, kStoryBitCount>);

TEST_F(StoryTest, BitsLieInSavedGameOrder)
{
    // The lowest bit of the value goes to the lowest position. Bits 6, 8 and 9 are set, giving
    // 0x40 in byte 0 and 3 in byte 1.
    setGameState(6, 9, 0b1101);
    EXPECT_EQ(GlobData.GameState[0], 0b0100'0000);
    EXPECT_EQ(GlobData.GameState[1], 0b0000'0011);

    // Starts at bit 3 of byte 2 and so spans five bytes: the low five bits of the value give 0x08
    // there, and its top three give 0x04 in byte 6.
    setGameState32(19, 0x8765'4321);
    EXPECT_EQ(GlobData.GameState[2], 0x08);
    EXPECT_EQ(GlobData.GameState[6], 0x04);
    EXPECT_EQ(getGameState(19, 26), 0x21U);
    EXPECT_EQ(getGameState32(19), 0x8765'4321U);
}

TEST_F(StoryTest, AWriteNeverReachesTheNeighbours)
{
    Story.kalvexGreetings.set(0xFF);
    EXPECT_EQ(Story.kalvexGreetings.get(), 7);
    EXPECT_FALSE(Story.spindleAboard);
    EXPECT_FALSE(Story.playerCompelled);

    // With every bit set, the three-bit field wraps from 7 to 0, and a carry or a mask that is too
    // wide would show in its neighbours.
    GlobData.GameState.fill(0xFF);
    Story.kalvexGreetings.add(1);
    EXPECT_EQ(Story.kalvexGreetings.get(), 0);
    EXPECT_TRUE(Story.spindleAboard);
    EXPECT_TRUE(Story.playerCompelled);
}

TEST_F(StoryTest, ACounterStopsAtItsLastStep)
{
    // Returns the value from before the step, so the last step repeats from then on.
    for (const int expected : {0, 1, 2, 2})
        EXPECT_EQ(Story.kalvexGreetings.advance(2), expected);

    // A count already beyond the limit is brought down to it.
    Story.kalvexGreetings.set(4);
    EXPECT_EQ(Story.kalvexGreetings.advance(1), 1);
    EXPECT_EQ(Story.kalvexGreetings.get(), 1);
}

TEST_F(StoryTest, KnowledgeIsGainedOnceAndNeverLowered)
{
    EXPECT_TRUE(Story.ozevariMet.firstTime());
    EXPECT_FALSE(Story.ozevariMet.firstTime());

    Story.cadenceStage.raiseTo(CadenceStage::CauseKnown);
    Story.cadenceStage.raiseTo(CadenceStage::BurstWorldSeen);
    EXPECT_TRUE(Story.cadenceStage == CadenceStage::CauseKnown);
}

TEST_F(StoryTest, ASplitNumberKeepsBothBytes)
{
    Story.crewSold.set(0x1234);
    EXPECT_EQ(Story.crewSoldLow.get(), 0x34);
    EXPECT_EQ(Story.crewSold.get(), 0x1234);
    EXPECT_EQ(Story.crewHired.get(), 0);
}

} // namespace
} // namespace ovn
