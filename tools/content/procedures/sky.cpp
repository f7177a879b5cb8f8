// Backdrops of deep space: star fields, nebulae and spiral galaxies.

#include "picture/easel.h"
#include "procedures/noise.h"

#include <numbers>

namespace ovn::content {

namespace {

/// A point, with four rays when it is bright.
void PaintStar(Image& sky, POINT at, COLOR colour, int brightness)
{
    constexpr int kFaintestWithRays = 215;
    constexpr int kBrightnessPerRayPixel = 14;
    // Brightness is stored as alpha, so a faint star lets more of what lies behind it through.
    sky.set(at.x, at.y, WithAlpha(colour, brightness));
    if (brightness < kFaintestWithRays)
        return;
    // A brightness of 215 gives rays of one pixel, 229 of two and 255 of three. Along the longest
    // the alpha falls from 255 at the centre to 85, 51 and 36.
    for (int step = 1; step <= 1 + (brightness - kFaintestWithRays) / kBrightnessPerRayPixel;
         ++step)
        for (const POINT ray : {POINT{step, 0}, {-step, 0}, {0, step}, {0, -step}})
            sky.set(at.x + ray.x, at.y + ray.y, WithAlpha(colour, brightness / (1 + 2 * step)));
}

/// `stars X Y WIDTH HEIGHT [count=100] [seed=1] [colours=COLOURS]`
void PaintStars(Easel& easel, const Statement& step)
{
    step.allowOptions({"count", "seed", "colours", "blend", "opacity"});
    const RECT box = RectOf(step);
    const int seed = step.integer("seed", 1);
    const std::vector<COLOR> colours =
        easel.colours(step, step.option("colours").value_or("#fff,china.4..5,brass.5"));
    Image sky(box);
    for (int star = 0; star < step.integer("count", 100); ++star) {
        // `draw` gives one star several unrelated numbers: 0 for brightness, 1 and 2 for its
        // place, 3 for its colour. As they depend on the star's own number, a larger count adds
        // stars without moving the earlier ones. `limit` must be above zero.
        const auto below = [&](int limit, int draw) { return int(Hash(seed, star, draw) % limit); };
        // Cubing makes most stars faint.
        constexpr int kFaintest = 50;
        const int rank = below(kFull + 1, 0);
        // With kFull at 255, rank 0 gives 50, rank 128 gives 75 and rank 255 gives 255. Dividing
        // in this order keeps the integers small. Ranks from 238 up, 18 in 256, are bright enough
        // for rays.
        const int brightness =
            kFaintest + rank * rank * rank / (kFull * kFull) * (kFull - kFaintest) / kFull;
        PaintStar(sky, box.corner() + POINT{below(box.width, 1), below(box.height, 2)},
                  colours[below(static_cast<int>(colours.size()), 3)], brightness);
    }
    easel.put(sky, step);
}

/// `nebula X Y WIDTH HEIGHT COLOURS [size=80] [seed=1]`: thin gas has the first colour, and is
/// clear.
void PaintNebula(Easel& easel, const Statement& step)
{
    step.allowOptions({"size", "seed", "blend", "opacity"});
    const std::vector<COLOR> colours = easel.colours(step, step.word(4));
    const double size = step.number("size", 80);
    const int seed = step.integer("seed", 1);
    Image gas(RectOf(step));
    gas.forEach([&](int x, int y, COLOR& pixel) {
        constexpr double kClearBelow = 0.42;
        constexpr double kContrast = 2.6;
        // A coarser noise shifts the place at which the density is read, which bends the clouds
        // into wisps. The negated seed keeps the two noises apart.
        const double swirl = Clouds(-seed, x / size, y / size, 3);
        const double density = Clouds(seed, x / size + swirl, y / size - swirl, 5);
        // The product is 0 at density 0.42 and reaches 1 at about 0.80. It sets both colour and
        // alpha, so gas that is thin in colour is also thin to look through.
        const int amount = Amount((density - kClearBelow) * kContrast);
        pixel = WithAlpha(Along(colours, amount), amount);
    });
    // The shape comes from floating point, so Finished refuses it in a picture that collides.
    easel.inexact = true;
    easel.put(gas, step);
}

/// How thick with stars a two-armed spiral of radius 1 is at (u, v).
double SpiralDensity(double u, double v, int seed)
{
    constexpr double kWinding = 5.6;
    const double radius = std::hypot(u, v);
    // Doubling the angle gives two arms, and closes without a seam where atan2 jumps. The
    // logarithm winds them tighter towards the centre, and 0.06 keeps it finite there. The noise
    // makes the arms waver.
    const double phase = 2 * std::atan2(v, u) + kWinding * std::log(radius + 0.06) +
                         2.2 * Clouds(seed, u * 4, v * 4);
    const double arm = std::pow(0.5 + 0.5 * std::cos(phase), 1.6);
    const double clumps = 0.35 + 1.3 * Clouds(seed + 9, u * 11, v * 11);
    // Beyond radius 1 the base would be negative, and its fractional power not a number.
    const double disc = std::pow(std::max(0.0, 1 - radius), 0.9);
    const double core = std::exp(-radius * 6.5);
    // At the centre the sum is at least 1.05; at radius 1 the disc is gone and the core adds only
    // about 0.001, so the cut in PaintGalaxy leaves no visible edge.
    return disc * (0.2 + 0.55 * arm * clumps) + core * 0.85;
}

/// `galaxy RADIUS [at=X,Y] [rotate=DEGREES] [tilt=0.4] [seed=1]`
void PaintGalaxy(Easel& easel, const Statement& step)
{
    step.allowOptions({"at", "rotate", "tilt", "seed", "blend", "opacity"});
    const int radius = step.integer(0);
    const double angle = step.number("rotate", 0) * std::numbers::pi / 180;
    const double tilt = step.number("tilt", 0.4);
    const int seed = step.integer("seed", 1);
    const std::vector<COLOR> light =
        easel.colours(step, "china.0..2,plum.3,rose.4,brass.4..5,#fff");
    Image galaxy(RECT{}.grownBy(radius));
    galaxy.forEach([&](int x, int y, COLOR& pixel) {
        // Turns the pixel back into the plane of the disc. Dividing by the tilt flattens it: with
        // radius 100, tilt 0.4 and no rotation, the pixel (0, 40) has v = 1 and is already on the
        // rim.
        const double u = (x * std::cos(angle) + y * std::sin(angle)) / radius;
        const double v = (y * std::cos(angle) - x * std::sin(angle)) / radius / tilt;
        if (std::hypot(u, v) >= 1)
            return;
        const double density = SpiralDensity(u, v, seed);
        // Alpha is full from a density of about 0.31, while the colour goes on changing up to 1.
        pixel = WithAlpha(Along(light, Amount(density)), Amount(density * 3.2));
        // Scatters single stars, more where it is dense: 30 pixels in 100 at density 1, but 7.5 at
        // 0.5.
        if (UnitHash(seed, x, y) < density * density * 0.3)
            pixel = Mix(pixel, kWhite, Amount(UnitHash(-seed, x, y) * 0.8));
    });
    // Moved only after painting, so the same seed gives the same galaxy wherever it is put.
    galaxy.move(PointOption(step, "at"));
    easel.inexact = true;
    easel.put(Trimmed(galaxy), step);
}

const PictureStep kStars("stars", PaintStars);
const PictureStep kNebula("nebula", PaintNebula);
const PictureStep kGalaxy("galaxy", PaintGalaxy);

} // namespace

} // namespace ovn::content
