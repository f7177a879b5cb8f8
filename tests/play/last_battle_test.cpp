// The last battle, flown by the keys against the Va-Zuder from the moment the flagship is picked.

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/universe.h"
#include "game/battle/allies.h"
#include "game/planets/generate/story_places.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "support/pilot/battle_moves.h"
#include "support/pilot/system_moves.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace ovn {
namespace {

struct LastBattleSlow : testing::TestWithParam<int> {
    Pilot pilot;

    void SetUp() override { StartNewGame(pilot); }

    /// The flagship as the refit leaves it, with the bomb in the first ten module slots and
    /// `modules` in the last six, fully manned.
    static void refit(const std::array<Module, 6>& modules)
    {
        constexpr std::array kBomb = {
            MOD_BOMB_PART_5, MOD_BOMB_PART_6, MOD_BOMB_PART_4, MOD_BOMB_PART_2, MOD_BOMB_PART_1,
            MOD_BOMB_PART_2, MOD_BOMB_PART_4, MOD_BOMB_PART_5, MOD_BOMB_PART_6, MOD_BOMB_PART_3};
        SIS_STATE& sis = GlobData.sis;
        sis.drive_slots.fill(MOD_THRUSTER);
        sis.jet_slots.fill(MOD_JETS);
        std::ranges::copy(kBomb, sis.module_slots.begin());
        std::ranges::copy(modules, sis.module_slots.begin() + kBomb.size());
        sis.crew = static_cast<std::uint16_t>(GetCrewPodCapacity());
        Story.bombStage.set(RefitStage::Complete);
        Story.pollyAboard.set();
        Story.guardsDismissed.set();
        Story.starbaseAllied.set();
    }

    /// Past the beaten guards to the choice before the last battle, and on to the flagship's pick.
    /// The battle's dice are seeded by the clock, so another `delay` makes another battle.
    void goIn(Pilot::Duration delay)
    {
        Story.battleFollows.set();
        JumpTo(pilot, StarOf(SpecialSystem::VaZuder), kVaZuderPlace);
        ASSERT_FALSE(GlobData.npc_ship_q.empty());
        ReinitQueue(GlobData.npc_ship_q);
        pilot.wait(delay);
        Story.battleFollows.clear();
        pilot.tap(kDown);
        pilot.press(kSelect);
        ASSERT_TRUE(pilot.waitUntil([] { return GameActivity.is(ACT_FINAL_BATTLE); }));
        pilot.release(kSelect);
        GoIntoTheLastBattle(pilot);
    }
};

// The outfit that the adventure's refit buys, three crew quarters, two chargers and a gun at the
// bow, and every free bay filled with Dared ships. The escorts go in first and bring the shield
// down; the flagship, which alone opens the gate, comes last.
TEST_P(LastBattleSlow, IsWonByTheKeysWithAFullFleet)
{
    refit({MOD_CREW_QUARTERS, MOD_CREW_QUARTERS, MOD_CREW_QUARTERS, MOD_CHARGER, MOD_CHARGER,
           MOD_WEAPON_2});
    AddEscorts(Race::Dared, FreeEscortBays());
    ASSERT_NO_FATAL_FAILURE(goIn(GetParam() * 170ms));
    const LastBattleOutcome outcome = TakeApartTheVaZuder(pilot);
    std::printf("Generators left: %d, after %lld s of game time.\n", outcome.generatorsLeft,
                static_cast<long long>(outcome.took / 1s));
    EXPECT_TRUE(outcome.won);
    EXPECT_TRUE(pilot.waitUntil([] { return GameActivity.is(ACT_VICTORY); }, 2min));
}

INSTANTIATE_TEST_SUITE_P(Seeds, LastBattleSlow, testing::Range(0, 4));

} // namespace
} // namespace ovn
