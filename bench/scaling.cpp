// The costs of zooming a sprite and of doubling the screen.

#include "libs/graphics/backend/canvas_drawing.h"
#include "libs/graphics/backend/canvas_loading.h"
#include "libs/graphics/backend/canvas_rescale.h"
#include "libs/graphics/scalers/scalers.h"
#include "libs/log/log.h"
#include "support/mounted_directory.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace ovn {
namespace {

/// A lit, banded globe with a dark outline: shading, edges and transparency, as a ship has them.
OwnedCanvas MakeGlobe(int diameter)
{
    std::vector<COLOR> pixels;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // Measures from the centre of the pixel, on a scale from -1 to 1. With a diameter of
            // 80, x = 0 gives -0.99375 and x = 79 gives 0.99375, so the globe is symmetrical.
            const double across = 2.0 * (x + 0.5) / diameter - 1;
            const double down = 2.0 * (y + 0.5) / diameter - 1;
            const double radius = std::hypot(across, down);
            // Inside the outline, across + down stays within about 1.33 either way, so the light
            // runs from 56 to 243 and always fits a colour byte.
            const int light = radius > 0.94 ? 20 : static_cast<int>(150 - 70 * (across + down));
            // Bands are 14 pixels wide along a row, and each row down shifts them three pixels to
            // the left, which gives slanting edges.
            const bool isBand = (x + 3 * y) / 14 % 2 == 0;
            const COLOR color = isBand ? Rgb(light, light / 2, 30) : Rgb(40, light / 2, light);
            // The corners lie outside the unit circle and become transparent, whatever colour was
            // worked out for them.
            pixels.push_back(radius > 1 ? kTransparent : color);
        }
    }
    OwnedCanvas globe = ZEB_DrawCanvas_New_TrueColor({diameter, diameter}, true);
    ZEB_DrawCanvas_SetPixelColors(globe.get(), pixels, {diameter, diameter});
    return globe;
}

/// The main menu is shaded all over, which leaves the scalers few flat areas to skip.
OwnedCanvas LoadMainMenu()
{
    const MountedDirectory directory;
    // The target is a plain file name, so cp succeeds only if the pattern matches exactly one
    // package.
    directory.run("cp '" OVN_BUILD_DIR "'/content/packages/*.ovn content.zip");
    directory.mountArchive("content.zip");
    const OwnedCanvas picture =
        ZEB_DrawCanvas_LoadFromFile(directory.root(), "graphics/newgame-0.png");
    if (!picture)
        log_fatal("%s", ZEB_DrawCanvas_GetError());
    OwnedCanvas screen = ZEB_DrawCanvas_New_TrueColor(kScreenRect.extent(), false);
    // The copy has exactly the extent of kScreenRect, which scaler later passes as the area to be
    // scaled.
    ZEB_DrawCanvas_CopyRect(picture.get(), kScreenRect, screen.get(), {});
    return screen;
}

void rescale_trilinear(benchmark::State& state)
{
    // Three quarters of full size lies between the picture, 80 pixels wide, and the mipmap at half
    // that, so both levels contribute to the result.
    constexpr int kBetweenLevels = 3 * kUnitScale / 4;
    const OwnedCanvas picture = MakeGlobe(80);
    const OwnedCanvas mipmap = MakeGlobe(40);
    const OwnedCanvas target = ZEB_DrawCanvas_New_ScaleTarget(
        picture.get(), nullptr, ScaleMode::Trilinear, ScaleMode::Trilinear);
    for ([[maybe_unused]] auto pass : state) {
        // Each hot spot is the centre of its own globe, 40 of 80 and 20 of 40, so the two levels
        // line up.
        ZEB_DrawCanvas_Rescale_Trilinear({picture.get(), {40, 40}}, {mipmap.get(), {20, 20}},
                                         target.get(), kBetweenLevels);
    }
}
BENCHMARK(rescale_trilinear);

void scaler(benchmark::State& state, Scaler kind)
{
    const OwnedCanvas scene = LoadMainMenu();
    // Twice the size each way means that four pixels are written for each one read.
    const OwnedCanvas window =
        ZEB_DrawCanvas_New_TrueColor({2 * kScreenWidth, 2 * kScreenHeight}, false);
    // The scaler is chosen and prepared once, outside the loop, so only the scaling itself is
    // timed.
    const Scale_Func scale = Scale_PrepPlatform(kind, ZEB_DrawCanvas_GetScreenFormat());
    for ([[maybe_unused]] auto pass : state)
        scale(scene.get(), window.get(), kScreenRect);
}
// Each capture registers a separate benchmark, named like scaler/nearest, which loads the menu
// again for itself.
BENCHMARK_CAPTURE(scaler, nearest, Scaler::Nearest);
BENCHMARK_CAPTURE(scaler, bilinear, Scaler::Bilinear);
BENCHMARK_CAPTURE(scaler, triscan, Scaler::TriScan);
BENCHMARK_CAPTURE(scaler, biadapt, Scaler::BiAdapt);
BENCHMARK_CAPTURE(scaler, hq, Scaler::Hq);
BENCHMARK_CAPTURE(scaler, biadv, Scaler::BiAdaptAdv);

} // namespace
} // namespace ovn
