// Hyperspace flight, the whole star map and an orbited world, with the game's own pictures.

#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/game_structures.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/star_map/chart.h"
#include "game/battle/battle.h"
#include "game/battle/master_list.h"
#include "game/planets/orbit/planet_surface.h"
#include "game/state/glob_data.h"
#include "libs/graphics/backend/display.h"
#include "libs/graphics/draw_queue.h"
#include "support/battle_harness.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace ovn {
namespace {

// Four benchmarks of the adventure share InAdventure, which builds a display, a battle stage and a
// new game, runs the scene handed to it and then takes them down. Each scene holds its own timing
// loop, so building and teardown stay out of the figures. Scenes that draw flush the graphics
// queue in every pass, so that the drawing is paid for where it was asked for. hyperspace_frame
// and sphere_frame run for this fixed number of passes.
constexpr int kFrames = 3000;

/// Runs `scene` in a new game, on a display of the usual size.
void InAdventure(const std::function<void()>& scene)
{
    // SDL reads this variable when its video starts, so it must be set before the graphics are
    // initialised. The dummy driver opens no window.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ZEB_PreInit();
    ZEB_InitGraphics({});
    Init_DrawCommandQueue();
    {
        // The inner block destroys the stage, then the display, before the draw queue and the
        // graphics are shut down.
        const DRAWABLE display = CreateDisplay();
        const BattleStage stage(BattleArt::Shipped);
        ScreenFrame = display.first();
        StatusContext = CreateContext(ScreenFrame, kStatusRect);
        LoadMasterShipList();
        InitGameStructures();
        InitGameClock();
        GameActivity.set(ACT_HYPERSPACE);
        GlobData.sis.fuel = 60 * kFuelScale;
        // The autopilot gives the flagship a course without any key being pressed;
        // hyperspace_frame fails if it stays at home.
        GlobData.autopilot = kMiddleOfUniverse;
        scene();
        // Drawing still queued is flushed while the structures and ships that it may need exist.
        // The lines after it undo the set-up in reverse.
        ZEB_FlushGraphics();
        UninitGameClock();
        UninitGameStructures();
        FreeMasterShipList();
    }
    Uninit_DrawCommandQueue();
    ZEB_UninitGraphics();
}

void hyperspace_frame(benchmark::State& state)
{
    InAdventure([&] {
        SetPlayerInputAll();
        BeginBattle();
        StepBattle(SeedUniverse); // The first frame waits for its cross-fade.
        for ([[maybe_unused]] auto pass : state) {
            StepBattle(SeedUniverse);
            ZEB_FlushGraphics();
        }
        // Without this check, a ship at rest or a flight cut short by an encounter would yield a
        // flattering figure.
        if (FlagshipPosition() == kHomeStar || !GameActivity.has(ACTF_BATTLE_ON))
            state.SkipWithError("The flagship did not fly.");
        EndBattle();
    });
}
BENCHMARK(hyperspace_frame)->Iterations(kFrames);

void star_map_redraw(benchmark::State& state)
{
    InAdventure([&] {
        for (FLEET_INFO& fleet : GlobData.race_q) {
            fleet.known_location = fleet.location;
            // Unlimited strength is a marker and not a size, so it is recorded as 0.
            fleet.known_strength = fleet.strength == kUnlimitedStrength ? 0 : fleet.strength;
        }
        for ([[maybe_unused]] auto pass : state) {
            {
                // The guard's own block ends before the flush, so the context is current only
                // while the map is being queued.
                const ContextGuard context(SpaceContext);
                DrawStarMap({}, {.flagship = kHomeStar});
            }
            ZEB_FlushGraphics();
        }
    });
}
BENCHMARK(star_map_redraw);

/// A type with as many faults as any, and craters and noise too.
PlanetSurface BuildWorld()
{
    // The seed is fixed, so world_build and sphere_frame work on the same world in every run.
    return GeneratePlanetSurface({.seed = 77, .type = PlanetType("chondrite")}, {.axialTilt = 18},
                                 {300, 200});
}

void world_build(benchmark::State& state)
{
    InAdventure([&] {
        for ([[maybe_unused]] auto pass : state) {
            benchmark::DoNotOptimize(BuildWorld());
            ZEB_FlushGraphics();
        }
    });
}
BENCHMARK(world_build)->Iterations(50);

void sphere_frame(benchmark::State& state)
{
    InAdventure([&] {
        // Built once, before the loop, so that only the rotation is timed.
        PlanetSurface world = BuildWorld();
        for ([[maybe_unused]] auto pass : state)
            world.sphere.prepareNextRotationFrame();
    });
}
BENCHMARK(sphere_frame)->Iterations(kFrames);

} // namespace
} // namespace ovn
