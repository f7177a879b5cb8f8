#include "libs/graphics/collision.h"

#include "libs/graphics/context.h"
#include "libs/graphics/frame_set.h"

#include <cstdlib>

namespace ovn {

namespace {

/// The time units in one frame's motion.
constexpr int kWholeMotion = 256;

/// When two boxes overlap along one axis, in pixels of their relative travel.
struct AxisOverlap {
    std::int64_t entry = 0;
    std::int64_t exit = 0;
    std::int64_t travel = 0;
};

/// `offset` is how far the second box starts beyond the first, and `motion` the first one's travel
/// relative to the second. Nothing when they never meet.
std::optional<AxisOverlap> FindOverlap(int offset, int firstSize, int secondSize, int motion)
{
    const int toNearEdge = offset - firstSize + 1;
    const int toFarEdge = offset + secondSize - 1;
    const int travel = std::abs(motion);
    const auto overlap = [travel](int entry, int exitDistance) {
        return AxisOverlap{entry, std::min(travel, exitDistance) + 1, travel};
    };

    if (toNearEdge > 0)
        return motion >= toNearEdge ? std::optional(overlap(toNearEdge - 1, toFarEdge))
                                    : std::nullopt;
    if (toFarEdge < 0)
        return motion <= toFarEdge ? std::optional(overlap(-toFarEdge - 1, -toNearEdge))
                                   : std::nullopt;
    return overlap(-1, motion >= 0 ? toFarEdge : -toNearEdge);
}

/// When the boxes overlap along both axes.
AxisOverlap Combine(const AxisOverlap& x, const AxisOverlap& y)
{
    if (x.travel == 0 || y.travel == 0)
        return x.travel == 0 ? y : x;
    return {std::max(y.entry * x.travel, x.entry * y.travel),
            std::min(y.exit * x.travel, x.exit * y.travel), x.travel * y.travel};
}

struct TimeWindow {
    int first = 0;
    int last = 0;
};

/// The steps that are worth walking through.
std::optional<TimeWindow> FindWindow(const AxisOverlap& overlap, int timeLimit)
{
    const auto [entry, exit, travel] = overlap;
    if (travel == 0)
        return TimeWindow{};

    const std::int64_t first = std::max<std::int64_t>(kWholeMotion * entry / travel, 0);
    std::int64_t limit = std::min(timeLimit, kMaxCollisionTime);
    if (exit < travel && kWholeMotion * exit < limit * travel)
        limit = (kWholeMotion * exit + travel - 1) / travel;
    if (limit <= first)
        return std::nullopt;
    return TimeWindow{static_cast<int>(first), static_cast<int>(limit - 1)};
}

/// One coordinate of a line that is walked in `steps` pixel steps.
class AxisWalk {
public:
    AxisWalk(int motion, int steps)
        : sign_(motion < 0 ? -1 : 1), length_(std::abs(motion)), steps_(steps), error_(steps)
    {
    }

    /// Returns how far the coordinate moves in the next `count` steps.
    int advance(int count)
    {
        error_ -= count * length_;
        if (count == 0 || error_ > 0)
            return 0;
        const int moves = 1 + -error_ / steps_;
        error_ += moves * steps_;
        return sign_ * moves;
    }

private:
    int sign_;
    int length_;
    int steps_;
    int error_;
};

/// An object on its way through one frame.
class Mover {
public:
    explicit Mover(INTERSECT_CONTROL& control)
        : control_(control), motion_(control.end - control.stamp.origin),
          steps_(std::max(std::abs(motion_.x), std::abs(motion_.y))), x_(motion_.x, steps_),
          y_(motion_.y, steps_), origin_(control.stamp.origin), lastSafe_(origin_)
    {
    }

    [[nodiscard]] POINT motion() const { return motion_; }
    [[nodiscard]] RECT box() const { return GetFrameRect(control_.stamp.frame).movedBy(origin_); }

    [[nodiscard]] bool touches(const Mover& other) const
    {
        return ZEB_DrawImage_Intersect(*control_.stamp.frame->image, box().corner(),
                                       *other.control_.stamp.frame->image, other.box().corner());
    }

    /// Jumps to where it is at `time`, which counts from 1.
    void startAt(int time)
    {
        // Peers rely on this product being cut to 16 bits.
        const int progress = static_cast<std::uint16_t>(steps_ * (time - 1));
        progress_ = progress % kWholeMotion;
        walk(progress / kWholeMotion);
        markSafe(time);
    }

    /// Lets one time unit pass, in which it moves a pixel at most. Returns whether it did.
    bool tick()
    {
        progress_ += steps_;
        if (progress_ < kWholeMotion)
            return false;
        progress_ -= kWholeMotion;
        walk(1);
        return true;
    }

    void markSafe(int time)
    {
        control_.time = time;
        lastSafe_ = origin_;
    }

    void stopBeforeContact() { control_.end = lastSafe_; }

private:
    void walk(int count) { origin_ += {x_.advance(count), y_.advance(count)}; }

    INTERSECT_CONTROL& control_;
    POINT motion_;
    int steps_;
    AxisWalk x_;
    AxisWalk y_;
    int progress_ = 0;
    POINT origin_;
    POINT lastSafe_;
};

std::optional<TimeWindow> FindWindow(const Mover& a, const Mover& b, int timeLimit)
{
    const RECT boxA = a.box();
    const RECT boxB = b.box();
    const POINT motion = a.motion() - b.motion();
    const auto x = FindOverlap(boxB.x - boxA.x, boxA.width, boxB.width, motion.x);
    const auto y = FindOverlap(boxB.y - boxA.y, boxA.height, boxB.height, motion.y);
    return x && y ? FindWindow(Combine(*x, *y), timeLimit) : std::nullopt;
}

/// The time of the first contact, or 0.
int Walk(Mover& a, Mover& b, TimeWindow window)
{
    if (window.first > 0) {
        a.startAt(window.first);
        b.startAt(window.first);
    } else if (a.touches(b)) {
        return 1;
    }

    for (int time = std::max(window.first, 1) + 1; time <= window.last + 1; ++time) {
        const bool aMoved = a.tick();
        const bool bMoved = b.tick();
        if ((aMoved || bMoved) && a.touches(b))
            return time;
        if (aMoved)
            a.markSafe(time);
        if (bMoved)
            b.markSafe(time);
    }
    return 0;
}

bool HasImage(const INTERSECT_CONTROL& control)
{
    return control.stamp.frame && control.stamp.frame->image;
}

} // namespace

int DrawablesIntersect(INTERSECT_CONTROL& first, INTERSECT_CONTROL& second, int timeLimit)
{
    first.time = 0;
    second.time = 0;
    if (timeLimit <= 0 || !GetContext() || !HasImage(first) || !HasImage(second))
        return 0;

    Mover a(first);
    Mover b(second);
    const std::optional<TimeWindow> window = FindWindow(a, b, timeLimit);
    const int time = window ? Walk(a, b, *window) : 0;
    if (time != 0) {
        a.stopBeforeContact();
        b.stopBeforeContact();
    }
    return time;
}

} // namespace ovn
