/*
 * Steps scripted battles frame by frame and checks energy and crew after a shot, a point-defence
 * burst and a fight steered by the computer.
 */
#include "game/battle/ship.h"
#include "support/battle_harness.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

// Controls stay held until the next press, so they are released after one frame to keep a second
// shot from following.
void FireOnce(BattleHarness& battle, int side)
{
    battle.press(side, kInputWeapon);
    battle.step();
    battle.press(side, {});
}

TEST(Earthling, ANukeTurnsAfterItsTarget)
{
    BattleHarness battle;
    battle.faceOff(2000);
    battle.place(0, battle.element(0).current.location, 0);
    FireOnce(battle, 0);
    EXPECT_EQ(battle.energy(0), 9);
    battle.step(60);
    EXPECT_EQ(battle.crew(1), 14);
}

TEST(Earthling, ThePointDefenceCostsNothingUntilItHasATarget)
{
    BattleHarness battle;
    battle.faceOff(2000);
    battle.press(1, kInputSpecial);
    FireOnce(battle, 0);
    battle.step(10);
    EXPECT_EQ(battle.energy(1), 18);
    // Waits for the first drop in energy, which must be a single payment of 4, from 18 to 14.
    ASSERT_TRUE(battle.runUntil([&] { return battle.energy(1) != 18; }, 30));
    EXPECT_EQ(battle.energy(1), 14);
    battle.press(1, {});
    battle.step(60);
    EXPECT_EQ(battle.crew(1), 18);
}

TEST(Earthling, TheComputerKillsATargetThatSitsStill)
{
    BattleHarness battle({.control = {ComputerPlayer(RATING_BEST), kHumanPlayer}});
    battle.faceOff(3000);
    EXPECT_TRUE(battle.runUntil([&] { return battle.isOver(); }, 2000));
    EXPECT_EQ(battle_counter[0], 1);
}

} // namespace
} // namespace ovn
