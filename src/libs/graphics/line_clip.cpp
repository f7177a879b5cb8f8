#include "libs/graphics/line_clip.h"

#include <cstdint>
#include <utility>

namespace ovn {

namespace {

POINT Transposed(POINT point)
{
    return {point.y, point.x};
}

/// Clips the line from (0, 0) to `end`, where 0 <= end.y <= end.x, to the window whose corner
/// pixels are `low` and `high`. Their bounding boxes are known to meet.
std::optional<LINE> ClipShallow(POINT end, POINT low, POINT high)
{
    const std::int64_t run = end.x;
    const std::int64_t rise = end.y;
    const auto pixelAt = [&](int x) {
        return POINT{x, run == 0 ? 0 : static_cast<int>((2 * rise * x + run) / (2 * run))};
    };
    const auto firstColumnOfRow = [&](int y) {
        return static_cast<int>((2 * rise + 2 * run * y - run - 1) / (2 * rise));
    };

    const int left = std::max({0, low.x, low.y > 0 ? firstColumnOfRow(low.y) : 0});
    const int right =
        std::min({end.x, high.x, high.y < end.y ? firstColumnOfRow(high.y + 1) - 1 : end.x});
    if (left > right)
        return std::nullopt;
    return LINE{pixelAt(left), pixelAt(right)};
}

/// The same for any line that runs to the right and downward.
std::optional<LINE> ClipFalling(POINT end, POINT low, POINT high)
{
    if (end.y < end.x)
        return ClipShallow(end, low, high);
    const auto part = ClipShallow(Transposed(end), Transposed(low), Transposed(high));
    if (!part)
        return std::nullopt;
    return LINE{Transposed(part->first), Transposed(part->second)};
}

} // namespace

std::optional<LINE> _clip_line(const RECT& window, LINE line)
{
    if (std::pair(line.second.x, line.second.y) < std::pair(line.first.x, line.first.y))
        std::swap(line.first, line.second);
    if (!BoxIntersect(window,
                      BoxUnion(MakeRect(line.first, {1, 1}), MakeRect(line.second, {1, 1}))))
        return std::nullopt;

    // A rising line is clipped as its mirror image.
    const int flip = line.second.y < line.first.y ? -1 : 1;
    const auto mirrored = [flip](POINT point) { return POINT{point.x, flip * point.y}; };
    POINT low = mirrored(window.corner() - line.first);
    POINT high = mirrored(POINT{window.right() - 1, window.bottom() - 1} - line.first);
    if (high.y < low.y)
        std::swap(low.y, high.y);

    const auto part = ClipFalling(mirrored(line.second - line.first), low, high);
    if (!part)
        return std::nullopt;
    return LINE{line.first + mirrored(part->first), line.first + mirrored(part->second)};
}

} // namespace ovn
