// The computer against itself, with the shipped pictures.

#include "game/battle/checksum.h"
#include "game/shell/options.h"
#include "support/battle_harness.h"

#include <gtest/gtest.h>

#include <fstream>

namespace ovn {
namespace {

constexpr int kFrameLimit = 5 * 60 * kBattleFramesPerSecond;

BattleSetup Duel(int first, int second)
{
    return {.fleets = {{{static_cast<Species>(first)}, {static_cast<Species>(second)}}},
            .control = kBestComputers,
            .seed = static_cast<std::uint32_t>(100 * first + second),
            .art = BattleArt::Shipped};
}

/// A battle that has not ended must at least not have frozen.
bool BothStillAct(BattleHarness& battle)
{
    std::array<bool, kSideCount> acted{};
    return battle.runUntil(
               [&] {
                   for (int side = 0; side < kSideCount; ++side)
                       acted[side] |= battle.ship(side).holds(kAllControls);
                   return acted[0] && acted[1];
               },
               30 * kBattleFramesPerSecond) ||
           battle.isOver();
}

class Design : public testing::TestWithParam<int> {};

// It takes side 0 against all 25, so that the designs together fight every pairing. When both ships
// die it counts both ways: one design's best weapon is to blow itself up.
TEST_P(Design, KillsSomeAndFallsToSome)
{
    int kills = 0;
    int deaths = 0;
    for (int opponent = 1; opponent <= kMeleeSpeciesCount; ++opponent) {
        BattleHarness battle(Duel(GetParam(), opponent));
        if (!battle.runUntil([&] { return battle.isOver(); }, kFrameLimit)) {
            EXPECT_TRUE(BothStillAct(battle)) << opponent;
            continue;
        }
        deaths += battle_counter[0] == 0;
        kills += battle_counter[1] == 0;
    }
    EXPECT_GT(kills, 0);
    EXPECT_GT(deaths, 0);
}

INSTANTIATE_TEST_SUITE_P(TournamentSlow, Design, testing::Range(1, kMeleeSpeciesCount + 1));

/// One line a frame, of battles in which every design takes part.
std::string Checksums(const std::function<void()>& prepare)
{
    std::string lines;
    for (int design = 1; design <= kMeleeSpeciesCount; ++design) {
        BattleSetup setup = Duel(design, (design * 2) % kMeleeSpeciesCount + 1);
        setup.prepare = prepare;
        BattleHarness battle(setup);
        for (int frame = 0; frame < 1000 && !battle.isOver(); ++frame) {
            battle.step();
            lines += std::to_string(BattleChecksum()) + "\n";
        }
    }
    return lines;
}

// `./check compilers` compares the files that different builds leave.
TEST(Determinism, DisplayOptionsDoNotChangeABattle)
{
    const std::string plain = Checksums([] { optMeleeScale = MeleeScale::Step; });
    EXPECT_TRUE(plain == Checksums([] { opt_reticles = 0; }));
    std::ofstream(OVN_BUILD_DIR "/battle-checksums.txt") << plain;
}

} // namespace
} // namespace ovn
