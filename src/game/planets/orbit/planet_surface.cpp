/*
 * Turns a world's description into its flat map, its lander map and its sphere. Heights come from
 * the terrain generator or from a supplied picture, and a palette indexed by the height's unsigned
 * byte colours them. The same heights, enlarged, give the lander map, and their local relief
 * shades the sphere. The order matters at the end, where a shield's red is laid on the flat map
 * after the sphere has taken its colours.
 */
#include "game/planets/orbit/planet_surface.h"

#include "game/shell/options.h"
#include "libs/log/log.h"
#include "libs/math/random.h"

namespace ovn {
namespace {

using Pixels = std::vector<COLOR>;

/// The tables have an entry each for cold, temperate and hot worlds.
int ClimateEntry(int temperature)
{
    // The borders belong to the colder side: exactly 100 is temperate and exactly -40 is cold.
    return temperature > 100 ? 2 : temperature > -40 ? 1 : 0;
}

/// The colour of each elevation, taken as an unsigned byte. All black without sound tables.
Palette LoadElevationColors(const PLANET_DESC& world, int temperature)
{
    const std::string key = "planet." + std::string(planet_types.at(world.baseType()));
    const StringTablePtr colors = LoadStringTableInstance(key + ".colortable");
    const StringTablePtr translate = LoadStringTableInstance(key + ".translatetable");
    if (!colors || !translate)
        return {};

    const int entry = ClimateEntry(temperature);
    const auto levels =
        ReadLevelColors(colors->entry(entry).bytes(), translate->entry(entry).bytes());
    if (!levels) {
        log_add(LogLevel::Warning, "The colour tables of %s are damaged", key.c_str());
        return {};
    }

    const PLANET_TYPE_DATA& type = world.typeData();
    // Banded worlds use the level colours directly, so elevation -1, as byte 255, takes level 255.
    if (type.terrain == Terrain::Banded)
        return *levels;
    Palette palette;
    for (int elevation = -128; elevation < 128; ++elevation) {
        // Shifts each height by the type's base and clamps it. With a base of 100, elevation -1 is
        // stored at index 255 and takes level 99; with a base of 10, elevation -50 takes level 0.
        palette[static_cast<std::uint8_t>(elevation)] =
            (*levels)[std::clamp(type.surface.baseElevation + elevation, 0, 255)];
    }
    return palette;
}

Pixels RenderTopography(const ElevationMap& map, const Palette& colors)
{
    Pixels pixels(map.cells.size());
    std::ranges::transform(map.cells, pixels.begin(), [&](std::int8_t cell) {
        return colors[static_cast<std::uint8_t>(cell)];
    });
    return pixels;
}

DRAWABLE MakePicture(const Pixels& pixels, EXTENT size)
{
    DRAWABLE picture = CreateDrawable(size);
    WriteFramePixelColors(picture.first(), pixels, size);
    return picture;
}

Pixels ReadSuppliedMap(FRAME frame)
{
    Pixels pixels(std::size_t{kMapSize.width} * kMapSize.height);
    ReadFramePixelColors(RescaleFrame(frame, kMapSize).first(), pixels, kMapSize);
    return pixels;
}

ElevationMap ReadSuppliedElevations(const DRAWABLE& supplied)
{
    constexpr int kLevelIndex = 128;
    ElevationMap map;
    std::vector<std::uint8_t> indexes(map.cells.size());
    // The second frame, if there is one, holds heights as palette indexes: 128 is elevation 0, 0
    // is -128 and 255 is 127. If it is absent or its indexes cannot be read, the map stays as
    // constructed.
    if (supplied.count() > 1 &&
        ReadFramePixelIndexes(RescaleFrame(supplied[1], kMapSize).first(), indexes, kMapSize)) {
        std::ranges::transform(indexes, map.cells.begin(), [](int index) {
            return static_cast<std::int8_t>(index - kLevelIndex);
        });
    }
    return map;
}

ShieldStyle ShieldOf(const PLANET_DESC& world)
{
    if (!world.shielded())
        return ShieldStyle::None;
    return optWhichShield == Style::ThreeDo ? ShieldStyle::Throbbing : ShieldStyle::Steady;
}

} // namespace

std::optional<Palette> ReadLevelColors(ByteSpan colorEntry, ByteSpan translateEntry)
{
    constexpr std::size_t kColorHeader = 2;
    constexpr std::size_t kTranslateHeader = 6;

    Palette levels;
    // Checked first, since the code below reads the first byte of one entry and a whole run of
    // levels from the other.
    if (colorEntry.size() < kColorHeader ||
        translateEntry.size() < kTranslateHeader + levels.size())
        return std::nullopt;
    const int colorCount = static_cast<int>(colorEntry.size() - kColorHeader) / 3;
    for (std::size_t level = 0; level < levels.size(); ++level) {
        // Makes the index relative to the table's first colour. With a first index of 16, a level
        // that names 20 uses triple 4, at byte 2 + 3 * 4 = 14. One index outside the table rejects
        // the whole entry.
        const int color = translateEntry[kTranslateHeader + level] - colorEntry[0];
        if (color < 0 || color >= colorCount)
            return std::nullopt;
        const ByteSpan triple =
            colorEntry.subspan(kColorHeader + 3 * static_cast<std::size_t>(color));
        // Halving brings 6-bit values into the 5-bit range: 63 becomes 31.
        levels[level] = Rgb15(triple[0] / 2, triple[1] / 2, triple[2] / 2);
    }
    return levels;
}

PlanetSurface GeneratePlanetSurface(const PLANET_DESC& world, const PLANETARY_ANALYSIS& analysis,
                                    POINT fromSun, const DRAWABLE& supplied)
{
    // Holds until the function returns, so steps that draw from the seeded generator must keep
    // their order, or the same seed gives another world.
    const ScopedRandomSeed seed(world.seed);
    const PLANET_TYPE_DATA& type = world.typeData();
    const bool gasGiant = analysis.atmosphereDensity == kGasGiantAtmosphere;

    const Palette colors = supplied ? Palette{} : LoadElevationColors(world, analysis.temperature);
    const ElevationMap topography =
        supplied ? ReadSuppliedElevations(supplied) : GenerateTopography(type);
    Pixels flatMap =
        supplied ? ReadSuppliedMap(supplied.first()) : RenderTopography(topography, colors);

    DRAWABLE landerMap;
    // Shielded worlds and gas giants keep an empty lander map.
    if (!world.shielded() && !gasGiant)
        landerMap = MakePicture(RenderTopography(EnlargeTopography(topography, type), colors),
                                kSurfaceSize);

    PlanetSphere sphere(flatMap,
                        type.terrain == Terrain::Banded ? ElevationMap() : LocalRelief(topography),
                        {fromSun, analysis.axialTilt, ShieldOf(world)});
    // Must follow the making of the sphere, which gets the plain colours and is told of the shield
    // separately.
    if (world.shielded()) {
        for (COLOR& pixel : flatMap)
            pixel.r = 255;
    }
    return {topography, MakePicture(flatMap, kMapSize), std::move(landerMap), std::move(sphere)};
}

} // namespace ovn
