// One frame of a busy battle between computers, with the game's own pictures.

#include "game/battle/checksum.h"
#include "game/battle/display_list.h"
#include "libs/graphics/backend/display.h"
#include "libs/graphics/draw_queue.h"
#include "support/battle_harness.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace ovn {
namespace {

// Times the same computer-fought battle twice: battle_step without a display, and battle_frame
// with one whose queued drawing is flushed after every step. Both build the battle from BusyBattle
// and hand it to RunFrames, which steps it, takes its checksum and calls the function given for
// the end of a frame. The number of passes is fixed, and the battle has to outlast it.
constexpr int kFrames = 5000;

// Fighters, marines, saws and fire keep the display list long.
BattleSetup BusyBattle()
{
    using enum Species;
    const std::vector fleet = {Kalvex,   Zuz,    DudoVi, Ravuvuzid, Dared,     Varozeruvi,
                               Rudorivi, Kalvex, Zuz,    DudoVi,    Ravuvuzid, Dared};
    // The second side has the same twelve ships in reverse, so Kalvex is listed first on one side
    // and Dared on the other.
    return {.fleets = {fleet, {fleet.rbegin(), fleet.rend()}},
            .control = kBestComputers,
            .art = BattleArt::Shipped};
}

void RunFrames(benchmark::State& state, BattleHarness& battle, void (*afterEach)())
{
    for ([[maybe_unused]] auto pass : state) {
        battle.step();
        // The checksum is part of the time in both benchmarks, so it cancels out when they are
        // compared.
        benchmark::DoNotOptimize(BattleChecksum());
        afterEach();
    }
    // A finished battle would have filled the remaining passes with cheaper frames, so the figure
    // is rejected.
    if (battle.isOver())
        state.SkipWithError("The battle ended too soon.");
}

void battle_step(benchmark::State& state)
{
    BattleHarness battle(BusyBattle());
    nth_frame.draw_every = 0;
    RunFrames(state, battle, [] {});
}
BENCHMARK(battle_step)->Iterations(kFrames);

void battle_frame(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ZEB_PreInit();
    ZEB_InitGraphics({});
    Init_DrawCommandQueue();
    {
        const DRAWABLE display = CreateDisplay();
        BattleHarness battle(BusyBattle());
        // Both contexts must be pointed at the display before the first step, or the battle's
        // drawing would not land on it.
        for (CONTEXT context : {CONTEXT(SpaceContext), CONTEXT(StatusContext)}) {
            const ContextGuard current(context);
            SetContextFGFrame(display.first());
        }
        RunFrames(state, battle, [] { ZEB_FlushGraphics(); });
    }
    Uninit_DrawCommandQueue();
    ZEB_UninitGraphics();
}
BENCHMARK(battle_frame)->Iterations(kFrames);

} // namespace
} // namespace ovn
