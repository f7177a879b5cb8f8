/*
 * Prints the figures of the current world over the planet window, in one of two layouts chosen by
 * an option. FormatFigures turns the raw analysis into text scaled to the Earth's values, and both
 * layouts take their numbers from it, adding temperature, tilt and hazards themselves. The PC
 * layout writes a label before each value; the 3DO one writes bare values beside a legend picture.
 * The formatting works in whole numbers, with hundredths as its common unit.
 */
#include "game/planets/orbit/coarse_scan.h"

#include "game/adventure/flagship/window_frame.h"
#include "game/planets/orbit/orbit_view.h"
#include "game/planets/solar_system.h"
#include "game/planets/system_art.h"
#include "game/shell/game_text.h"
#include "game/shell/options.h"
#include "libs/graphics/draw.h"

namespace ovn {
namespace {

// A deep blue and violet, lightened in their own hues just enough to read on the black of space.
constexpr COLOR kLabelColor = kBlueOnBlack;
constexpr COLOR kValueColor = {170, 44, 255};

/// Two decimals below ten, and one from there on.
std::string FormatHundredths(int value)
{
    // 456 becomes "4.5" plus "6", so "4.56", while 1234 becomes "12.3". Further digits are cut
    // off, not rounded.
    if (value >= 1000)
        return FormatTenths(value / 10);
    return FormatTenths(value / 10) + std::to_string(value % 10);
}

std::string Text(GameText text)
{
    return std::string(GameString(text));
}

std::string Degrees(int value)
{
    return std::to_string(value) + "°";
}

bool IsGasGiant(const PLANETARY_ANALYSIS& analysis)
{
    // Gas giants are known by a special density value, so their density must not be printed as a
    // figure.
    return analysis.atmosphereDensity == kGasGiantAtmosphere;
}

// Hazards are printed as a force from 1 to 8, or 0 where there can be none.

int StormForce(const PLANETARY_ANALYSIS& analysis)
{
    // Without air there is no weather. Otherwise the stored level counts from 0, so level 0 prints
    // as force 1.
    return analysis.atmosphereDensity == 0 ? 0 : analysis.weather + 1;
}

int QuakeForce(const PLANETARY_ANALYSIS& analysis)
{
    // A gas giant has no ground to shake, so its stored tectonics are ignored.
    return IsGasGiant(analysis) ? 0 : analysis.tectonics + 1;
}

void DrawTitle(COLOR color)
{
    // The title may be a view of this string, when the world has no name of its own, so it must
    // live until the text is drawn.
    const std::string kind = GetPlanetTitle(*pSolarSysState->currentWorld);
    const std::string_view title = GetNamedPlanetaryBody().value_or(kind);
    const FontGuard font(MicroFont);
    font_DrawText({{kPlanetWindow.width / 2, 13}, title, Align::Center}, color);
}

struct LabelledValue {
    GameText label;
    std::string value;
};

// The value starts where its label ends, measured in the current font, so the caller must set the
// font first. Rows are 14 apart: 40, 54, 68 and so on.
void DrawLabelledColumn(int x, std::initializer_list<LabelledValue> rows)
{
    int y = 40;
    for (const auto& [label, value] : rows) {
        font_DrawText({{x, y}, GameString(label)}, kLabelColor);
        font_DrawText({{x + TextWidth(GameString(label)), y}, value}, kValueColor);
        y += 14;
    }
}

void PrintCoarseScanPC(const PLANETARY_ANALYSIS& analysis)
{
    using enum GameText;
    const WorldFigures figures = FormatFigures(analysis);
    // Force 0 is put in words, and any other as the class and its number.
    const auto hazard = [](int force) {
        return force == 0 ? Text(HazardNone) : Text(HazardClass) + " " + std::to_string(force);
    };
    // The special cases come before the figure: a gas giant's density is a marker, and a density
    // of 0 reads as a vacuum rather than "0.00".
    const std::string air = IsGasGiant(analysis) ? Text(AirGasGiant)
                            : analysis.atmosphereDensity == 0
                                ? Text(AirVacuum)
                                : figures.atmosphere + Text(UnitPressure);
    DrawTitle(kLabelColor);
    const FontGuard font(TinyFont);
    DrawLabelledColumn(5, {{WorldOrbit, figures.distance + Text(UnitDistance)},
                           {WorldAir, air},
                           {WorldTemperature, Degrees(analysis.temperature) + " c"},
                           {WorldWeather, hazard(StormForce(analysis))},
                           {WorldTectonics, hazard(QuakeForce(analysis))}});
    DrawLabelledColumn(kPlanetWindow.width - 75,
                       {{WorldMass, figures.mass + Text(UnitEarths)},
                        {WorldRadius, figures.radius + Text(UnitEarths)},
                        {WorldGravity, figures.gravity + Text(UnitGravity)},
                        {WorldDay, figures.day + Text(UnitDays)},
                        {WorldTilt, Degrees(std::abs(analysis.axialTilt))}});
}

// The values carry no labels, so their order and the spacing of 19 have to agree with the legend
// drawn beside them.
void DrawBareColumn(int x, Align align, std::initializer_list<std::string> values)
{
    int y = 25;
    for (const std::string& value : values) {
        font_DrawText({{x, y}, value, align}, kValueColor);
        y += 19;
    }
}

// Unlike the PC layout, this one has no words for special cases: a gas giant's air is an infinity
// sign, a vacuum prints as 0.00, and a missing hazard as <0>. The Earth sign serves as the unit
// for all the relative figures.
void PrintCoarseScan3DO(const PLANETARY_ANALYSIS& analysis)
{
    constexpr int kMargin = 43;
    const std::string earths = "♁";
    const WorldFigures figures = FormatFigures(analysis);
    const auto hazard = [](int force) { return '<' + std::to_string(force) + '>'; };

    DrawTitle(kValueColor);
    DrawStamp({{16, 0}, SpaceJunkFrame[SystemPicture::ScanLegend]});
    const FontGuard font(MicroFont);
    DrawBareColumn(kMargin, Align::Left,
                   {figures.distance + earths,
                    IsGasGiant(analysis) ? "∞" : figures.atmosphere + earths,
                    Degrees(analysis.temperature), hazard(StormForce(analysis)),
                    hazard(QuakeForce(analysis))});
    DrawBareColumn(kPlanetWindow.width - kMargin, Align::Right,
                   {figures.mass + earths, figures.radius + earths, figures.gravity + earths,
                    Degrees(std::abs(analysis.axialTilt)), figures.day + earths});
}

} // namespace

std::string FormatTenths(int tenths)
{
    // Meant for values of 0 and up, since a negative remainder would put its sign after the point.
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

WorldFigures FormatFigures(const PLANETARY_ANALYSIS& analysis)
{
    // The cube of the radius times the density can outgrow 32 bits, so the sum is done in 64.
    const std::int64_t radius = analysis.radius;
    // Density and radius are both 100 for the Earth: 100 * (1000000 / 100) is 1000000, and
    // dividing by 10000 gives 100, printed as "1.00". The 5000 added first rounds to the nearest
    // hundredth.
    const auto mass =
        static_cast<int>((analysis.density * (radius * radius * radius / 100) + 5000) / 10000);
    // Each figure is brought to hundredths first. Half an orbit is added to round the distance, a
    // density of 50 counts as one atmosphere, and a rotation period of 240 as one day. Mass and
    // gravity are held at 1 or more, so that a tiny world shows 0.01 and not zero.
    return {
        .distance = FormatHundredths((analysis.sunDistance * 100 + kEarthOrbit / 2) / kEarthOrbit),
        .atmosphere = FormatHundredths(analysis.atmosphereDensity * 2),
        .mass = FormatHundredths(std::max(mass, 1)),
        .radius = FormatHundredths(analysis.radius),
        .gravity = FormatHundredths(std::max(analysis.gravity, 1)),
        .day = FormatHundredths(analysis.rotationPeriod * 100 / 240),
    };
}

std::string GetPlanetTitle(const PLANET_DESC& world)
{
    // The gas giants come last among the types and share one title. A lower type is an offset from
    // the first type name, so the texts must stay in the order of the types.
    if (world.baseType() >= kFirstGasGiant)
        return Text(GameText::GasGiant);
    return std::string(GameString(GameText::TypeOolite, world.baseType())) + " " +
           Text(GameText::WordWorld);
}

void PrintCoarseScan()
{
    const ContextGuard context(PlanetContext());
    const BatchGuard batch;
    // Both layouts take the same analysis, so the option needs to be read just once, and either is
    // drawn as one batch in the planet window.
    const auto print = optWhichCoarseScan == Style::Pc ? PrintCoarseScanPC : PrintCoarseScan3DO;
    print(pSolarSysState->worldInfo.analysis);
}

} // namespace ovn
