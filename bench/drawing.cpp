// The costs of a busy battle frame, and of a near miss between two ships.

#include "libs/graphics/collision.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/draw_queue.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace ovn {
namespace {

/// A shaded disc, whose black corners are transparent.
DRAWABLE MakeDisc(int diameter)
{
    std::vector<COLOR> pixels;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            const bool inside = std::hypot(2 * x + 1 - diameter, 2 * y + 1 - diameter) < diameter;
            pixels.push_back(inside ? Rgb(250 - 2 * x, 250 - 2 * y, 90) : kBlack);
        }
    }
    DRAWABLE disc = CreateDrawable({diameter, diameter});
    WriteFramePixelColors(disc.first(), pixels, {diameter, diameter});
    SetFrameTransparentColor(disc.first(), kBlack);
    return disc;
}

/// Queued, executed and presented at 640 by 480.
void stamps_150(benchmark::State& state)
{
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ZEB_PreInit();
    ZEB_InitGraphics({});
    Init_DrawCommandQueue();

    const DRAWABLE display = CreateDisplay();
    const DRAWABLE disc = MakeDisc(32);
    const OwnedContext screen = CreateContext(display.first());
    const ContextGuard context(screen);
    for ([[maybe_unused]] auto pass : state) {
        for (int i = 0; i < 150; ++i)
            DrawStamp({{i * 97 % 289, i * 53 % 209}, disc.first()});
        ZEB_FlushGraphics();
    }

    Uninit_DrawCommandQueue();
    ZEB_UninitGraphics();
}
BENCHMARK(stamps_150);

/// A ring round a dot: the boxes lie on each other, so every pixel must be looked at.
void pixel_test(benchmark::State& state)
{
    const DRAWABLE ring = MakeDisc(48);
    const DRAWABLE dot = CreateDrawable({48, 48});
    const DRAWABLE core = MakeDisc(24);
    const OwnedContext canvas = CreateContext(ring.first());
    const ContextGuard context(canvas);
    DrawFilledStamp({{12, 12}, core.first()}, kBlack);
    SetContextFGFrame(dot.first());
    DrawStamp({{12, 12}, core.first()});

    for ([[maybe_unused]] auto pass : state) {
        INTERSECT_CONTROL first{.stamp = {{}, ring.first()}};
        INTERSECT_CONTROL second{.stamp = {{}, dot.first()}};
        if (DrawablesIntersect(first, second) != 0)
            state.SkipWithError("The pictures touch.");
    }
}
BENCHMARK(pixel_test);

} // namespace
} // namespace ovn
