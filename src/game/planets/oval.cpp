#include "game/planets/oval.h"

#include "game/adventure/flagship/window_frame.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/line_clip.h"

#include <limits>
#include <vector>

namespace ovn {
namespace {

constexpr RECT kWindow = MakeRect({}, kSpaceWindow.extent());

/// The directions in which the four quarters lie.
constexpr POINT kQuarters[] = {{1, -1}, {-1, -1}, {-1, 1}, {1, 1}};

/// Walks a quarter by the midpoint method, from the top round to the side. `visit` gets each
/// offset from the centre, and whether it is the widest of its row.
template <typename Visitor>
void TraceQuarter(const RECT& bounds, Visitor visit)
{
    const std::int64_t a = bounds.width / 2;
    const std::int64_t b = bounds.height / 2;
    std::int64_t aa = a * a;
    std::int64_t bb = b * b;
    while (2 * aa * b > std::numeric_limits<std::int32_t>::max()) {
        aa >>= 1;
        bb >>= 1;
    }

    POINT at = {0, bounds.height / 2};
    std::int64_t xTerm = 0;
    std::int64_t yTerm = 2 * aa * b;
    std::int64_t error = bb - (yTerm >> 1) + (aa >> 2);
    while (yTerm > xTerm) {
        visit(at, error > 0);
        if (error > 0) {
            --at.y;
            yTerm -= 2 * aa;
            error -= yTerm;
        }
        ++at.x;
        xTerm += 2 * bb;
        error += bb + xTerm;
    }

    error += (((3 * (aa - bb)) >> 1) - (yTerm + xTerm)) >> 1;
    for (std::int64_t rowTerm = 3 * aa - yTerm; at.y >= 0; --at.y, rowTerm += 2 * aa) {
        visit(at, true);
        if (error < 0) {
            ++at.x;
            xTerm += 2 * bb;
            error += xTerm;
        }
        error += rowTerm;
    }
}

bool DrawIfFlat(const RECT& bounds, COLOR color)
{
    if (bounds.width > 1 && bounds.height > 1)
        return false;
    const POINT reach = {std::max(bounds.width - 1, 0), std::max(bounds.height - 1, 0)};
    DrawLine({bounds.corner(), bounds.corner() + reach}, color);
    return true;
}

bool IsQuarterVisible(const RECT& bounds, POINT quarter)
{
    const POINT center = bounds.center();
    const POINT corner = {quarter.x > 0 ? bounds.right() - 1 : bounds.x,
                          quarter.y > 0 ? bounds.bottom() - 1 : bounds.y};
    return kWindow.contains(corner) ||
           _clip_line(kWindow, {{center.x, corner.y}, {corner.x, center.y}});
}

} // namespace

void DrawOval(const RECT& bounds, int skip, COLOR color)
{
    if (DrawIfFlat(bounds, color))
        return;
    std::vector<POINT> quarters;
    for (const POINT quarter : kQuarters) {
        if (IsQuarterVisible(bounds, quarter))
            quarters.push_back(quarter);
    }
    if (quarters.empty())
        return;

    const BatchGuard batch;
    int step = 0;
    TraceQuarter(bounds, [&](POINT at, bool) {
        if (step++ % (skip + 1) != 0)
            return;
        for (const POINT quarter : quarters)
            DrawPoint(bounds.center() + POINT{at.x * quarter.x, at.y * quarter.y}, color);
    });
}

void DrawFilledOval(const RECT& bounds, COLOR color)
{
    if (DrawIfFlat(bounds, color))
        return;
    const BatchGuard batch;
    const POINT center = bounds.center();
    TraceQuarter(bounds, [&](POINT at, bool widest) {
        if (!widest)
            return;
        for (const int y : {center.y - at.y, center.y + at.y})
            DrawFilledRectangle({center.x - at.x, y, 2 * at.x + 1, 1}, color);
    });
}

} // namespace ovn
