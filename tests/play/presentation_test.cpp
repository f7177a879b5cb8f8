// Slide shows, and the fades and flashes that follow the clock.

#include "game/shell/credits.h"
#include "game/shell/flash.h"
#include "game/shell/kernel.h"
#include "game/shell/modal_loop.h"
#include "game/shell/sequences.h"
#include "game/shell/slide_show.h"
#include "libs/graphics/color_map.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/fade.h"
#include "support/pilot/pilot.h"

#include <gmock/gmock.h>

namespace ovn {
namespace {

using testing::HasSubstr;

constexpr COLOR kRed{255, 0, 0};
constexpr COLOR kGreen{0, 255, 0};
constexpr COLOR kBlue{0, 0, 255};

// Writes small pictures, an animation and a font for the pilot's configuration, then plays scripts
// given as lists of lines. With one-pixel pictures, a single pixel's colour tells which script
// command has taken effect.
class Slides : public testing::Test {
protected:
    Slides()
    {
        write("red.pnm", "P3 1 1 255 255 0 0 ");
        write("green.pnm", "P3 1 1 255 0 255 0 ");
        // Each line is a frame, so DRAW 0 shows red and DRAW 1 green.
        write("dots.ani", "red.pnm -1 -1 0 0\ngreen.pnm -1 -1 0 0\n");
        // The file name is a character code in hexadecimal: 41 is 'A', the only letter this font
        // has.
        write("blocks.fon/41.pnm", "P3 1 1 255 255 255 255 ");
        pilot_.wait(1s);
    }

    void write(std::string_view name, std::string_view contents)
    {
        pilot_.configDir().write(name, contents);
    }

    /// Counts the passes of the loop in `passes`.
    void play(const std::vector<std::string>& lines)
    {
        std::vector<StringTableEntry> entries;
        for (const std::string& line : lines)
            entries.emplace_back().data = line;
        // The launched code can outlive this call, so it shares ownership of the script instead of
        // referring to a local.
        const auto script = std::make_shared<StringTable>(std::move(entries));
        pilot_.launch([this, script] {
            // The guard lives as long as the show, so only passes made while it plays are counted.
            const InputCallbackGuard counting([this] { ++passes; });
            ShowSlidePresentation(*script);
        });
    }

    // Waits count from the previous step, so successive calls add up to a position on the script's
    // timeline.
    COLOR after(Pilot::Duration time, POINT point = {})
    {
        pilot_.wait(time);
        return pilot_.screen().at(point);
    }

    bool endsWithin(Pilot::Duration limit)
    {
        return pilot_.waitUntil([this] { return pilot_.launchedCodeHasReturned(); }, limit);
    }

    Pilot pilot_;
    int passes = 0;
};

TEST_F(Slides, KeepTheirTimesAndOnlyWaitsCanBeSkipped)
{
    // RESYNC sets the zero point. MOVIE 2 0 1 shows two frames at 2 per second, 500 ms each, so
    // 400 ms finds red, 600 ms green and 1200 ms the black of CLS, with the long WAIT running.
    play({"cls", "ANI dots.ani", "RESYNC", "MOVIE 2 0 1", "CLS", "WAIT 60000", "TC 0000ff",
          "LINE 0 0 0 0", "SYNC 3000", "DRAW 0", "DSYNC 1000", "DRAW 1 9", "WAIT 60000"});
    EXPECT_EQ(after(400ms), kRed);
    EXPECT_EQ(after(200ms), kGreen);
    EXPECT_EQ(after(600ms), kBlack);
    // The first tap ends the WAIT, and the second must not shorten SYNC 3000. The blue dot
    // therefore still stands 1300 ms later, and red appears only once 3000 ms have passed since
    // RESYNC.
    pilot_.tap(kSelect, 2);
    EXPECT_EQ(after(1300ms), kBlue);
    EXPECT_EQ(after(200ms), kRed);
    // DSYNC 1000 counts on from the SYNC before it. DRAW 1 9 gives a single coordinate, and the
    // picture is still expected at 0, 0.
    EXPECT_EQ(after(1000ms), kGreen);
    pilot_.tap(kCancel);
    EXPECT_TRUE(endsWithin(2s));
}

TEST_F(Slides, ACaptionFadesOutAsItselfWhateverCameBetween)
{
    // Two lines of 3 pixels at the bottom of a 200-pixel clip that starts at y 20.
    constexpr POINT kFirstLine{160, 20 + 194 - 1};
    // The caption fades from the TFC blue to the TC red. TEXT and ANI come between TFI and TFO to
    // show that the fade out still uses the caption's own text.
    play({"CLS", "BATCH", "DIMS 320 200", "FONT 1 blocks.fon", "TC ff0000", "TFC 0000ff",
          "TFI A\nA", "WAIT 1000", "TEXT 5 5 AAA", "ANI dots.ani", "TFO", "WAIT 1000"});
    // About halfway through the fade in, red and blue are mixed in equal parts, near 128 each.
    const COLOR halfway = after(260ms, kFirstLine);
    EXPECT_NEAR(halfway.r, 128, 20);
    EXPECT_NEAR(halfway.b, 128, 20);
    EXPECT_EQ(after(500ms, kFirstLine), kRed);
    EXPECT_EQ(after(1500ms, kFirstLine), kBlue);
    // One pixel for each A of the two caption lines. Fading out the later AAA instead would give
    // another count.
    EXPECT_EQ(pilot_.screen().count(kBlue), 2);
    ASSERT_TRUE(endsWithin(3s));
    // DIMS narrowed the clip during the show, and the whole screen must be drawable again
    // afterwards.
    pilot_.run([] {
        const ContextGuard context(ScreenContext);
        EXPECT_EQ(GetContextClipRect(), kScreenRect);
    });
}

TEST_F(Slides, NewPicturesAreTurnedAfresh)
{
    const auto square = [](const std::string& pixel) {
        std::string file = "P3 8 8 255 ";
        for (int i = 0; i < 64; ++i)
            file += pixel;
        return file;
    };
    write("a.pnm", square("255 0 0 "));
    write("b.pnm", square("0 255 0 "));
    write("a.ani", "a.pnm -1 -1 4 4");
    write("b.ani", "b.pnm -1 -1 4 4");
    // Both pictures share size, hot spot, frame number, scale and angle. A turned copy kept from
    // the first would go unnoticed except for its colour.
    play({"ANI a.ani", "DRAW 0 50 50 256 30", "ANI none", "WAIT 100", "ANI b.ani",
          "DRAW 0 50 50 256 30", "WAIT 1000"});
    EXPECT_EQ(after(50ms, {50, 50}), kRed);
    EXPECT_EQ(after(200ms, {50, 50}), kGreen);
}

TEST_F(Slides, APictureIsDrawnLargerThanItIs)
{
    std::string square = "P3 8 8 255 ";
    for (int i = 0; i < 64; ++i)
        square += "255 0 0 ";
    write("a.pnm", square);
    write("a.ani", "a.pnm -1 -1 4 4");
    // A scale of 256 is life size. At 512 the 8 pixels become 16, and the hot spot 4 moves to 8,
    // so the picture covers 52 to 67 around 60. At 384 it is 12 wide and covers 194 to 205 around
    // 200.
    play({"CLS", "ANI a.ani", "DRAW 0 60 60 512", "DRAW 0 200 60 384", "WAIT 1000"});
    pilot_.wait(50ms);
    const Picture screen = pilot_.screen();
    const std::pair<POINT, COLOR> pixels[] = {
        {{52, 52}, kRed},  {{67, 67}, kRed},  {{51, 60}, kBlack},  {{68, 60}, kBlack},
        {{196, 57}, kRed}, {{203, 63}, kRed}, {{192, 60}, kBlack}, {{207, 60}, kBlack},
    };
    for (const auto& [point, color] : pixels)
        EXPECT_EQ(screen.at(point), color) << point.x << ", " << point.y;
}

TEST_F(Slides, AFadeWithoutATimeStillGivesTheLoopAPass)
{
    // One fade has no time and the other an unreadable one. Three commands must still give three
    // passes.
    play({"FTB", "FTW soon", "CLS"});
    ASSERT_TRUE(endsWithin(1s));
    EXPECT_EQ(passes, 3);
}

TEST_F(Slides, ADamagedScriptIsLoggedAndPlayedToItsEnd)
{
    // The file calls itself, so only a limit on nesting lets the show end.
    write("loop.txt", "#(0)\nCALL loop.txt\n");
    play({"",
          "FONT 5",
          "FONT 2 none",
          "MOVIE 0 0 3",
          "MOVIE 10 5 2",
          "MOVIE 9 0 1",
          "LINE 1 2 3",
          "DRAW",
          "DRAW 3 1 1 9999 45",
          "WAIT soon",
          "FTB",
          "DIMS -5 99999",
          "DIMS -5 -5",
          "CLS",
          "TFO",
          "TFI no font",
          "SAVEBG",
          "RESTBG",
          "MUSIC none",
          "CALL none",
          "CALL loop.txt",
          "JUMP",
          "BATCH",
          "DIMS 9 9",
          "DRAW SIS 1 1 128 10"});
    ASSERT_TRUE(endsWithin(30s));
    for (const char* line : {"Bad FONT command '5'", "Bad MOVIE command '0 0 3'",
                             "Bad MOVIE command '10 5 2'", "Bad LINE", "Bad DRAW", "too deeply"})
        EXPECT_THAT(pilot_.log(), HasSubstr(line));
}

TEST(Sequences, TheIntroductionAndTheEndingPlayThroughWithoutComplaint)
{
    Pilot pilot;
    // Only what is logged from here on counts, not the messages of the start.
    const std::size_t logged = pilot.log().size();
    for (const auto& [name, show] :
         {std::pair{"introduction", &Introduction}, {"ending", &Victory}}) {
        pilot.launch(show);
        pilot.wait(6s);
        pilot.screenshot(name);
        EXPECT_FALSE(pilot.screen().isBlack()) << name;
        // Taps skip the waits, and the cap makes a show that never ends fail instead of hang.
        for (int taps = 0; taps < 1000 && !pilot.launchedCodeHasReturned(); ++taps)
            pilot.tap(kSelect);
        ASSERT_TRUE(pilot.launchedCodeHasReturned()) << name;
    }
    EXPECT_THAT(pilot.log().substr(logged), testing::Not(testing::ContainsRegex("Bad |Warning")));
}

TEST(Sequences, AMissingShipPresentationStillBringsTheScreenBack)
{
    Pilot pilot;
    pilot.wait(1s);
    pilot.launch([] {
        {
            const ContextGuard context(ScreenContext);
            // A red screen makes both the fade to black and the return visible.
            DrawFilledRectangle(kScreenRect, kRed);
        }
        DoShipSpin(123, nullptr);
        SleepThread(kOneSecond);
    });
    pilot.wait(250ms);
    EXPECT_LT(pilot.screen().at({}).r, 32);
    pilot.wait(500ms);
    EXPECT_EQ(pilot.screen().at({}), kRed);
    EXPECT_THAT(pilot.log(), HasSubstr("slides.spins.123"));
}

TEST(Credits, PlainOnesLeaveSomeSecondsAfterTheirEnd)
{
    Pilot pilot;
    pilot.launch([] { Credits(OutTakes::No); });
    pilot.tap(kDown, 15);
    EXPECT_FALSE(pilot.launchedCodeHasReturned());
    EXPECT_TRUE(pilot.waitUntil([&] { return pilot.launchedCodeHasReturned(); }));
}

TEST(Fades, FadesAndColourTransformsFollowTheClock)
{
    // Builds a block of first slot, last slot and two maps of 256 three-byte colours, all bytes at
    // one level.
    const auto maps = [](std::uint8_t level) {
        std::vector<std::uint8_t> block(2 + 2 * 768, level);
        block[0] = 100;
        block[1] = 101;
        return block;
    };
    const auto level = [](int slot) { return int{ZEB_GetColorMap(slot)->palette[7].g}; };

    Pilot pilot;
    pilot.run([&] {
        FadeScreen(Fade::ToBlack, kOneSecond);
        const TimeCount start = GetTimeCounter();
        // The second fade ends the first at once and starts from its black, 0. Halfway to white,
        // 510, is 255; starting from the normal 255 would give about 382.
        EXPECT_EQ(FadeScreen(Fade::ToWhite, kOneSecond), start + kOneSecond + 1);
        SetColorMap(maps(200));
        EXPECT_EQ(XFormColorMap(maps(100), kOneSecond), start + kOneSecond);

        SleepThread(kOneSecond / 2);
        EXPECT_NEAR(GetFadeAmount(), 255, 1) << "from the end of the fade before";
        EXPECT_TRUE(XFormColorMap_step());
        EXPECT_NEAR(level(100), 150, 1);
        EXPECT_EQ(level(101), 200) << "only the first map moves";

        XFormColorMap(maps(0), kOneSecond);
        EXPECT_EQ(level(101), 100) << "the transform before has been finished";
        // Only half a second has passed, so the final values below come from the flush and not
        // from the clock.
        FlushColorXForms();
        EXPECT_EQ(GetFadeAmount(), 510);
        EXPECT_EQ(level(100), 0);
        EXPECT_FALSE(XFormColorMap_step());
    });
}

TEST(Flash, PulsesMovesAndLeavesTheScreenAsItWas)
{
    constexpr COLOR kGrey{100, 100, 100};
    std::optional<FlashContext> flash; // The game thread reads it until the pilot has gone.
    Pilot pilot;
    pilot.wait(1s);
    pilot.launch([&] {
        {
            const ContextGuard context(ScreenContext);
            DrawFilledRectangle(kScreenRect, kGrey);
        }
        FlashContext(ScreenContext, STAMP{}).start();
        // The rectangle begins left of the screen, so only its columns 0 and 1 can be seen.
        flash.emplace(ScreenContext, FlashContext::Highlight{{-2, 0, 4, 2}});
        // Brightness runs from 1/2 to 4/2, so grey 100 goes from 50 to 200 and passes 125 halfway.
        flash->setMergeFactors({1, 4, 2});
        flash->setSpeed({.fadeIn = kOneSecond, .on = kOneSecond, .fadeOut = 0, .off = 0});
        // Off lasts no time, so the fade in begins at once.
        flash->setPhase(FlashContext::Phase::Off);
        flash->start();
        DoInput(
            [&] {
                // The test empties the optional while this loop is still running.
                if (flash)
                    flash->process();
                SleepThread(kMenuFrame);
                return !GameActivity.has(ACTF_ABORT);
            },
            ResetInput::No);
    });
    const auto after = [&](Pilot::Duration time, POINT point) {
        pilot.wait(time);
        return int{pilot.screen().at(point).r};
    };
    EXPECT_NEAR(after(20ms, {1, 1}), 50, 2);
    EXPECT_NEAR(after(500ms, {1, 1}), 125, 2);
    EXPECT_NEAR(after(600ms, {1, 1}), 200, 2);

    // The flash is still in its one-second On phase, so the new place shows 200 at once and the
    // old one gets its grey back.
    pilot.run([&] { flash->setRect({10, 10, 2, 2}); });
    EXPECT_NEAR(after(20ms, {10, 10}), 200, 2);
    EXPECT_EQ(pilot.screen().at({1, 1}), kGrey);
    pilot.run([&] { flash.reset(); });
    pilot.wait(20ms);
    EXPECT_EQ(pilot.screen().count(kGrey), kScreenWidth * kScreenHeight);
}

} // namespace
} // namespace ovn
