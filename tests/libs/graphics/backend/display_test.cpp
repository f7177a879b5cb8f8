/*
 * Checks what reaches the display, at two levels. With SDL's dummy driver the tests read the video
 * surface directly and can compare exact colours. The real-window tests are run by the two tests
 * at the end, in a relaunched process under an X server, once per graphics driver; there the
 * picture comes from a dump of the root window and is polled until it matches. Both kinds draw
 * into the game's screens, present them with ZEB_SwapBuffers and share one tear-down, because
 * graphics state and the screen format are global.
 */
#include "libs/graphics/backend/display.h"

#include "libs/bytes/byte_reader.h"
#include "libs/graphics/backend/canvas_drawing.h"
#include "libs/input/input.h"
#include "libs/time/clock.h"
#include "support/mounted_directory.h"
#include "support/relaunch.h"
#include "support/virtual_screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <sstream>

namespace ovn {
namespace {

constexpr COLOR kRed{200, 0, 0};
constexpr COLOR kGreen{0, 200, 0};
constexpr COLOR kBlue{0, 0, 200};

/// A pixel that the window should show.
struct Sight {
    POINT point;
    COLOR color;
};

void Fill(Screen screen, const RECT& area, COLOR color)
{
    ZEB_DrawCanvas_Rect(area, color, kReplaceMode, ZEB_GetScreenCanvas(screen));
}

/// A pixel of an xwd dump of the 480 rows of a true-colour screen.
COLOR DumpedPixel(ByteSpan dump, POINT point)
{
    // The header fields are read as big-endian numbers, while the pixels use the order that the
    // header names, 0 meaning least significant byte first.
    constexpr std::size_t kByteOrderField = 28;
    constexpr std::size_t kBitsPerPixelField = 44;
    ByteReader reader(dump, ByteOrder::Big);
    reader.seek(kByteOrderField);
    const ByteOrder order = reader.u32() == 0 ? ByteOrder::Little : ByteOrder::Big;
    reader.seek(kBitsPerPixelField);
    const std::size_t pixelSize = reader.u32() / 8;
    // This read relies on the position left by the one before: the row size directly follows the
    // bits per pixel.
    const std::size_t rowSize = reader.u32();

    // Counting back from the end avoids working out the length of the header and colour map. Row
    // 479 begins one row size before the end, row 0 begins 480 of them before it.
    reader.seek(dump.size() - (480 - point.y) * rowSize + point.x * pixelSize);
    std::uint32_t pixel = 0;
    for (std::size_t i = 0; i < pixelSize; ++i)
        pixel |= std::uint32_t{reader.u8()} << ByteShift(order, i, pixelSize);
    EXPECT_TRUE(reader.ok());
    return ZEB_PixelFormat{}.decode(pixel);
}

class DisplayTest : public testing::Test {
protected:
    void TearDown() override
    {
        // The system box and the screen format would otherwise carry over into later tests in the
        // same process.
        ClearSystemRect();
        ZEB_UninitGraphics();
        ZEB_DrawCanvas_SetScreenFormat({});
    }
};

class DummyDisplay : public DisplayTest {
protected:
    void SetUp() override
    {
        // SDL reads this variable when it starts video, so it has to be set before any
        // initialization.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ZEB_PreInit();
    }

    static COLOR shownAt(POINT point)
    {
        return ZEB_DrawCanvas_GetPixel(SDL_GetVideoSurface(), point);
    }
};

TEST_F(DummyDisplay, OnlyWhatChangedIsPresentedUntilAnEffectShowsOrEnds)
{
    ZEB_InitGraphics({.size = kScreenRect.extent()});
    Fill(Screen::Main, kScreenRect, kRed);
    // No area is given and no effect is active, so the fill must not reach the display yet; the
    // black pixel below proves it.
    ZEB_SwapBuffers(std::nullopt, {});
    // Cut to the screen this covers columns and rows 0 to 4, so (4, 4) is the last pixel presented
    // and (5, 5) the first left out.
    ZEB_SwapBuffers(RECT{-5, -5, 10, 10}, {});
    EXPECT_EQ(shownAt({4, 4}), kRed);
    EXPECT_EQ(shownAt({5, 5}), kBlack);

    // A fade of 255 is neutral, 0 is black and 510 is white. An active effect presents the whole
    // screen although no area is named, and so does the first swap after it ends; otherwise the
    // white would stay.
    ZEB_SwapBuffers(std::nullopt, {.fadeAmount = 510});
    EXPECT_EQ(shownAt({5, 5}), kWhite);
    ZEB_SwapBuffers(std::nullopt, {});
    EXPECT_EQ(shownAt({5, 5}), kRed);
}

TEST_F(DummyDisplay, ASmoothingScalerRefreshesTheSurroundingsWithTheirScanLines)
{
    // The requested 800 by 600 is not kept: the mode in force is 640 by 480, twice the game's
    // screen in each direction.
    ZEB_InitGraphics({.flags = {.scanLines = true, .scaler = Scaler::TriScan}, .size = {800, 600}});
    EXPECT_EQ(ZEB_GetVideoMode().size, (EXTENT{640, 480}));
    Fill(Screen::Main, kScreenRect, Rgb(255, 100, 0));
    // Pixel (10, 10) covers 20 to 21 in the window. The scaler looks at neighbours, so one more
    // screen pixel on each side is refreshed, 18 to 23. Row 18 is a dimmed scan line at about
    // three quarters, row 23 has full brightness, and column 24 stays black.
    ZEB_SwapBuffers(RECT{10, 10, 1, 1}, {});
    EXPECT_EQ(shownAt({18, 18}), Rgb(190, 75, 0));
    EXPECT_EQ(shownAt({23, 23}), Rgb(255, 100, 0));
    EXPECT_EQ(shownAt({24, 23}), kBlack);
}

TEST_F(DummyDisplay, TheScreensSurviveARefusedModeButNotANewOne)
{
    ZEB_InitGraphics({});
    Fill(Screen::Extra, kScreenRect, kRed);
    const auto saved = [] {
        return ZEB_DrawCanvas_GetPixel(ZEB_GetScreenCanvas(Screen::Extra), {});
    };

    // The dummy driver has no OpenGL, so this mode is refused. Asking for the mode already in
    // force succeeds; neither may disturb the screens. The different size further down does clear
    // them.
    EXPECT_FALSE(ZEB_ReInitGraphics({.driver = GraphicsDriver::OpenGl}));
    EXPECT_TRUE(ZEB_ReInitGraphics(ZEB_GetVideoMode()));
    EXPECT_EQ(saved(), kRed);
    EXPECT_TRUE(ZEB_ReInitGraphics({.size = kScreenRect.extent()}));
    EXPECT_EQ(saved(), kBlack);
}

/// These run on an X server of their own, 640 by 480 and without a window manager.
class DISABLED_RealWindow : public DisplayTest, public testing::WithParamInterface<GraphicsDriver> {
protected:
    void SetUp() override { ZEB_PreInit(); }

    /// Opens the window on a red screen with a green square, and a blue transition screen.
    void open(GfxFlags flags = {}, EXTENT size = {640, 480})
    {
        ZEB_InitGraphics({GetParam(), flags, size}, "Canary");
        Fill(Screen::Main, kScreenRect, kRed);
        Fill(Screen::Main, {100, 20, 40, 40}, kGreen);
        Fill(Screen::Transition, kScreenRect, kBlue);
        ZEB_UploadTransitionScreen();
    }

    /// Pumps events until `isDone`, since the X server takes its own time.
    static bool eventually(const std::function<bool()>& isDone)
    {
        // The condition is tried at least once and then about fifty times a second, for ten
        // seconds at most.
        const TimeCount deadline = GetTimeCounter() + 10 * kOneSecond;
        do {
            ZEB_ProcessEvents();
            if (isDone())
                return true;
            SleepThread(kOneSecond / 50);
        } while (GetTimeCounter() < deadline);
        return false;
    }

    void expectShown(const ScreenEffects& effects, const std::vector<Sight>& sights)
    {
        std::string wrong;
        // Each attempt presents again and takes a fresh dump. The return value can be ignored,
        // since `wrong` keeps the mismatches of the last attempt and ends up in the failure
        // message.
        eventually([&] {
            ZEB_SwapBuffers(kScreenRect, effects);
            wrong = mismatches(sights);
            return wrong.empty();
        });
        EXPECT_EQ(wrong, "");
    }

    MountedDirectory directory_;

private:
    std::string mismatches(const std::vector<Sight>& sights)
    {
        directory_.run("xwd -root -silent -out screen.xwd");
        const std::string dump = directory_.read("screen.xwd");
        std::ostringstream wrong;
        for (const auto& [point, expected] : sights) {
            const COLOR seen = DumpedPixel(AsBytes(dump), point);
            constexpr int kRounding = 2;
            // A difference of 2 per channel is allowed, because the drivers may round blends
            // differently. The unary plus below prints the channels as numbers instead of
            // characters.
            if (std::max({abs(seen.r - expected.r), abs(seen.g - expected.g),
                          abs(seen.b - expected.b)}) > kRounding) {
                wrong << point.x << "," << point.y << " is " << +seen.r << " " << +seen.g << " "
                      << +seen.b << "; ";
            }
        }
        return wrong.str();
    }
};

TEST_P(DISABLED_RealWindow, BlendsEffectsUnderTheSystemBox)
{
    for (const Scaler scaler : {Scaler::Nearest, Scaler::Hq}) {
        open({.scaler = scaler});
        // In window pixels the green square spans 200 to 279 by 40 to 119, and the box covers its
        // left half, up to column 239. Hence (236, 116) keeps its full green while (244, 116) is
        // faded to half.
        SetSystemRect({100, 20, 20, 40});
        expectShown(
            {.fadeAmount = 127},
            {{{10, 10}, Rgb(100, 0, 0)}, {{236, 116}, kGreen}, {{244, 116}, Rgb(0, 100, 0)}});
        // 383 is 128 above neutral, about halfway to white: 200 becomes 200 + 55 / 2, or 227, and
        // 0 becomes 127.
        expectShown({.fadeAmount = 383}, {{{600, 400}, Rgb(227, 127, 127)}, {{204, 44}, kGreen}});
        // The amount is the share of the main screen: 200 * 64 / 255 = 50 of red remains beside
        // 150 of blue. The area ends at (320, 200) in the window, which the points on either side
        // test, and the system box stays on top of it.
        expectShown({.transitionAmount = 64, .transitionRect = {0, 0, 160, 100}},
                    {{{316, 196}, Rgb(50, 0, 150)},
                     {{324, 196}, kRed},
                     {{316, 204}, kRed},
                     {{220, 80}, kGreen}});
    }
}

TEST_P(DISABLED_RealWindow, KeepsItsPictureThroughFullScreenAndBack)
{
    open();
    for (const bool fullScreen : {true, false}) {
        // Nothing is drawn again after the switch, so the colours seen prove that both the screens
        // and the uploaded transition screen came through. An amount of 0 shows the transition
        // screen alone, here in the bottom 80 window rows.
        ASSERT_TRUE(ZEB_ReInitGraphics({GetParam(), {.fullScreen = fullScreen}}));
        expectShown({.transitionAmount = 0, .transitionRect = {0, 200, 320, 40}},
                    {{{199, 40}, kRed}, {{200, 40}, kGreen}, {{639, 479}, kBlue}});
    }
}

TEST_P(DISABLED_RealWindow, DrawsScanLines)
{
    open({.scanLines = true});
    // The drivers dim differently. Plain SDL leaves odd rows at 200 and takes even ones to 150;
    // OpenGL gives 240 and 170.
    const bool usesGl = GetParam() == GraphicsDriver::OpenGl;
    expectShown(
        {}, {{{5, 300}, Rgb(usesGl ? 170 : 150, 0, 0)}, {{5, 301}, Rgb(usesGl ? 240 : 200, 0, 0)}});
}

TEST_P(DISABLED_RealWindow, ChangesToAWideOpenGlWindowWithBorders)
{
    open();
    ASSERT_TRUE(
        ZEB_ReInitGraphics({GraphicsDriver::OpenGl, {.keepAspectRatio = true}, {640, 360}}));
    // The dump covers the root window, so the window has to sit at its origin for the coordinates
    // to agree.
    ASSERT_EQ(directory_.run("xdotool search --sync --name Canary windowmove 0 0"), 0);
    // A new mode can clear the screens, and the green square would get in the way at the edges, so
    // the screen is filled afresh.
    Fill(Screen::Main, kScreenRect, kRed);
    // At a height of 360 a 4:3 picture is 480 wide, leaving (640 - 480) / 2 = 80 columns on each
    // side. The picture spans 80 to 559, and the fade below must not brighten the borders.
    expectShown({}, {{{79, 0}, kBlack}, {{80, 0}, kRed}, {{559, 359}, kRed}, {{560, 9}, kBlack}});
    expectShown({.fadeAmount = 510}, {{{79, 0}, kBlack}, {{80, 0}, kWhite}});
}

TEST_P(DISABLED_RealWindow, TakesKeys)
{
    directory_.write("menu.key", "select.1 = STRING:key q");
    open();
    ZEB_InitInput();
    // Waiting for the picture makes sure the window is up before xdotool looks for it. Without a
    // window manager it gets no keyboard focus by itself, hence the explicit windowfocus.
    expectShown({}, {{{0, 0}, kRed}});
    ASSERT_EQ(directory_.run("xdotool search --sync --name Canary windowfocus --sync"), 0);
    ASSERT_EQ(directory_.run("xdotool key q"), 0);
    // One key press has to arrive twice: as the bound menu control and as a typed character.
    EXPECT_TRUE(eventually([] { return BeginInputFrame().menu[MenuControl::Select] != 0; }));
    EXPECT_EQ(GetNextCharacter(), U'q');
    ZEB_UninitInput();
}

INSTANTIATE_TEST_SUITE_P(Drivers, DISABLED_RealWindow,
                         testing::Values(GraphicsDriver::PlainSdl, GraphicsDriver::OpenGl));

// Relaunches the tests with extra variables, which go last in the env command and may use shell
// expansion. The window position of 0,0 lets window coordinates serve as dump coordinates. The dot
// in the pattern matters: it matches the suite's tests but not BothDriversWorkInARealWindow, which
// would otherwise launch itself again.
bool PassesInRealWindow(const std::string& environment)
{
    // Mesa neither frees all that it takes nor tells the sanitizers how its threads meet.
    return PassesUnder(
        kUnderXvfb +
            "env SDL_VIDEODRIVER=x11 "
            "SDL_VIDEO_WINDOW_POS=0,0 ASAN_OPTIONS=detect_leaks=0 LP_NUM_THREADS=0 " +
            environment,
        "*RealWindow.*");
}

TEST(Display, BothDriversWorkInARealWindow)
{
    EXPECT_TRUE(PassesInRealWindow(""));
}

TEST(Display, BothDriversWorkOnTheCompatibilityLibrary)
{
    // The SDL 2 beneath it takes two locks of its own in both orders as it starts and stops.
    EXPECT_TRUE(PassesInRealWindow("LD_LIBRARY_PATH=$(echo /usr/lib/*/sdl12-compat) "
                                   "TSAN_OPTIONS=detect_deadlocks=0"));
}

} // namespace
} // namespace ovn
