/*
 * Paints the star map in layers, each over the one before: paper, fuel range, grid, spheres with
 * their labels, stars, and the route to the autopilot's goal. DrawStarMap() draws all of it
 * through a MapView, which turns universe points into window pixels; the range and the spheres are
 * left out in quasispace. RepairMap() runs the same drawing behind a narrower clip, so a repaired
 * part matches the full picture. GetSphereArea() measures what one sphere covers, using the same
 * label placement as the drawing, so that callers know which part to repair.
 */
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

/// A sphere's outline, and its label: the outline's colour raised by 24 in each part, lightened
/// further where that alone would not read over the fuel range.
struct SphereInk {
    COLOR line;
    COLOR label;
};

constexpr SphereInk kNoSphere = {kBlack, kBlack};
constexpr SphereInk kNavy = {{0, 0, 132}, {121, 121, 198}};
constexpr SphereInk kPlum = {{115, 0, 115}, {177, 100, 177}};
constexpr SphereInk kTeal = {{0, 49, 66}, {101, 134, 145}};
constexpr SphereInk kBrown = {{99, 41, 0}, {161, 120, 91}};
constexpr SphereInk kViolet = {{82, 0, 140}, {159, 106, 196}};
constexpr SphereInk kMaroon = {{123, 0, 0}, {185, 106, 106}};
constexpr SphereInk kHighlight = {kWhite, kWhite};

// The entries must keep the order of GlobData.race_q, because DrawSpheres() steps through both
// together. The queue may hold no more than kRaceCount fleets, or the step would run past the
// table.
constexpr std::array<SphereInk, kRaceCount> race_colors = {{
    kNavy,                            // Videzi
    kNoSphere,                        // Dared
    {{0, 8, 255}, {106, 111, 255}},   // Earthling
    kPlum,                            // Zuz
    kTeal,                            // Zivav
    kNoSphere,                        // Rorezezu
    kBrown,                           // Zedere
    kBrown,                           // Veroz
    kTeal,                            // Ravuvuzid
    kTeal,                            // Razur
    kNavy,                            // Daz
    kViolet,                          // Rorar
    kTeal,                            // Ozevari
    kMaroon,                          // Zivizi
    kPlum,                            // Vidizir
    kPlum,                            // Vudad
    kBrown,                           // Zerizuvev
    kViolet,                          // Doved
    {{0, 66, 0}, {94, 140, 94}},      // Kalvex
    kMaroon,                          // VavEzaZiz
    kNoSphere,                        // Roruze
    {{49, 49, 49}, {129, 129, 129}},  // DudoVi
    {{165, 57, 255}, {189, 81, 255}}, // RorarRebel
    kNoSphere,                        // Drone
}};

void DrawGrid(const MapView& view, COLOR color)
{
    constexpr int kEdge = kMaxUniverse + 1;
    // Universe y grows upwards and display y downwards, so this is the top left corner of the
    // grid.
    const POINT corner = view.toDisplay({0, kEdge});
    for (int line = 0; line <= kEdge; line += kGridSpacing) {
        const POINT at = view.toDisplay({line, line});
        DrawFilledRectangle({at.x, corner.y, 1, kMapWindow.height << view.zoom}, color);
        DrawFilledRectangle({corner.x, at.y, kMapWindow.width << view.zoom, 1}, color);
    }
}

TEXT LabelIn(const RECT& sphere, const FLEET_INFO& fleet)
{
    const StringTable* strings = fleet.looks.race_strings;
    return {sphere.center() - POINT{0, 1}, strings ? strings->text(kRaceNameString) : "",
            Align::Center};
}

/// How far a label's box must move to lie a pixel inside the window.
POINT IntoTheWindow(const RECT& box)
{
    // The room is the window less a pixel on each side: a box at x = -5 is moved by 6, to 1. The
    // box must fit into the room, as std::clamp() needs a low bound no greater than the high one.
    const RECT room = kMapWindow.grownBy(-1);
    return POINT{std::clamp(box.x, room.x, room.right() - box.width),
                 std::clamp(box.y, room.y, room.bottom() - box.height)} -
           box.corner();
}

/// Where a sphere's label is drawn: in its middle, shifted as far as the sphere reaches out of the
/// window, and a pixel more. A name wider than a sphere near an edge would still be cut there, so
/// what is left outside is then moved in too.
TEXT SphereLabel(const RECT& sphere, const FLEET_INFO& fleet)
{
    // A sphere that starts at -10 gives a shift of 11, and one that ends at 244 in a window of 240
    // gives -5. The start is tested first, so a sphere reaching out on both sides is shifted for
    // its start alone.
    const auto inside = [](int start, int end, int size) {
        if (start < 1)
            return 1 - start;
        return end >= size ? size - end - 1 : 0;
    };
    TEXT label = LabelIn(sphere, fleet);
    label.baseline += POINT{inside(sphere.x, sphere.right(), kMapWindow.width),
                            inside(sphere.y, sphere.bottom(), kMapWindow.height)};
    // Measured after the first shift, and in the current font, so the caller must have set
    // TinyFont.
    label.baseline += IntoTheWindow(TextRect(label));
    return label;
}

/// The room of a sphere's label, kept a pixel inside the window.
RECT LabelRoom(const RECT& sphere, const FLEET_INFO& fleet)
{
    const RECT box = TextRect(LabelIn(sphere, fleet));
    return MakeRect(box.corner() + IntoTheWindow(box), box.extent());
}

void DrawSpheres(const MapView& view, const FLEET_INFO* highlighted)
{
    const FontGuard font(TinyFont);
    auto raceInk = race_colors.begin();
    for (const FLEET_INFO& fleet : GlobData.race_q) {
        const SphereInk& ink = &fleet == highlighted ? kHighlight : *raceInk;
        // Must come before the `continue` below, or a race left out would pass its colours on to
        // the next.
        ++raceInk;
        const RECT sphere = GetSphereRect(view, fleet);
        // circle() gives at least one pixel, so without the test for zero an unknown sphere would
        // still show as a dot.
        if (fleet.known_strength == 0 || !BoxIntersect(sphere, kMapWindow))
            continue;
        DrawOval(sphere, 0, ink.line);
        font_DrawText(SphereLabel(sphere, fleet), ink.label);
    }
}

void DrawStar(const MapView& view, POINT place, StarColor color, StarSize size)
{
    // Tests the star's middle; the margin of 8 lets a star just outside the window still show the
    // part that reaches in.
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
    // Each round takes two steps and draws after the first, which leaves a gap between dots. A way
    // of 7 steps gives 3 dots, at steps 1, 3 and 5; the two end points themselves are not drawn.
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
    // Without fuel the oval is skipped, as circle() would still return a pixel. The cap keeps the
    // diameter to 28286, which even at zoom 4 is only 452576 when InPixels() multiplies it by the
    // window's size.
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
    // The clip is in screen coordinates and the map in window ones. For a part at {40, 20} the
    // origin becomes {-40, -20}, so that map pixel {40, 20} lands on the clip's corner and
    // everything keeps its place.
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
    // Labels are measured in the current font, so this must be the one that DrawSpheres() uses.
    const FontGuard font(TinyFont);
    const RECT sphere = GetSphereRect(view, fleet);
    // The label is drawn where the sphere's reach moves it, which can lie outside its room.
    const RECT labels = BoxUnion(LabelRoom(sphere, fleet), TextRect(SphereLabel(sphere, fleet)));
    return BoxUnion(sphere, labels).grownBy(1);
}

} // namespace ovn
