// A screen to draw on, and pictures written as rows of letters: R, G, B and W are those colours,
// '.' is black, and a blank is transparent.

#pragma once

#include "libs/graphics/color_map.h"
#include "libs/graphics/draw.h"
#include "libs/graphics/draw_queue.h"
#include "libs/graphics/frame_set.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace ovn {

using Rows = std::vector<std::string>;

inline constexpr COLOR kRed{255, 0, 0};
inline constexpr COLOR kGreen{0, 255, 0};
inline constexpr COLOR kBlue{0, 0, 255};

/// In a paletted picture, a letter's place here is its index.
inline constexpr std::string_view kInkLetters = " .RGBW";
inline constexpr std::array kInks = {kTransparent, kBlack, kRed, kGreen, kBlue, kWhite};

inline EXTENT ExtentOf(const Rows& rows)
{
    return {static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
}

inline DRAWABLE PictureOf(const Rows& rows, POINT hotSpot = {})
{
    std::vector<COLOR> pixels;
    for (const std::string& row : rows) {
        for (const char letter : row)
            pixels.push_back(kInks.at(kInkLetters.find(letter)));
    }
    DRAWABLE picture = CreateDrawable(ExtentOf(rows), 1, AlphaChannel::Yes);
    WriteFramePixelColors(picture.first(), pixels, ExtentOf(rows));
    SetFrameHot(picture.first(), hotSpot);
    return picture;
}

/// A square in one colour, which is index 1 of its own palette unless it follows a colour map.
inline DRAWABLE PalettedSquare(int size, COLOR own, std::optional<int> slot = std::nullopt)
{
    Palette palette;
    palette[1] = own;
    DRAWABLE square =
        MakeDrawable({MakeFrame(ZEB_DrawCanvas_New_Paletted({size, size}, palette, 0), {}, slot)});
    const std::vector<std::uint8_t> indexes(static_cast<std::size_t>(size * size), 1);
    WriteFramePixelIndexes(square.first(), indexes, {size, size});
    return square;
}

/// A block of colour maps in which every entry is `color`.
inline std::vector<std::uint8_t> MapsOf(std::uint8_t first, std::uint8_t last, COLOR color)
{
    std::vector<std::uint8_t> block{first, last};
    for (int entry = 0; entry < 256 * (last - first + 1); ++entry)
        block.insert(block.end(), {color.r, color.g, color.b});
    return block;
}

/// The test's own thread is the renderer, and the screen's context is current.
class DrawingTest : public testing::Test {
protected:
    DrawingTest()
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ZEB_PreInit();
        ZEB_InitGraphics({.size = kScreenRect.extent()});
        Init_DrawCommandQueue();
        SetContext(context_);
    }

    ~DrawingTest() override
    {
        Uninit_DrawCommandQueue();
        ZEB_UninitGraphics();
    }

    /// What the renderer has drawn so far; '?' for any other colour.
    static Rows drawn(const RECT& area)
    {
        Rows rows;
        for (int y = area.y; y < area.bottom(); ++y) {
            std::string& row = rows.emplace_back();
            for (int x = area.x; x < area.right(); ++x) {
                const COLOR pixel =
                    ZEB_DrawCanvas_GetPixel(ZEB_GetScreenCanvas(Screen::Main), {x, y});
                const auto ink = std::ranges::find(kInks, pixel);
                row += ink == kInks.end() ? '?' : kInkLetters[std::size_t(ink - kInks.begin())];
            }
        }
        return rows;
    }

    static Rows flushed(const RECT& area)
    {
        FlushGraphics();
        return drawn(area);
    }

    DRAWABLE display_ = CreateDisplay();
    OwnedContext context_ = CreateContext(display_.first());
};

} // namespace ovn
