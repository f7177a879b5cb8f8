#include "game/adventure/star_map/chart.h"

#include "game/adventure/flagship/capacity.h"
#include "game/adventure/flagship/pictures.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/star_map/line_walk.h"
#include "game/battle/race_desc.h"
#include "game/planets/oval.h"
#include "game/planets/star_table.h"
#include "game/shell/kernel.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "libs/graphics/draw.h"

namespace ovn {
namespace {

constexpr int kGridSpacing = 500;
constexpr int kUniverseDiagonal = 14143;

struct Paper {
    COLOR background;
    COLOR grid;
};

constexpr Paper kHyperspacePaper = {kBlack, {0, 0, 57}};
constexpr Paper kQuasispacePaper = {{0, 66, 0}, {0, 90, 0}};
constexpr COLOR kRangeColor = {24, 24, 24};
constexpr COLOR kRouteColor = {33, 33, 255};

constexpr COLOR kNavy = {0, 0, 132};
constexpr COLOR kPlum = {115, 0, 115};
constexpr COLOR kTeal = {0, 49, 66};
constexpr COLOR kBrown = {99, 41, 0};
constexpr COLOR kViolet = {82, 0, 140};
constexpr COLOR kMaroon = {123, 0, 0};

/// Black for those that never have a sphere.
constexpr std::array<COLOR, kRaceCount> race_colors = {{
    kNavy,          // Videzi
    kBlack,         // Dared
    {0, 8, 255},    // Earthling
    kPlum,          // Zuz
    kTeal,          // Zivav
    kBlack,         // Rorezezu
    kBrown,         // Zedere
    kBrown,         // Veroz
    kTeal,          // Ravuvuzid
    kTeal,          // Razur
    kNavy,          // Daz
    kViolet,        // Rorar
    kTeal,          // Ozevari
    kMaroon,        // Zivizi
    kPlum,          // Vidizir
    kPlum,          // Vudad
    kBrown,         // Zerizuvev
    kViolet,        // Doved
    {0, 66, 0},     // Kalvex
    kMaroon,        // VavEzaZiz
    kBlack,         // Roruze
    {49, 49, 49},   // DudoVi
    {165, 57, 255}, // RorarRebel
    kBlack,         // Drone
}};

/// Lighter than its sphere, so that it can be read over the fuel range and the grid.
COLOR LabelColor(COLOR sphere)
{
    constexpr auto lighter = [](int part) {
        return static_cast<std::uint8_t>(part + (255 - part) * 2 / 5);
    };
    return {lighter(sphere.r), lighter(sphere.g), lighter(sphere.b)};
}

void DrawGrid(const MapView& view, COLOR color)
{
    constexpr int kEdge = kMaxUniverse + 1;
    const POINT corner = view.toDisplay({0, kEdge});
    for (int line = 0; line <= kEdge; line += kGridSpacing) {
        const POINT at = view.toDisplay({line, line});
        DrawFilledRectangle({at.x, corner.y, 1, kMapWindow.height << view.zoom}, color);
        DrawFilledRectangle({corner.x, at.y, kMapWindow.width << view.zoom, 1}, color);
    }
}

/// In the middle of the sphere, as far as the window allows.
TEXT SphereLabel(const RECT& sphere, const FLEET_INFO& fleet)
{
    const StringTable* strings = fleet.looks.race_strings;
    TEXT label{sphere.center() - POINT{0, 1}, strings ? strings->text(kRaceNameString) : "",
               Align::Center};
    const RECT room = kMapWindow.grownBy(-1);
    const RECT box = TextRect(label);
    label.baseline += POINT{std::clamp(box.x, room.x, room.right() - box.width),
                            std::clamp(box.y, room.y, room.bottom() - box.height)} -
                      box.corner();
    return label;
}

void DrawSpheres(const MapView& view, const FLEET_INFO* highlighted)
{
    const FontGuard font(TinyFont);
    auto raceColor = race_colors.begin();
    for (const FLEET_INFO& fleet : GlobData.race_q) {
        const COLOR color = &fleet == highlighted ? kWhite : *raceColor;
        ++raceColor;
        const RECT sphere = GetSphereRect(view, fleet);
        if (fleet.known_strength == 0 || !BoxIntersect(sphere, kMapWindow))
            continue;
        DrawOval(sphere, 0, color);
        font_DrawText(SphereLabel(sphere, fleet), LabelColor(color));
    }
}

void DrawStar(const MapView& view, POINT place, StarColor color, StarSize size)
{
    constexpr RECT kInSight = kMapWindow.grownBy(8);
    const int picture = static_cast<int>(MapPicture::FirstStar) + StarPicture(color, size);
    if (const POINT at = view.toDisplay(place); kInSight.contains(at))
        DrawStamp({at, MiscDataFrame[picture]});
}

void DrawStars(const MapView& view)
{
    if (InQuasispace()) {
        for (const STAR_DESC& star : QuasispaceStars()) {
            DrawStar(view, star.position(), StarColor::Yellow,
                     star.position() == kVideziHome ? StarSize::Large : StarSize::Dwarf);
        }
    } else {
        for (const STAR_DESC& star : HyperspaceStars())
            DrawStar(view, star.position(), star.color, star.size);
    }
    if (GS_PORTAL_OPEN)
        DrawStar(view, MonthlyPortal(), StarColor::Yellow, StarSize::Dwarf);
}

void DrawRoute(POINT from, POINT to)
{
    LineWalk walk(from, to);
    for (int dots = walk.stepsLeft() / 2; dots > 0; --dots) {
        walk.step();
        if (kMapWindow.contains(walk.position()))
            DrawPoint(walk.position(), kRouteColor);
        walk.step();
    }
}

} // namespace

void DrawStarMap(const MapView& view, const ChartStyle& style)
{
    const bool inHyperspace = !InQuasispace();
    const Paper& paper = inHyperspace ? kHyperspacePaper : kQuasispacePaper;
    const BatchGuard batch;
    DrawFilledRectangle(kMapWindow, paper.background);
    if (inHyperspace && style.flagship && FuelAboard() != 0) {
        const int range = std::min(FuelAboard(), kUniverseDiagonal);
        DrawFilledOval(view.circle(*style.flagship, 2 * range), kRangeColor);
    }
    DrawGrid(view, paper.grid);
    if (inHyperspace)
        DrawSpheres(view, style.highlighted);
    DrawStars(view);
    if (style.flagship && GlobData.autopilot != kNowhere)
        DrawRoute(view.toDisplay(*style.flagship), view.toDisplay(GlobData.autopilot));
}

void RepairMap(const MapView& view, const ChartStyle& style, const RECT& area)
{
    const std::optional<RECT> part = BoxIntersect(area, kMapWindow);
    if (!part)
        return;
    const ClipGuard clip(part->movedBy(kSpaceWindow.corner()));
    const OriginGuard origin(-part->corner());
    DrawStarMap(view, style);
}

RECT GetSphereRect(const MapView& view, const FLEET_INFO& fleet)
{
    return view.circle(fleet.known_location, fleet.known_strength * kSphereDiameterPerStrength);
}

RECT GetSphereArea(const MapView& view, const FLEET_INFO& fleet)
{
    const FontGuard font(TinyFont);
    const RECT sphere = GetSphereRect(view, fleet);
    return BoxUnion(sphere, TextRect(SphereLabel(sphere, fleet))).grownBy(1);
}

} // namespace ovn
