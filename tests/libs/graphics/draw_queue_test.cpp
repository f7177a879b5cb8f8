/*
 * Follows drawing commands from the callers that queue them to the pixels on the main screen.
 * Callers draw through a context, optionally inside nested batches, and nothing from an open batch
 * may appear until the outermost one closes or a flush forces it. The tests cover that rule with
 * one thread and with two producers beside a renderer, then overfill the queue, change the video
 * mode and check the area marked as dirty.
 */
#include "drawing_fixture.h"
#include "libs/graphics/renderer.h"
#include "libs/task/task.h"
#include "libs/threads/threads.h"
#include "support/game_thread.h"

namespace ovn {
namespace {

constexpr int kMoreThanTheQueueHolds = 20000;

using DrawQueue = DrawingTest;

VideoMode ToggledFullScreen()
{
    VideoMode mode = ZEB_GetVideoMode();
    mode.flags.fullScreen = !mode.flags.fullScreen;
    return mode;
}

// Closing the inner batch shows nothing yet, so the first flush finds an empty screen. The second
// part keeps its batch open and expects the point to appear all the same, through the flush.
TEST_F(DrawQueue, ABatchShowsWhenTheOutermostClosesOrOnAFlush)
{
    UnbatchGraphics(); // One too many must not cancel out the next batch.
    BatchGraphics();
    BatchGraphics();
    DrawPoint({0, 0}, kRed);
    UnbatchGraphics();
    ZEB_FlushGraphics();
    EXPECT_EQ(drawn({0, 0, 2, 1}), Rows{".."});
    UnbatchGraphics();
    ZEB_FlushGraphics();
    EXPECT_EQ(drawn({0, 0, 2, 1}), Rows{"R."});

    const BatchGuard batch;
    DrawPoint({1, 0}, kGreen);
    EXPECT_EQ(flushed({0, 0, 2, 1}), Rows{"RG"});
}

TEST_F(DrawQueue, TwoProducersNeverShowHalfABatchAndSurviveAnOverload)
{
    constexpr int kRounds = 200;
    // The contexts cover neighbouring halves of a four pixel strip, so each producer's oversized
    // rectangles are clipped to its own half.
    const OwnedContext left = CreateContext(display_.first(), RECT{0, 0, 2, 1});
    const OwnedContext right = CreateContext(display_.first(), RECT{2, 0, 2, 1});
    const auto flicker = [](CONTEXT area, COLOR color) {
        for (int round = 0; round < kRounds; ++round) {
            const ContextGuard context(area);
            const BatchGuard outer;
            {
                const BatchGuard inner;
                // White is painted over completely before the outer batch closes, so a white pixel
                // on the screen would mean that half a batch was shown.
                DrawFilledRectangle({-5, -5, 20, 20}, kWhite);
            }
            // Lets the other producer run while this batch is still open.
            if (round % 20 == 0)
                TaskSwitch();
            DrawFilledRectangle({-5, -5, 20, 20}, color);
        }
    };
    const auto flood = [this] {
        const ContextGuard context(context_);
        const BatchGuard batch;
        // The stamp is queued under the blue map and has to come out blue, although the map turns
        // red before the flood is drawn.
        SetColorMap(MapsOf(7, 7, kBlue));
        DrawStamp({{0, 1}, PalettedSquare(1, kWhite, 7).first()});
        SetColorMap(MapsOf(7, 7, kRed));
        // The last two points, i = 19998 and 19999, fall on columns 1 and 2 and are green; column
        // 3 was last drawn red. The expected row BGGR thus shows that neither order nor the final
        // commands were lost.
        for (int i = 0; i < kMoreThanTheQueueHolds; ++i)
            DrawPoint({1 + i % 3, 1}, i < kMoreThanTheQueueHolds - 2 ? kRed : kGreen);
        FlushGraphics();
    };

    int passes = 0;
    RunOnGameThread(
        [&] {
            Task* other = AssignTask([&](Task&) { flicker(right, kGreen); }, "other producer");
            flicker(left, kRed);
            ConcludeTask(other);
            flood();
        },
        [&] {
            // Switching full screen every fifth pass makes the screens go through mode changes
            // while both producers are drawing.
            if (++passes % 5 == 0)
                ZEB_DrawScreen_ReinitVideo(ToggledFullScreen());
            ZEB_FlushGraphics();
            EXPECT_EQ(drawn({0, 0, 4, 1}).front().find('W'), std::string::npos);
        });
    EXPECT_TRUE(UnInitThreadSystem());
    EXPECT_EQ(drawn({0, 0, 5, 2}), (Rows{"RRGG.", "BGGR."}));
}

TEST_F(DrawQueue, TheRendererMakesRoomForItsOwnCommands)
{
    const BatchGuard batch;
    for (int i = 0; i < kMoreThanTheQueueHolds; ++i)
        DrawPoint({0, 0}, kRed);
    // The batch is still open and the queue overfilled when the mode change needs room for
    // commands of its own. It has to go through without losing the red pixel.
    ZEB_DrawScreen_ReinitVideo(ToggledFullScreen());
    EXPECT_EQ(flushed({0, 0, 1, 1}), Rows{"R"});
}

TEST_F(DrawQueue, TheClipOutlivesNewScreensAndARefusedModeIsUndone)
{
    SetContextClipRect(RECT{1, 0, 2, 1});
    ClearDrawable();
    ZEB_DrawScreen_ReinitVideo({.size = {640, 480}});
    // The dummy video driver has no OpenGL.
    ZEB_DrawScreen_ReinitVideo({.driver = GraphicsDriver::OpenGl});
    // Much larger than the clip set before both mode changes, so only columns 1 and 2 of row 0 may
    // turn red.
    DrawFilledRectangle({-9, -9, 30, 30}, kRed);
    EXPECT_EQ(flushed({0, 0, 4, 2}), (Rows{".RR.", "...."}));
    EXPECT_EQ(ZEB_GetVideoMode(), (VideoMode{.size = {640, 480}}));
}

TEST_F(DrawQueue, TheDirtyBoxStaysWithinTheScreenAndTheClip)
{
    const auto dirtied = [](std::optional<RECT> clip, std::initializer_list<RECT> fills) {
        // A new renderer for each call starts with nothing marked.
        Renderer renderer;
        renderer.execute(command::Scissor{clip});
        for (const RECT& fill : fills)
            renderer.execute(command::FillRect{fill, kRed, kReplaceMode});
        return renderer.dirtyBox();
    };
    // The box spans both fills, columns 5 to 11 and rows 2 to 6. In the next case clip and fill
    // both overhang the screen, which cuts the width to 320. A clip wholly outside leaves no box
    // at all.
    EXPECT_EQ(dirtied({}, {{5, 6, 1, 1}, {10, 2, 2, 2}}), (RECT{5, 2, 7, 5}));
    EXPECT_EQ(dirtied(RECT{-10, 4, 400, 2}, {{-50, 0, 500, 9}}), (RECT{0, 4, 320, 2}));
    EXPECT_EQ(dirtied(RECT{400, 0, 9, 9}, {kScreenRect}), std::nullopt);
}

} // namespace
} // namespace ovn
