/*
 * Draws ovals on a sheet of 100 by 100 pixels and judges them by the pixels that turn white.
 * Inked() makes the sheet the current target while its callback draws, then lists the white pixels
 * row by row. The tests hold that list against the equation of the ellipse, its area, and other
 * drawings.
 */
#include "game/planets/oval.h"

#include "libs/graphics/draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace ovn {
namespace {

/// The pixels that `draw` sets in the top left corner of the space window.
std::vector<POINT> Inked(const std::function<void()>& draw)
{
    constexpr EXTENT kSheet = {100, 100};
    const DRAWABLE sheet = CreateDrawable(kSheet);
    const OwnedContext context = CreateContext(sheet.first());
    const ContextGuard current(context);
    draw();
    std::vector<POINT> inked;
    for (int y = 0; y < kSheet.height; ++y) {
        for (int x = 0; x < kSheet.width; ++x) {
            if (GetFramePixel(sheet.first(), {x, y}) == kWhite)
                inked.push_back({x, y});
        }
    }
    return inked;
}

TEST(Oval, StaysWithinAPixelOfTheTrueCurveAtAnySize)
{
    // The second oval lies mostly off the sheet, so clipping and large numbers are tried too.
    for (const RECT bounds : {RECT{10, 20, 81, 41}, RECT{-2950, 40, 6001, 3001}}) {
        const std::vector<POINT> outline = Inked([&] { DrawOval(bounds, 0); });
        EXPECT_GE(outline.size(), 100U);
        const double a = bounds.width / 2.0 - 0.5;
        const double b = bounds.height / 2.0 - 0.5;
        for (const POINT pixel : outline) {
            const POINT at = pixel - bounds.center();
            // On the true curve this is 1. The tolerance is one pixel on the shorter half axis:
            // for a height of 41, b is 20 and 1 / b is 0.05.
            ASSERT_NEAR(std::hypot(at.x / a, at.y / b), 1, 1 / b);
        }
        const std::vector<POINT> dotted = Inked([&] { DrawOval(bounds, 1); });
        EXPECT_LE(std::abs(std::ssize(dotted) - std::ssize(outline) / 2), 4);
    }
}

TEST(Oval, IsFilledUpToItsOutlineAndIsALineWhenFlat)
{
    constexpr RECT kBounds = {10, 20, 81, 41};
    const std::vector<POINT> filled = Inked([&] { DrawFilledOval(kBounds); });
    EXPECT_NEAR(static_cast<double>(filled.size()), M_PI * 40.5 * 20.5, 30);
    // The outline drawn over the filled oval adds no pixel.
    EXPECT_EQ(Inked([&] { DrawFilledOval(kBounds), DrawOval(kBounds, 0); }), filled);
    // A flat oval is a full line even when dots are asked for.
    EXPECT_EQ(Inked([] { DrawOval({5, 5, 9, 1}, 1); }).size(), 9U);
}

} // namespace
} // namespace ovn
