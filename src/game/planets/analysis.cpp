/*
 * Works out a world's temperature, size, spin, tectonics and climate from its seed and its star.
 * The rolls share one generator, so adding, dropping or reordering a draw shifts the rolls after
 * it and the state that is returned. Temperature comes first, because both the greenhouse effect
 * and the choice of climate depend on it.
 */
#include "game/planets/analysis.h"

#include "game/adventure/star_lookup.h"
#include "game/planets/draws.h"
#include "libs/math/square_root.h"

namespace ovn {
namespace {

constexpr int kColdBelow = -40;
constexpr int kBoiling = 100;

/// `base`, and less than `spread` on top.
struct Range {
    int base;
    int spread;

    [[nodiscard]] int roll() const { return base + Draw().low() % spread; }
};

struct Climate {
    int weather;
    int nearWeather;
    int farWeather;
    Range atmosphere;
};

constexpr std::array<Climate, 4> kClimates = {{
    {1, 2, 0, {10, 6}},
    {2, 3, 1, {75, 38}},
    {4, 5, 3, {200, 101}},
    {6, 7, 5, {2500, 1251}},
}};

void MeasureStar(WORLD_INFO& info, const STAR_DESC& star)
{
    constexpr std::array kIntensityByColor = {4, 3, 1, 0, 5, 2};
    constexpr std::array kEnergyBySize = {1, 5, 20};
    info.starSize = static_cast<int>(star.size);
    info.starIntensity = kIntensityByColor.at(static_cast<int>(star.color));
    // A star of size 1 and intensity 3 has energy 5 * (3 + 1) = 20.
    info.starEnergy = kEnergyBySize.at(info.starSize) * (info.starIntensity + 1);
}

// Temperature falls with the square root of the distance. Energy 4 at kEarthOrbit gives 8310 * 4 /
// 100 - 273 = 59, and at four times that distance 166 - 273 = -107. The distance must be above
// zero, since its root is the divisor.
int SunlightTemperature(int starEnergy, int distance)
{
    constexpr int kKelvinPerEnergy = 90 * 277 / 3;
    constexpr int kFreezing = 273;
    const int falloff = square_root(static_cast<std::uint32_t>(distance * 10000 / kEarthOrbit));
    return kKelvinPerEnergy * starEnergy / falloff - kFreezing;
}

/// Takes its draw on a cold world too.
int RollGreenhouse(AtmosphereClass atmosphere, int temperature)
{
    const int least = temperature >= kBoiling ? 200 : temperature >= kColdBelow ? 20 : 0;
    // Each step of the class doubles the warming: 20 shifted by 2 is 80, which rolls 80 to 120.
    const int warming = least << static_cast<int>(atmosphere);
    return Range{warming, warming / 2 + 1}.roll();
}

int RollDensity(int densityClass)
{
    constexpr std::array kTypical = {20, 33, 60, 100, 150, 200};
    const int typical = kTypical.at(densityClass);
    // Lands within about 5% of the typical value: 100 gives 96 to 105.
    return typical + typical / 20 - Draw().low() % (typical / 10);
}

int RollRadius(WorldSize size)
{
    constexpr std::array<Range, 3> kRadii = {{{25, 13}, {75, 38}, {300, 1200}}};
    return kRadii.at(static_cast<int>(size)).roll();
}

int RollRotation(WorldSize size)
{
    if (size == WorldSize::GasGiant)
        return Range{80, 80}.roll();
    // True for 26 of the 256 byte values. A gas giant skips this draw and takes only one.
    const bool sluggish = Draw().byte(0) % 10 == 0;
    return (sluggish ? Range{12000, 48000} : Range{150, 150}).roll();
}

int RollTilt()
{
    int tilt = 0;
    // Ten rolls of -9 to 9 add up to -90 to 90, with small tilts the likeliest.
    for (int i = 0; i < 10; ++i)
        tilt += Range{-9, 19}.roll();
    return tilt;
}

int RollTectonics(int base)
{
    // The cap at 255 keeps the result at 7 or less.
    return std::min(Range{base, 96}.roll(), 255) / 32;
}

void RollClimate(PLANETARY_ANALYSIS& analysis, const PLANET_TYPE_DATA& type)
{
    if (type.size == WorldSize::GasGiant) {
        analysis.weather = 7;
        analysis.atmosphereDensity = kGasGiantAtmosphere;
        return;
    }
    analysis.weather = 0;
    analysis.atmosphereDensity = 0;

    // Unlike the greenhouse effect, this takes a world at exactly boiling point for temperate.
    const int shift = analysis.temperature < kColdBelow ? -1 : analysis.temperature > kBoiling;
    // Cold moves the world one band thinner and heat one band thicker. Below band 0 no atmosphere
    // is left, and no draw is taken.
    const int band = static_cast<int>(type.atmosphere) + shift;
    if (type.atmosphere == AtmosphereClass::None || band < 0)
        return;

    const Climate& climate = kClimates.at(band);
    // Whole orbits, rounded down: anything short of two is near, and far starts at eleven.
    const int orbits = analysis.sunDistance / kEarthOrbit;
    analysis.weather = orbits <= 1   ? climate.nearWeather
                       : orbits > 10 ? climate.farWeather
                                     : climate.weather;
    analysis.atmosphereDensity = climate.atmosphere.roll();
}

} // namespace

std::uint32_t DoPlanetaryAnalysis(WORLD_INFO& info, const PLANET_DESC& world)
{
    if (!world.isWorld())
        return 0;

    const ScopedRandomSeed seed(world.seed);
    const PLANET_TYPE_DATA& type = world.typeData();
    MeasureStar(info, *CurStarDescPtr);
    info.typeData = &type;

    PLANETARY_ANALYSIS& analysis = info.analysis;
    // A moon takes the distance of its planet.
    analysis.sunDistance = planetOf(*pSolarSysState, world).radius;
    analysis.temperature = SunlightTemperature(info.starEnergy, analysis.sunDistance);
    if (&info == &pSolarSysState->worldInfo && type.atmosphere != AtmosphereClass::None)
        analysis.temperature += RollGreenhouse(type.atmosphere, analysis.temperature);
    analysis.density = RollDensity(type.densityClass);
    analysis.radius = RollRadius(type.size);
    analysis.rotationPeriod = RollRotation(type.size);
    analysis.gravity = analysis.density * analysis.radius / 100;
    analysis.axialTilt = RollTilt();
    analysis.tectonics = RollTectonics(type.baseTectonics);
    RollClimate(analysis, type);
    return CurrentRandomSeed();
}

} // namespace ovn
