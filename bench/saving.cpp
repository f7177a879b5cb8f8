// Serialising and compressing a late game: one in which every star system has been mined.

#include "game/adventure/saves/saved_games.h"
#include "game/battle/allies.h"
#include "support/unseen_adventure.h"

#include <benchmark/benchmark.h>

namespace ovn {
namespace {

void save_late_game(benchmark::State& state)
{
    StartUnseenAdventure();
    MineEverySystem();
    while (FreeEscortBays() > 0)
        CloneShipFragment(Race::Zedere, GlobData.escort_q);
    for ([[maybe_unused]] auto pass : state)
        benchmark::DoNotOptimize(SerializeGame());
}
BENCHMARK(save_late_game);

} // namespace
} // namespace ovn
