/*
 * Compares collision detection and line clipping with slow, direct versions of the same rules. For
 * collisions, one helper lists an object's origin at each time unit and another looks for a pixel
 * solid in both frames, so the first contact can be found by trying the times in order. Thousands
 * of motions from a fixed seed are checked this way, followed by a table of edge cases. Line
 * clipping is compared with stepping through the whole line and keeping the pixels inside the
 * window.
 */
#include "libs/graphics/collision.h"

#include "drawing_fixture.h"
#include "libs/graphics/line_clip.h"

#include <random>

namespace ovn {
namespace {

/// An object's origin after each time unit, found the slow way.
std::vector<POINT> Walk(const INTERSECT_CONTROL& object)
{
    const POINT motion = object.end - object.stamp.origin;
    // The longer axis sets the number of pixel steps. For a motion of (10, 4) there are 10: x
    // moves at every one, y at steps 3, 5, 8 and 10, whenever its counter is used up.
    const int steps = std::max(std::abs(motion.x), std::abs(motion.y));
    const auto stepAxis = [steps](int& at, int& counter, int distance) {
        counter -= std::abs(distance);
        if (counter <= 0) {
            at += distance < 0 ? -1 : 1;
            counter += steps;
        }
    };
    std::vector<POINT> path{object.stamp.origin};
    POINT counters{steps, steps};
    for (int progress = 0; path.size() < kMaxCollisionTime;) {
        POINT at = path.back();
        // Each time unit adds the step count, and a pixel step is due per 256 collected, but at
        // most one per unit. An object at rest collects nothing, so it never reaches stepAxis,
        // where its zero counters would move it.
        if ((progress += steps) >= 256) {
            progress -= 256;
            stepAxis(at.x, counters.x, motion.x);
            stepAxis(at.y, counters.y, motion.y);
        }
        path.push_back(at);
    }
    return path;
}

bool Touch(const STAMP& a, const STAMP& b)
{
    // Adding the hot spot turns a position relative to the origin into a pixel of the frame.
    const auto solid = [](const STAMP& stamp, POINT point) {
        return GetFramePixel(stamp.frame, point - stamp.origin + GetFrameHot(stamp.frame)).a != 0;
    };
    // Only the overlap of the two boxes is searched. Without one the empty rectangle makes both
    // loops end at once.
    const RECT box = BoxIntersect(GetFrameRect(a.frame).movedBy(a.origin),
                                  GetFrameRect(b.frame).movedBy(b.origin))
                         .value_or(RECT{});
    for (int y = box.y; y < box.bottom(); ++y) {
        for (int x = box.x; x < box.right(); ++x) {
            if (solid(a, {x, y}) && solid(b, {x, y}))
                return true;
        }
    }
    return false;
}

class Collision : public testing::Test {
protected:
    const OwnedContext context_ = CreateContext();
    // Declared after the context it makes current, so that it is also destroyed first.
    const ContextGuard current_{context_};
    const DRAWABLE dot_ = PictureOf({"W"});
    // The hot spots centre the shapes on their origins: the wall covers rows -7 to 7 and the ring
    // reaches 2 pixels each way around an empty middle.
    const DRAWABLE wall_ = PictureOf(Rows(15, "W"), {0, 7});
    const DRAWABLE ring_ = PictureOf({" WWW ", "W   W", "W   W", "W   W", " WWW "}, {2, 2});
};

TEST_F(Collision, AgreesWithASlowWalkOverManyMotions)
{
    const std::array shapes{dot_.first(), wall_.first(), ring_.first()};
    std::minstd_rand random(7);
    const auto within = [&](unsigned reach) {
        const auto coordinate = [&] { return int(random() % (2 * reach + 1)) - int(reach); };
        // Braces evaluate their elements from left to right, which keeps the sequence of random
        // numbers, and with it the counts at the end, the same with every compiler.
        return POINT{coordinate(), coordinate()};
    };
    int contacts = 0;
    int grazes = 0;
    for (int trial = 0; trial < 6000; ++trial) {
        SCOPED_TRACE(trial);
        INTERSECT_CONTROL a{.end = within(14), .stamp = {within(14), shapes[random() % 3]}};
        INTERSECT_CONTROL b{.end = within(14), .stamp = {within(14), shapes[random() % 3]}};
        const bool bMoves = trial % 2 == 0;
        if (!bMoves)
            b.end = b.stamp.origin;
        // The paths have to be taken first, since DrawablesIntersect overwrites `end` on a
        // contact.
        const std::vector<POINT> pathA = Walk(a);
        const std::vector<POINT> pathB = Walk(b);
        const auto touchAt = [&](std::size_t t) {
            return Touch({pathA[t], a.stamp.frame}, {pathB[t], b.stamp.frame});
        };
        std::size_t first = 0;
        while (first < pathA.size() && !touchAt(first))
            ++first;

        const int time = DrawablesIntersect(a, b);
        if (time != 0) {
            // The result is one more than the time of contact, leaving 0 free for none. On a
            // contact `end` becomes the position one unit earlier, or the start if contact comes
            // at time 0 or 1.
            const auto elapsed = static_cast<std::size_t>(time - 1);
            ASSERT_TRUE(touchAt(elapsed));
            ASSERT_EQ(a.end, pathA[std::max<std::size_t>(elapsed, 1) - 1]);
            ASSERT_EQ(b.end, pathB[std::max<std::size_t>(elapsed, 1) - 1]);
        }
        // The window of time is worked out for smooth motion, so it can miss a graze that only the
        // rounding of the pixel steps brings about.
        if (first == pathA.size())
            ASSERT_EQ(time, 0);
        else
            ++(time == static_cast<int>(first) + 1 ? contacts : grazes);
    }
    // Network peers must miss the very same ones.
    EXPECT_EQ(contacts, 1427);
    // Together with the 1427 exact contacts this makes 1485 trials in which the walk finds a
    // touch; in the others the result had to be 0.
    EXPECT_EQ(grazes, 58);
}

TEST_F(Collision, SpecialCases)
{
    struct Case {
        const char* what;
        FRAME mover;
        LINE path;
        FRAME obstacle;
        int limit;
        int time;
        POINT end;
    };
    // A motion of 256 pixels moves one per unit. From -100 the dot meets the wall at time 100, so
    // the result is 101 and the end is (-1, 0). A limit of 99 stops before that and leaves the end
    // alone. A limit of 1 tests only the start, and 0 tests nothing.
    const Case cases[] = {
        {"within a hollow", dot_[0], {{-1, 0}, {1, 1}}, ring_[0], 257, 0, {1, 1}},
        {"through a thin wall", dot_[0], {{-100, 0}, {156, 0}}, wall_[0], 257, 101, {-1, 0}},
        {"the same, stopped early", dot_[0], {{-100, 0}, {156, 0}}, wall_[0], 99, 0, {156, 0}},
        {"one frame on both sides", ring_[0], {{1, 0}, {1, 0}}, ring_[0], 257, 1, {1, 0}},
        {"touching at the start", dot_[0], {{0, 0}, {9, 0}}, wall_[0], 1, 1, {0, 0}},
        {"the start alone", dot_[0], {{-1, 0}, {255, 0}}, wall_[0], 1, 0, {255, 0}},
        {"no time at all", dot_[0], {{0, 0}, {0, 0}}, wall_[0], 0, 0, {0, 0}},
        {"a pixel a unit at most", dot_[0], {{-2, 0}, {998, 0}}, wall_[0], 257, 0, {998, 0}},
    };
    for (const Case& test : cases) {
        INTERSECT_CONTROL mover{.end = test.path.second, .stamp = {test.path.first, test.mover}};
        INTERSECT_CONTROL obstacle{.stamp = {{}, test.obstacle}};
        EXPECT_EQ(DrawablesIntersect(mover, obstacle, test.limit), test.time) << test.what;
        EXPECT_EQ(mover.end, test.end) << test.what;
    }

    // Without a current context there is no collision, even for an object that overlaps itself at
    // the start.
    const ContextGuard none(nullptr);
    INTERSECT_CONTROL same{.stamp = {{}, dot_.first()}};
    EXPECT_EQ(DrawablesIntersect(same, same), 0);
}

TEST(LineClipping, KeepsExactlyThePixelsOfTheLineThatAreInTheWindow)
{
    constexpr RECT kWindow{-2, -1, 5, 4};
    std::minstd_rand random(3);
    const auto coordinate = [&] { return static_cast<int>(random() % 17) - 8; };
    for (int trial = 0; trial < 3000; ++trial) {
        const LINE line{{coordinate(), coordinate()}, {coordinate(), coordinate()}};
        // Starting from the left end, or the upper one of a vertical line, makes rounding and
        // result independent of the direction in which the line was given. minmax returns
        // references, which is fine because `line` outlives them.
        const auto [from, to] = std::minmax(line.first, line.second, [](POINT a, POINT b) {
            return std::pair(a.x, a.y) < std::pair(b.x, b.y);
        });
        const POINT delta = to - from;
        // The minimum of 1 keeps a line of a single point from dividing by zero below.
        const int steps = std::max({delta.x, std::abs(delta.y), 1});
        std::optional<LINE> expected;
        for (int step = 0; step <= steps; ++step) {
            // Rounds to the nearest pixel with halves away from the start: for a length of 2 over
            // 4 steps, step 1 gives (4 + 4) / 8 = 1.
            const auto part = [&](int length) {
                return (length < 0 ? -1 : 1) *
                       ((2 * step * std::abs(length) + steps) / (2 * steps));
            };
            // The first pixel inside is kept and the last is replaced each time; a line that
            // misses the window leaves the value empty, as the clipper has to.
            if (const POINT pixel = from + POINT{part(delta.x), part(delta.y)};
                kWindow.contains(pixel))
                expected = LINE{expected ? expected->first : pixel, pixel};
        }
        ASSERT_EQ(_clip_line(kWindow, line), expected) << trial;
    }
}

} // namespace
} // namespace ovn
