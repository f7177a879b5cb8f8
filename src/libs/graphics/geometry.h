// Points, sizes and rectangles in pixels, with x to the right and y downward.

#pragma once

#include <algorithm>
#include <optional>

namespace ovn {

struct POINT {
    int x = 0;
    int y = 0;

    constexpr POINT operator+(POINT other) const { return {x + other.x, y + other.y}; }
    constexpr POINT operator-(POINT other) const { return {x - other.x, y - other.y}; }
    constexpr POINT operator-() const { return {-x, -y}; }
    constexpr POINT operator*(int factor) const { return {x * factor, y * factor}; }
    constexpr POINT operator/(int divisor) const { return {x / divisor, y / divisor}; }
    constexpr POINT& operator+=(POINT other) { return *this = *this + other; }
    constexpr POINT& operator-=(POINT other) { return *this = *this - other; }
    constexpr bool operator==(const POINT&) const = default;
};

struct EXTENT {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const EXTENT&) const = default;
};

/// Covers the pixels from (x, y) up to, but not including, (right(), bottom()).
struct RECT {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr POINT corner() const { return {x, y}; }
    [[nodiscard]] constexpr EXTENT extent() const { return {width, height}; }
    [[nodiscard]] constexpr POINT center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr int right() const { return x + width; }
    [[nodiscard]] constexpr int bottom() const { return y + height; }
    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }

    [[nodiscard]] constexpr bool contains(POINT point) const
    {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    [[nodiscard]] constexpr RECT movedBy(POINT offset) const
    {
        return {x + offset.x, y + offset.y, width, height};
    }

    /// Larger by `margin` on every side; smaller for a negative one.
    [[nodiscard]] constexpr RECT grownBy(int margin) const
    {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    constexpr bool operator==(const RECT&) const = default;
};

/// Includes both of its ends.
struct LINE {
    POINT first;
    POINT second;

    constexpr bool operator==(const LINE&) const = default;
};

/// The logical screen, whatever the size of the window.
inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 240;
inline constexpr RECT kScreenRect{0, 0, kScreenWidth, kScreenHeight};

constexpr RECT MakeRect(POINT corner, EXTENT extent)
{
    return {corner.x, corner.y, extent.width, extent.height};
}

/// The pixels that both rectangles cover, if there are any.
constexpr std::optional<RECT> BoxIntersect(const RECT& a, const RECT& b)
{
    const int x = std::max(a.x, b.x);
    const int y = std::max(a.y, b.y);
    const RECT common{x, y, std::min(a.right(), b.right()) - x,
                      std::min(a.bottom(), b.bottom()) - y};
    return common.empty() ? std::nullopt : std::optional(common);
}

/// The smallest rectangle that holds both.
constexpr RECT BoxUnion(const RECT& a, const RECT& b)
{
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

} // namespace ovn
