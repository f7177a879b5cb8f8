/*
 * Draws through the graphics calls and compares the result with rows of letters read back from a
 * dummy screen. Draws to the screen are queued and reach it when FlushGraphics runs on the test's
 * own thread, so a test queues its draws, flushes and then reads. The current context, the graphic
 * scale and the colour map slots are shared state that the draws depend on. The tests of colour
 * maps and frames at the end work on data alone and open no screen.
 */
#include "drawing_fixture.h"

namespace ovn {
namespace {

using Drawing = DrawingTest;

TEST_F(Drawing, ShapesAreMeasuredFromTheClipAndTheOrigin)
{
    const DRAWABLE arrow = PictureOf({"G ", "GG"}, {1, 1});
    const PRIMITIVE list[] = {
        {.type = PrimitiveType::Rectangle, .color = kRed, .origin = {-1, 0}, .extent = {3, 3}},
        {.type = PrimitiveType::Stamp, .origin = {3, 1}, .frame = arrow.first()},
        {.type = PrimitiveType::FilledStamp, .color = kRed, .origin = {5, 1}, .frame = arrow[0]},
        {.type = PrimitiveType::None, .color = kWhite, .origin = {0, 1}},
        {.type = PrimitiveType::Line, .color = kWhite, .origin = {3, 2}, .end = {30, 2}},
    };
    // Clip corner and origin add up: the point (x, y) of a primitive lands at (101 + 1 + x, 50 +
    // y). The rectangle from x = -1 thus starts at 101, the left edge of the clip, and the line
    // towards x = 30 is cut off after 107.
    SetContextClipRect(RECT{101, 50, 7, 3});
    SetContextOrigin({1, 0});
    SetContextBackGroundColor(kBlue);
    DrawBatch(list, ClearFirst::Yes);
    // One column on either side and one row below the clip are read too, so that a clear or a line
    // running over the edge would show.
    EXPECT_EQ(flushed({100, 50, 9, 4}), (Rows{".RRRGBRB.", ".RBRGGRR.", ".RRRBWWW.", "........."}));

    // The area to copy is measured from the clip corner without the origin: x = 2 means 103, which
    // gives "RGG". With the origin added it would start at 104 and give "GGR".
    const DRAWABLE copy = CopyContextRect(RECT{2, 1, 3, 1});
    SetContextClipRect(kScreenRect);
    SetContextOrigin({});
    DrawStamp({{}, copy.first()});
    EXPECT_EQ(flushed({0, 0, 4, 1}), Rows{"RGG."});
}

TEST_F(Drawing, OnlyAFrameMadeToTakeTheScreenReceivesACopyOfIt)
{
    const RECT area{0, 0, 2, 1};
    DrawFilledRectangle(area, kRed);
    const DRAWABLE pixmap = LoadDisplayPixmap(area);
    // A copy of a frame that can take the screen can take it as well, which is why one message,
    // not two, is expected below.
    const DRAWABLE copied = CopyFrameRect(pixmap.first(), area);
    const DRAWABLE plain = CreateDrawable(area.extent());

    testing::internal::CaptureStderr();
    LoadDisplayPixmap(area, copied.first());
    LoadDisplayPixmap(area, plain.first());
    // The refusal is reported by the call itself, before the queue is flushed. The pixels of the
    // accepted frames can be relied on only after the flush.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Unimplemented function activated: LoadDisplayPixmap()\n");
    FlushGraphics();
    EXPECT_EQ(GetFramePixel(pixmap.first(), {1, 0}), kRed);
    EXPECT_EQ(GetFramePixel(copied.first(), {1, 0}), kRed);
    EXPECT_NE(GetFramePixel(plain.first(), {1, 0}), kRed);
}

TEST_F(Drawing, TheScaleAppliesToTheSizesOfRectanglesButNotToPointsOrLines)
{
    const ScaleGuard half(kUnitScale / 2);
    DrawFilledRectangle({1, 0, 6, 3}, kRed);
    DrawPoint({5, 1}, kGreen);
    DrawLine({{0, 2}, {4, 2}}, kBlue);
    // The rectangle keeps its corner at (1, 0) while its width of 6 becomes 3. Its height of 3
    // becomes 1.5 and still fills the second row. The line includes both its ends, so 0 to 4 makes
    // five pixels.
    EXPECT_EQ(flushed({0, 0, 6, 3}), (Rows{".RRR..", ".RRR.G", "BBBBB."}));
}

TEST_F(Drawing, NothingIsDrawnWithoutAContextATargetOrAPicture)
{
    DRAWABLE canvas = CreateDrawable({2, 1});
    const OwnedContext offScreen = CreateContext(canvas.first());
    {
        const ContextGuard context(offScreen);
        DrawPoint({1, 0}, kRed);
        // No flush comes before this: drawing to an off-screen frame takes effect immediately.
        EXPECT_EQ(GetFramePixel(canvas.first(), {1, 0}), kRed) << "at once";
    }
    // The context does not keep its frame alive. From here on it has no target, and drawing in it
    // must do nothing, just as with no context at all.
    canvas.reset();
    for (const CONTEXT useless : {CONTEXT{offScreen}, CONTEXT{}}) {
        const ContextGuard context(useless);
        EXPECT_EQ(GetContextFGFrame(), nullptr);
        DrawPoint({1, 0}, kRed);
    }
    DrawStamp({});
    DrawFilledStamp({{}, CreateDrawable({0, 0}).first()});
    EXPECT_EQ(flushed({0, 0, 2, 1}), Rows{".."});
}

TEST_F(Drawing, ScaledPicturesFollowAChangeOfColourMapInEveryMode)
{
    const DRAWABLE large = PalettedSquare(16, kWhite, 3);
    const DRAWABLE mipmap = PalettedSquare(8, kWhite, 3);
    SetFrameMipmap(large.first(), mipmap.first());
    for (const ScaleMode mode : {ScaleMode::Nearest, ScaleMode::Bilinear, ScaleMode::Trilinear}) {
        const ScaleModeGuard scaleMode(mode);
        for (const auto& [color, letter] : {std::pair{kRed, "R"}, {kBlue, "B"}}) {
            SetColorMap(MapsOf(3, 3, color));
            // The full-size draw comes first in each round, so the scaled draw must notice the new
            // map even when another draw has already used it.
            DrawStamp({{100, 0}, large.first()});
            const ScaleGuard scale(160);
            DrawStamp({{}, large.first()});
            EXPECT_EQ(flushed({4, 4, 1, 1}), Rows{letter}) << static_cast<int>(mode);
            // At scale 160, where 256 is full size, the 16 pixels shrink to 10. Column 12
            // therefore stays black unless the scale is ignored.
            EXPECT_EQ(drawn({12, 4, 1, 1}), Rows{"."});
        }
    }
}

TEST_F(Drawing, SilhouettesLeaveNoTraceInLaterDraws)
{
    const DRAWABLE square = PalettedSquare(8, kGreen);
    // Sets the scale as a side effect while the argument is being built. Four scales are set
    // before the one flush, so each queued draw has to carry the scale that held when it was
    // called.
    const auto at = [&](int scale, int y) {
        SetGraphicScale(scale);
        return STAMP{{0, y}, square.first()};
    };
    DrawFilledStamp(at(64, 0), kRed);
    DrawStamp(at(128, 10));
    DrawFilledStamp(at(128, 20), kRed);
    // Scale 0 draws at full size, hence five green pixels where scale 128 gives four.
    DrawStamp(at(0, 30));
    FlushGraphics();
    for (const auto& [y, row] :
         {std::pair{0, "RR..."}, {10, "GGGG."}, {20, "RRRR."}, {30, "GGGGG"}})
        EXPECT_EQ(drawn({0, y, 5, 1}), Rows{row});
}

TEST(ColorMaps, DamagedBlocksAreRefusedWhole)
{
    // Entry 9 can stand for the whole map because MapsOf gives every entry the same colour.
    const auto installed = [](int slot) { return ZEB_GetColorMap(slot)->palette[9]; };
    ASSERT_TRUE(SetColorMap(MapsOf(248, 255, kRed))) << "the slots that exist";
    EXPECT_EQ(installed(249), kRed);

    std::vector<std::uint8_t> cut = MapsOf(248, 249, kBlue);
    // The block announces two maps but is one byte short. The first map is complete and still must
    // not be installed, which the check of slot 248 below confirms.
    cut.pop_back();
    std::vector<std::uint8_t> backward = MapsOf(249, 249, kBlue);
    backward[1] = 248;
    for (const auto& block : {cut, backward, MapsOf(250, 250, kBlue), {248}}) {
        EXPECT_FALSE(SetColorMap(block));
        EXPECT_EQ(XFormColorMap(block, 0), 0U);
    }
    EXPECT_EQ(XFormColorMap(MapsOf(200, 200, kBlue), 0), 0U) << "an empty slot";
    // The refused transformations have left nothing running to step.
    EXPECT_FALSE(XFormColorMap_step());
    EXPECT_EQ(installed(248), kRed);
    // Asking for an empty slot ends the process, so gtest runs this call in a child process.
    EXPECT_EXIT(ZEB_GetColorMap(200), testing::ExitedWithCode(1), "map not present");
}

TEST(Frames, NumbersWrapBothWays)
{
    const DRAWABLE cels = CreateDrawable({1, 1}, 3);
    const DRAWABLE longer = CreateDrawable({1, 1}, 5);
    // Numbers wrap modulo the frame count: 0 - 4 = -4 gives 2 of 3, and frame 4 of the longer set
    // matches frame 1 here.
    EXPECT_EQ(GetFrameIndex(SetRelFrameIndex(cels[0], -4)), 2);
    EXPECT_EQ(IncFrameIndex(cels[2]), cels[0]);
    EXPECT_EQ(SetAbsFrameIndex(cels[1], 3), cels[0]);
    EXPECT_EQ(SetEquFrameIndex(cels[0], longer[4]), cels[1]);
    EXPECT_EQ(DecFrameIndex(DRAWABLE()[7]), nullptr);
}

TEST(Frames, DerivedPicturesKeepTheirIndexesAndCarryTheHotSpotAlong)
{
    const DRAWABLE source = PalettedSquare(20, kRed);
    SetFrameHot(source.first(), {18, 10});

    const DRAWABLE stretched = RescaleFrame(source.first(), {40, 10});
    // The hot spot scales with each side, from (18, 10) in 20 by 20 to (36, 5) in 40 by 10. The
    // rectangle is given relative to it, hence the negative corner.
    EXPECT_EQ(GetFrameRect(stretched.first()), (RECT{-36, -5, 40, 10}));
    std::array<std::uint8_t, 2> indexes{};
    ASSERT_TRUE(ReadFramePixelIndexes(stretched.first(), indexes, {2, 1}));
    EXPECT_EQ(indexes[1], 1);

    EXPECT_EQ(GetFrameRect(CloneFrame(source.first()).first()), GetFrameRect(source.first()));

    // A quarter turn takes a hot spot from right of the middle to above it.
    const DRAWABLE turned = RotateFrame(source.first(), 90);
    // The middle starts 8 to the left of the hot spot, and the turn puts it 8 below. Comparing
    // middles keeps the test independent of the size of the turned picture.
    EXPECT_EQ(GetFrameRect(turned.first()).center(), (POINT{0, 8}));
}

} // namespace
} // namespace ovn
