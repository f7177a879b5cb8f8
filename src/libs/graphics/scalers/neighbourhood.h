// The walk that all scalers share. It slides a window over the source, four pixels at a time, and
// writes the four outputs that a filter makes of each pixel.
//
// A filter has:
//     kMargin      how far beyond a changed area its outputs can change;
//     operator()   the outputs for a Neighbourhood;
//     key()        optionally, a value to work out once per pixel and carry along with it.
//
// A filter is a template over a form, which supplies the operations of one kind of processor: see
// portable_form.h.

#pragma once

#include "libs/graphics/backend/canvas_pixels.h"

#include <algorithm>
#include <array>

namespace ovn {

/// The outputs of one source pixel, or of a quad of them.
template <typename Pixels>
struct Block {
    Pixels topLeft;
    Pixels topRight;
    Pixels bottomLeft;
    Pixels bottomRight;

    static Block filledWith(Pixels pixels) { return {pixels, pixels, pixels, pixels}; }
};

template <typename Pixels>
Pixels Average(Pixels a, Pixels b)
{
    return Fraction<2>(a) + Fraction<2>(b);
}

template <typename Pixels>
Pixels Average(Pixels a, Pixels b, Pixels c, Pixels d)
{
    return Fraction<4>(a) + Fraction<4>(b) + Fraction<4>(c) + Fraction<4>(d);
}

/// A stretch of one source row. Beyond the source's edges, the nearest pixel repeats.
struct WindowRow {
    static constexpr int kMaxWidth = kScreenWidth;
    static constexpr int kBefore = kQuadSize;
    static constexpr int kAfter = kQuadSize;

    alignas(Quad) std::array<Pixel, kBefore + kMaxWidth + kAfter> pixels;
    alignas(Quad) std::array<Pixel, kBefore + kMaxWidth + kAfter> keys;
};

/// The surroundings of a pixel, at offsets from -1 to 2 across and down.
class Neighbourhood {
public:
    using WindowRows = std::array<WindowRow*, 4>;

    Neighbourhood(const WindowRows& rows, int column, POINT position, EXTENT sourceSize)
        : rows_(rows), index_(WindowRow::kBefore + column), position_(position),
          sourceSize_(sourceSize)
    {
    }

    [[nodiscard]] const Pixel& pixel(int i, int j) const
    {
        return rows_[j + 1]->pixels[index_ + i];
    }
    [[nodiscard]] const Pixel& key(int i, int j) const { return rows_[j + 1]->keys[index_ + i]; }

    // The same for this pixel and the next three.

    [[nodiscard]] Quad pixels(int i, int j) const { return LoadQuad(&pixel(i, j)); }
    [[nodiscard]] Quad keys(int i, int j) const { return LoadQuad(&key(i, j)); }

    /// Which of the four have a real neighbour at that offset, rather than a repeated edge.
    [[nodiscard]] SignedQuad has(int i, int j) const
    {
        const SignedQuad x = SignedQuad{0, 1, 2, 3} + (position_.x + i);
        const SignedQuad y = SignedQuad{} + (position_.y + j);
        return (x >= 0) & (x < sourceSize_.width) & (y >= 0) & (y < sourceSize_.height);
    }

    /// The outputs of the four, from a rule that takes one pixel's neighbourhood at a time.
    template <typename Rule>
    [[nodiscard]] Block<Quad> oneByOne(const Rule& rule) const
    {
        std::array<Block<Pixel>, kQuadSize> blocks;
        Neighbourhood single = *this;
        for (Block<Pixel>& block : blocks) {
            block = rule(single);
            ++single.index_;
            ++single.position_.x;
        }
        const auto gather = [&](Pixel Block<Pixel>::*output) {
            return GatherQuad(kQuadSize, [&](int i) { return blocks[i].*output; });
        };
        return {gather(&Block<Pixel>::topLeft), gather(&Block<Pixel>::topRight),
                gather(&Block<Pixel>::bottomLeft), gather(&Block<Pixel>::bottomRight)};
    }

private:
    WindowRows rows_;
    int index_;
    POINT position_;
    EXTENT sourceSize_;
};

template <typename Form, typename Filter>
void LoadWindowRow(const Filter& filter, ZEB_Canvas source, const RECT& strip, int y,
                   WindowRow& row)
{
    const auto sourceRow = [source](int at) {
        return RowOf<const Pixel>(source, std::clamp(at, 0, source->h - 1));
    };
    const Pixel* from = sourceRow(y);
    const int wholeQuads = (strip.width + kQuadSize - 1) / kQuadSize * kQuadSize;
    const int length = WindowRow::kBefore + wholeQuads + WindowRow::kAfter;
    const int left = strip.x - WindowRow::kBefore;
    const int first = std::max(left, 0);
    const int end = std::min(left + length, source->w);

    Pixel* to = std::fill_n(row.pixels.data(), first - left, from[0]);
    to = std::copy(from + first, from + end, to);
    std::fill_n(to, left + length - end, from[end - 1]);

    constexpr int kPixelsPerCacheLine = 16;
    const Pixel* next = sourceRow(y + 1);
    for (int x = first; x < end; x += kPixelsPerCacheLine)
        Form::prefetch(next + x);

    if constexpr (requires { filter.key(Pixel{}); }) {
        Pixel last = row.pixels[0];
        Quad lastKeys = Splat(filter.key(last));
        for (int x = 0; x < length; x += kQuadSize) {
            const Pixel* pixels = &row.pixels[x];
            if (!Any(LoadQuad(pixels) != last)) {
                StoreQuad(&row.keys[x], lastKeys);
                continue;
            }
            const Quad keys = GatherQuad(kQuadSize, [&](int i) { return filter.key(pixels[i]); });
            StoreQuad(&row.keys[x], keys);
            last = pixels[kQuadSize - 1];
            lastKeys = Splat(keys[kQuadSize - 1]);
        }
    }
}

/// Writes `count` pairs of a left and a right output side by side.
template <typename Form>
void StorePairs(Pixel* target, Quad left, Quad right, int count)
{
    if (count == kQuadSize) {
        Form::store(target, __builtin_shufflevector(left, right, 0, 4, 1, 5));
        Form::store(target + kQuadSize, __builtin_shufflevector(left, right, 2, 6, 3, 7));
        return;
    }
    for (int i = 0; i < count; ++i) {
        target[2 * i] = left[i];
        target[2 * i + 1] = right[i];
    }
}

template <typename Form, typename Filter>
[[gnu::flatten]] void ScaleStrip(const Filter filter, ZEB_Canvas source, ZEB_Canvas target,
                                 const RECT strip)
{
    std::array<WindowRow, 4> storage;
    Neighbourhood::WindowRows rows{&storage[0], &storage[1], &storage[2], &storage[3]};
    const EXTENT sourceSize = ZEB_DrawCanvas_GetExtent(source);
    const Rows<Pixel> targetRows(target);

    // The window needs three steps to fill before the first row can be scaled.
    for (int y = strip.y - 3; y < strip.bottom(); ++y) {
        rows = {rows[1], rows[2], rows[3], rows[0]};
        LoadWindowRow<Form>(filter, source, strip, y + 2, *rows.back());
        if (y < strip.y)
            continue;
        Pixel* const upper = targetRows[2 * y] + 2 * strip.x;
        Pixel* const lower = targetRows[2 * y + 1] + 2 * strip.x;
        ForEachQuad(strip.width, [&](int x, auto count) {
            const Block<Quad> block = filter(Neighbourhood(rows, x, {strip.x + x, y}, sourceSize));
            StorePairs<Form>(upper + 2 * x, block.topLeft, block.topRight, count);
            StorePairs<Form>(lower + 2 * x, block.bottomLeft, block.bottomRight, count);
        });
    }
}

/// One filter in one form, as a Scale_Func.
template <template <typename> class Filter, typename Form>
RECT Scale(ZEB_Canvas source, ZEB_Canvas target, const RECT& changed)
{
    const RECT area =
        BoxIntersect(changed.grownBy(Filter<Form>::kMargin), BoundsOf(source)).value_or(RECT{});
    const Filter<Form> filter{Form(ZEB_DrawCanvas_GetFormat(target))};
    for (int x = area.x; x < area.right(); x += WindowRow::kMaxWidth) {
        const int width = std::min(area.right() - x, WindowRow::kMaxWidth);
        ScaleStrip<Form>(filter, source, target, {x, area.y, width, area.height});
    }
    Form::finish();
    return area;
}

} // namespace ovn
