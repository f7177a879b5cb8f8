// The computer's forecast of whether two things will meet: first as boxes, and only where those do,
// pixel by pixel.

#include "game/battle/tactics.h"

namespace ovn {
namespace {

/// A target that cannot be seen is aimed at this much more loosely.
constexpr int kBlindMargin = 160;

/// How far one box travels toward another along an axis, and between which distances they overlap.
struct Approach {
    std::int64_t entry = 0;
    std::int64_t exit = 0;
    std::int64_t travel = 0;
};

/// The boxes overlap when the first has moved by anything from `low` to `high`.
std::optional<Approach> ApproachAlong(int low, int high, int travel)
{
    if (travel < 0)
        return ApproachAlong(-high, -low, -travel);
    if (high < 0 || travel < low)
        return std::nullopt;
    return Approach{std::max(low, 0), std::min(high, travel), travel};
}

struct FrameWindow {
    int first = 0;
    int last = 0;
};

/// When box `a` overlaps box `b`, if it moves by `travel` over `frames`.
std::optional<FrameWindow> OverlapWindow(const RECT& a, const RECT& b, POINT travel, int frames)
{
    const auto x = ApproachAlong(b.x - a.right() + 1, b.right() - 1 - a.x, travel.x);
    const auto y = ApproachAlong(b.y - a.bottom() + 1, b.bottom() - 1 - a.y, travel.y);
    if (!x || !y)
        return std::nullopt;
    if (travel == POINT{})
        return FrameWindow{};

    Approach both = travel.x == 0 ? *y : *x;
    if (travel.x != 0 && travel.y != 0) {
        both = {std::max(x->entry * y->travel, y->entry * x->travel),
                std::min(x->exit * y->travel, y->exit * x->travel), x->travel * y->travel};
    }
    const auto first = static_cast<int>(both.entry * frames / both.travel);
    const int last = std::min(static_cast<int>(both.exit * frames / both.travel), frames - 1);
    return first <= last ? std::optional(FrameWindow{first, last}) : std::nullopt;
}

RECT WorldBox(const ELEMENT& element)
{
    const RECT picture = GetFrameRect(element.intersect.stamp.frame);
    return MakeRect(element.current.location + PixelsToWorld(picture.corner()),
                    {picture.width * kWorldUnitsPerPixel, picture.height * kWorldUnitsPerPixel});
}

POINT TravelOver(const ELEMENT& element, int frames)
{
    return VelocityToWorld(GetCurrentVelocityComponents(element.velocity) * frames);
}

/// An element's course, played ahead of time.
struct Ghost {
    explicit Ghost(const ELEMENT& element)
        : velocity(element.velocity), location(element.current.location), sweep(element.intersect)
    {
    }

    void advance(int frames)
    {
        sweep.stamp.origin = WorldToPixels(location);
        location += GetNextVelocityComponents(velocity, frames);
        sweep.end = WorldToPixels(location);
    }

    VELOCITY_DESC velocity;
    POINT location;
    INTERSECT_CONTROL sweep;
};

int FirstTouch(const ELEMENT& a, const ELEMENT& b, FrameWindow window)
{
    Ghost first(a);
    Ghost second(b);
    first.advance(window.first);
    second.advance(window.first);
    int frame = window.first;
    do {
        ++frame;
        first.advance(1);
        second.advance(1);
        const int time = DrawablesIntersect(first.sweep, second.sweep);
        const bool bornTouching = frame == 1 && time == 1 && (a.flags | b.flags).has(ELEM_ENTERING);
        if (time != 0 && !bornTouching)
            return frame;
    } while (frame < window.last);
    return 0;
}

} // namespace

int PlotIntercept(const ELEMENT& a, const ELEMENT& b, int maxTurns, int margin)
{
    for (const ELEMENT* element : {&a, &b}) {
        if (element->has(ELEM_TIMED))
            maxTurns = std::min<int>(maxTurns, element->life_span);
    }
    const bool exact = margin == 0;
    const std::optional<FrameWindow> window =
        OverlapWindow(exact ? WorldBox(a) : MakeRect(a.current.location, {1, 1}),
                      exact ? WorldBox(b) : MakeRect(b.current.location, {}).grownBy(margin),
                      TravelOver(a, maxTurns) - TravelOver(b, maxTurns), maxTurns);
    if (!window)
        return 0;
    return exact ? FirstTouch(a, b, *window) : window->first + 1;
}

bool ship_weapons(const ELEMENT& ship, const ELEMENT& target, int margin)
{
    const auto initWeapon = DescOf(ship).hooks.init_weapon;
    if (!initWeapon)
        return false;
    if (target.isHidden())
        margin += kBlindMargin;

    ELEMENT gunner = ship;
    gunner.next.location = ship.current.location + DisplacementAfter(ship.velocity, 1);
    gunner.current.location = gunner.next.location;

    bool hits = false;
    for (ELEMENT* shot : initWeapon(gunner)) {
        if (shot && !hits) {
            if (shot->has(ELEM_ENTERING))
                SetUpElement(*shot);
            hits = PlotIntercept(*shot, target, shot->life_span, margin) != 0;
        }
        FreeElement(shot);
    }
    return hits;
}

} // namespace ovn
