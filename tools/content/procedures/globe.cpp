// The planets of battle: spheres lit from the upper left. The outline is worked out in integers,
// because ships collide with it; only the colours inside it use floating point.

#include "picture/easel.h"
#include "procedures/noise.h"

#include <algorithm>

namespace ovn::content {

namespace {

/// What a surface is like at one place.
struct Ground {
    double shade = 0;  ///< From 0 to 1 along the planet's colours.
    double height = 0; ///< Its slopes catch the light.
    double glow = 0;   ///< How far it shines by itself, from 0 to 1.
};

/// The visible half of the globe is the unit circle of `x` and `y`.
using Surface = Ground (*)(int seed, double x, double y);

/// The plane is cut into cells, each round a point scattered near a corner of the unit grid.
struct Cell {
    double toCentre = 2;
    double toEdge = 2;
    double luck = 0; ///< From 0 to 1, the same all over the cell.
};

Cell CellAt(int seed, double x, double y)
{
    Cell cell;
    double toNext = cell.toCentre;
    for (const int down : {-1, 0, 1}) {
        for (const int across : {-1, 0, 1}) {
            const int column = static_cast<int>(std::floor(x)) + across;
            const int row = static_cast<int>(std::floor(y)) + down;
            const double distance = std::hypot(column + UnitHash(seed, column, row) - x,
                                               row + UnitHash(seed + 1, column, row) - y);
            toNext = std::min(toNext, std::max(distance, cell.toCentre));
            if (distance < cell.toCentre)
                cell = {.toCentre = distance, .luck = UnitHash(seed + 2, column, row)};
        }
    }
    cell.toEdge = toNext - cell.toCentre;
    return cell;
}

double Unit(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

/// Noise with about `features` of them to a radius, stretched to use all of 0 to 1.
double Terrain(int seed, double x, double y, double features)
{
    constexpr double kMiddle = 0.5;
    constexpr double kContrast = 1.9;
    return Unit(kMiddle + (Clouds(seed, x * features, y * features) - kMiddle) * kContrast);
}

/// Level seas in the lower half of the colours, and hills in the upper.
Ground Continents(int seed, double x, double y)
{
    constexpr double kSeaLevel = 0.5;
    constexpr double kCliff = 0.12;
    const double level = Terrain(seed, x, y, 3);
    return {.shade = level + (level < kSeaLevel ? -kCliff : kCliff),
            .height = std::max(level, kSeaLevel) / 6};
}

Ground Craters(int seed, double x, double y)
{
    Ground ground{.shade = 0.3 + Terrain(seed, x, y, 2.5) / 2};
    for (const double features : {2.3, 5.0}) {
        const Cell cell = CellAt(seed, x * features, y * features);
        const double out = cell.toCentre / std::lerp(0.15, 0.45, cell.luck);
        const double rim = Unit(1 - 3 * std::abs(out - 1));
        const double bowl = Unit(1 - out * out);
        ground.height += (rim / 3 - bowl) / (features * 7);
        ground.shade += rim / 10 - bowl / 5;
    }
    return ground;
}

Ground Facets(int seed, double x, double y)
{
    const Cell cell = CellAt(seed, x * 3.5, y * 3.5);
    const double glint = Unit(1 - cell.toEdge * 10);
    return {.shade = 0.2 + cell.luck * 0.6 + glint / 4, .height = cell.toEdge / 14};
}

/// Dark plates, and the brightest colours shining between them.
Ground Cracks(int seed, double x, double y)
{
    const double rough = Terrain(seed, x, y, 5);
    const Cell cell = CellAt(seed, x * 3 + rough / 2, y * 3 - rough / 2);
    const double heat = Unit(1 - cell.toEdge * 6);
    return {.shade = std::lerp(rough / 3, 1.0, heat), .height = rough / 30, .glow = heat};
}

Ground Dunes(int seed, double x, double y)
{
    const double drift = Terrain(seed, x, y, 2);
    const double crest = std::abs(std::sin(x * 6 + y * 9 + drift * 7));
    return {.shade = 0.25 + drift / 2 + crest / 6, .height = crest / 40};
}

/// Belts of cloud, which part round one great storm.
Ground Bands(int seed, double x, double y)
{
    const double stormX = x - (UnitHash(seed, 0) - 0.6) / 2;
    const double stormY = y - (UnitHash(seed, 1) - 0.5) * 0.7;
    const double storm = Unit(1 - std::hypot(stormX * 4, stormY * 7));
    const double latitude = y + x / 6 + Terrain(seed, x, y * 2, 3) / 14;
    const double belt = 0.25 + Terrain(seed + 1, 0, latitude, 7) * 0.7;
    return {.shade = std::lerp(belt, std::abs(1 - storm * 2), Unit(storm * 5))};
}

/// Every colour in turn, as paint that has been stirred once.
Ground Swirls(int seed, double x, double y)
{
    return {.shade = 0.25 + y / 2 + x / 5 + Terrain(seed, x, y, 2.5) / 2};
}

/// A dust sheet, which hangs in folds from the pole.
Ground Sheet(int seed, double x, double y)
{
    const double drop = y + 1.1;
    const double fold = std::sin(std::atan2(x, drop) * 20 + Terrain(seed, x, y, 1.5) * 4);
    return {.shade = 0.65 + fold * drop / 6, .height = fold * drop / 45, .glow = 0.35};
}

Surface SurfaceNamed(const Statement& step, std::string_view name)
{
    static constexpr std::pair<std::string_view, Surface> kSurfaces[] = {
        {"continents", Continents}, {"craters", Craters}, {"facets", Facets}, {"cracks", Cracks},
        {"dunes", Dunes},           {"bands", Bands},     {"swirls", Swirls}, {"sheet", Sheet}};
    for (const auto& [known, surface] : kSurfaces)
        if (known == name)
            return surface;
    step.fail("there is no surface '" + std::string(name) + "'");
}

struct Globe {
    Surface surface;
    std::vector<COLOR> colours;
    int seed;
    double cloudCover;
    COLOR air;

    /// `x` and `y` are on the screen, in radii from the centre.
    COLOR colourAt(double x, double y) const
    {
        constexpr COLOR kNight = Rgb(8, 10, 30);
        constexpr double kDimmest = 0.2;
        constexpr double kStep = 0.02;

        // Seen in this projection, features crowd together towards the limb.
        const double z = std::sqrt(Unit(1 - x * x - y * y));
        const double u = x / (1 + z) * 1.3;
        const double v = y / (1 + z) * 1.3;
        const Ground ground = surface(seed, u, v);
        const double slope = (surface(seed, u + kStep, v + kStep).height - ground.height) / kStep;
        const double cloud = Unit((Terrain(-seed, u, v * 2.5, 2.5) + cloudCover - 1) * 4);
        const double sun = 0.75 * z - 0.5 * (x + y);
        const double light = sun + Unit(sun + kDimmest) * slope * (1 - cloud) / 2;

        COLOR colour = Mix(Along(colours, Amount(Unit(ground.shade))), kWhite, Amount(cloud * 0.9));
        colour = Mix(colour, WithAlpha(air, kFull), Amount((1 - z) * (1 - z)) * air.a / kFull);
        colour = Mix(colour, kWhite, Amount(Unit(light - 0.9)));
        return Mix(kNight, colour, Amount(Unit(std::max(light, ground.glow) + kDimmest)));
    }
};

/// `globe RADIUS SURFACE COLOURS [seed=1] [clouds=0] [air=COLOUR]`
void PaintGlobe(Easel& easel, const Statement& step)
{
    step.allowOptions({"seed", "clouds", "air"});
    const int radius = step.integer(0);
    const Globe globe{.surface = SurfaceNamed(step, step.word(1)),
                      .colours = easel.colours(step, step.word(2)),
                      .seed = step.integer("seed", 1),
                      .cloudCover = step.number("clouds", 0),
                      .air = easel.colour(step, step.option("air").value_or("#00000000"))};
    const int diameter = 2 * radius;
    Image disc({-radius, -radius, diameter, diameter});
    disc.forEach([&](int x, int y, COLOR& pixel) {
        // The middle of the pixel, in half pixels.
        const int across = 2 * x + 1;
        const int down = 2 * y + 1;
        if (across * across + down * down <= diameter * diameter)
            pixel = globe.colourAt(double(across) / diameter, double(down) / diameter);
    });
    easel.put(disc, step);
}

const PictureStep kGlobe("globe", PaintGlobe);

} // namespace

} // namespace ovn::content
