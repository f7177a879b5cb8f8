/*
 * Draws one frame of the radar around the flagship, filling the menu box. Constructing a
 * RadarSweep clears the box and draws the grid, marks are then added at universe points, and
 * destruction finishes the picture, so the order of these calls decides what lies on top.
 */
#include "game/adventure/hyperspace/radar.h"

#include "game/adventure/flagship/pictures.h"
#include "game/adventure/universe.h"
#include "game/shell/panels.h"
#include "game/shell/status_menu.h"

namespace ovn {
namespace {

constexpr RECT kRadar = MakeRect({}, kMenuBox.extent());
constexpr POINT kShownReach = {378, 300};
constexpr int kGridSpacing = 200;

constexpr COLOR kScreenColor = {0, 115, 0};
constexpr COLOR kGridColor = {0, 132, 0};
constexpr Bevel kRim = {.topLeft = {115, 115, 115}, .bottomRight = {49, 49, 49}};
/// Where the light and the dark edges of the rim meet.
constexpr COLOR kRimCorner = {66, 66, 66};

constexpr POINT InRadarPixels(POINT universe)
{
    // Scales whole universe coordinates, not distances from the flagship, so two fixed points keep
    // the same pixel gap however the divisions round as the flagship moves.
    return {universe.x * kRadar.width / (2 * kShownReach.x),
            (kMaxUniverse - universe.y) * kRadar.height / (2 * kShownReach.y)};
}

} // namespace

RadarSweep::RadarSweep(POINT flagship) : context_(RadarContext), flagship_(flagship)
{
    SetContextBackGroundColor(kScreenColor);
    ClearDrawable();
    drawGrid();
}

// The body runs before the context and batch guards are released, so these last strokes still
// belong to the radar, and they cover marks near its edge.
RadarSweep::~RadarSweep()
{
    mark(flagship_, AmbientPicture::FlagshipMark);
    DrawVantrelBox(kRadar, kRim);
    DrawPoint({kRadar.x, kRadar.bottom() - 1}, kRimCorner);
    DrawPoint({kRadar.right() - 1, kRadar.y}, kRimCorner);
}

void RadarSweep::mark(POINT universe, AmbientPicture picture) const
{
    DrawStamp({toRadar(universe), AmbientFrame(picture)});
}

POINT RadarSweep::toRadar(POINT universe) const
{
    return InRadarPixels(universe) - InRadarPixels(flagship_) + kRadar.center();
}

/// The grid ends with the universe.
void RadarSweep::drawGrid() const
{
    // Rounds down to a grid line inside the universe: with the flagship at x 1000, the edge 622
    // gives 600, and lines follow at 800, 1000 and 1200.
    const auto firstLine = [](int edge) { return std::max(edge, 0) / kGridSpacing * kGridSpacing; };
    const POINT from = {firstLine(flagship_.x - kShownReach.x),
                        firstLine(flagship_.y - kShownReach.y)};
    const POINT to = {std::min(flagship_.x + kShownReach.x, kMaxUniverse + 1),
                      std::min(flagship_.y + kShownReach.y, kMaxUniverse + 1)};
    const auto drawBetween = [this](POINT a, POINT b) {
        DrawFilledRectangle(BoxUnion(MakeRect(toRadar(a), {1, 1}), MakeRect(toRadar(b), {1, 1})),
                            kGridColor);
    };
    for (int x = from.x; x <= to.x; x += kGridSpacing)
        drawBetween({x, from.y}, {x, to.y});
    for (int y = from.y; y <= to.y; y += kGridSpacing)
        drawBetween({from.x, y}, {to.x, y});
}

} // namespace ovn
