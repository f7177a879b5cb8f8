/*
 * Resizes a picture into the top-left part of an existing canvas and reports the size and hot spot
 * it came out with. Each filter first checks the pixel formats and the fit, and a failed check
 * returns before the target is touched. The nearest filter then copies raw pixels at evenly spaced
 * positions. The smoothing filters lay a grid of source positions over the target, copy each
 * source level into a Sampler, and turn its weighted samples into target pixels; the trilinear one
 * mixes the samples of two levels on the way.
 */
#include "libs/graphics/backend/canvas_rescale.h"

#include "libs/graphics/backend/canvas_pixels.h"
#include "libs/log/log.h"

#include <vector>

namespace ovn {
namespace {

/// Positions in a source are 16.16 fixed point.
constexpr int kFractionBits = 16;
// The 64-bit type widens the products it enters: a length of 32768 times one pixel would already
// overflow an int.
constexpr std::int64_t kOnePixel = 1 << kFractionBits;

/// Where a target's first pixel falls in the source along one axis, and how far apart the rest are.
struct Sampling {
    std::int64_t start = 0;
    std::int64_t step = 0;

    [[nodiscard]] std::int64_t at(int index) const { return start + index * step; }
};

struct Grid {
    Sampling across;
    Sampling down;
};

/// How much of the full-size picture a trilinear blend takes, in 256ths.
int DetailAt(int scale)
{
    // Scale 128 gives 0, the half-size level alone; 192 gives 128, an even mix; 256 gives 256, the
    // full picture alone. Below 128 the result is negative: FineExtent needs that to go on
    // shrinking, while the blend clamps it to 0.
    return 2 * scale - kUnitScale;
}

/// Size and hot spot in 256ths of a pixel.
ScaledExtent FineExtent(AnchoredCanvas source, AnchoredCanvas mipmap, int scale)
{
    const EXTENT coarse = mipmap.canvas ? ZEB_DrawCanvas_GetExtent(mipmap.canvas) : EXTENT{};
    const auto scaled = [&](int full, int half) {
        // Follows a straight line through the real sizes of both levels, since a mipmap need not
        // be exactly half. Lengths 41 and 21 at scale 192 give 21 * 256 + 20 * 128 = 7936, or 31
        // pixels.
        return mipmap.canvas ? half * kUnitScale + (full - half) * DetailAt(scale) : full * scale;
    };
    return {
        {scaled(source.canvas->w, coarse.width), scaled(source.canvas->h, coarse.height)},
        {scaled(source.hotSpot.x, mipmap.hotSpot.x), scaled(source.hotSpot.y, mipmap.hotSpot.y)}};
}

/// The size and hot spot that the picture gets, unless it does not fit the target.
std::optional<ScaledExtent> FitToTarget(const char* filter, AnchoredCanvas source,
                                        AnchoredCanvas mipmap, ZEB_Canvas target, int scale,
                                        ScaleMode mode)
{
    // Stretching takes the whole target, so there is nothing to fit, and the hot spot stays at its
    // default.
    if (scale <= 0)
        return ScaledExtent{.size = ZEB_DrawCanvas_GetExtent(target)};
    const ScaledExtent scaled = ZEB_DrawCanvas_GetScaledExtent(source, mipmap, scale, mode);
    if (scaled.size.width <= target->w && scaled.size.height <= target->h)
        return scaled;
    log_add(LogLevel::Warning,
            "ZEB_DrawCanvas_Rescale_%s: Tried to scale image to size %d %d when dest_canvas has "
            "only dimensions of %d %d! Failing.",
            filter, scaled.size.width, scaled.size.height, target->w, target->h);
    return std::nullopt;
}

template <typename Value>
void CopyNearest(ZEB_Canvas source, ZEB_Canvas target, EXTENT size)
{
    const auto sampling = [](int from, int to) {
        // The first and last target pixels take the first and last source pixels. The step is
        // rounded down, and the start of 3/8 pixel makes up for it: from 10 pixels to 8, seven
        // steps reach only 8.9999, which would pick pixel 8 instead of 9. From 10 to 5 the step is
        // 2.25, which picks pixels 0, 2, 4, 7 and 9. A single target pixel needs no step, and the
        // test avoids dividing by 0.
        return Sampling{3 * kOnePixel / 8, to > 1 ? (from - 1) * kOnePixel / (to - 1) : 0};
    };
    const Sampling across = sampling(source->w, size.width);
    const Sampling down = sampling(source->h, size.height);
    for (int y = 0; y < size.height; ++y) {
        const Value* from = RowOf<Value>(source, static_cast<int>(down.at(y) >> kFractionBits));
        Value* to = RowOf<Value>(target, y);
        for (int x = 0; x < size.width; ++x)
            to[x] = from[across.at(x) >> kFractionBits];
    }
}

/// The grid that maps the hot spots onto each other.
Grid AnchoredGrid(AnchoredCanvas source, POINT scaledHotSpot, std::int64_t stepX,
                  std::int64_t stepY)
{
    // With a hot spot at 10, a step of two pixels and a scaled hot spot at 6, the start is -2
    // pixels, and target pixel 6 falls on -2 + 12 = 10. A start outside the picture is fine, as
    // MakeTaps clamps it.
    return {{source.hotSpot.x * kOnePixel - stepX * scaledHotSpot.x, stepX},
            {source.hotSpot.y * kOnePixel - stepY * scaledHotSpot.y, stepY}};
}

/// The grid that maps the centres onto each other and fills `size`.
Grid StretchedGrid(ZEB_Canvas source, EXTENT size)
{
    const auto sampling = [](int from, int to) {
        const std::int64_t step = from * kOnePixel / std::max(to, 1);
        // From 4 pixels to 2 the step is 2 and the start (-2 + 3) / 2 = 0.5, so the samples at 0.5
        // and 2.5 blend pixels 0 with 1 and 2 with 3.
        return Sampling{((1 - to) * step + (from - 1) * kOnePixel) >> 1, step};
    };
    return {sampling(source->w, size.width), sampling(source->h, size.height)};
}

/// The rounded product of two numbers for which 255 is nearly one.
constexpr unsigned Product(unsigned a, unsigned b)
{
    // 255 by 255 gives 254, and 128 by 128 gives 64.
    return (a * b + 128) >> 8;
}

/// Multiplying by an entry and shifting divides any 16-bit number exactly. Dividing by 0 gives 0.
constexpr int kReciprocalBits = 24;
// The divisors are sums of four Product weights, which rounding can bring to 256 at most, hence
// 257 entries.
constexpr auto kReciprocals = [] {
    std::array<std::uint32_t, 257> table{};
    // Rounding up keeps exact multiples from falling one short: the entry for 3 is 5592406, which
    // turns 9 into 3, where 5592405 would give 2.
    for (std::uint32_t divisor = 1; divisor < table.size(); ++divisor)
        table[divisor] = ((1U << kReciprocalBits) + divisor - 1) / divisor;
    return table;
}();

struct Sample {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
};

/// One picture, prepared for bilinear sampling on a grid. Transparent pixels are 0, and so is a
/// border around it, which spares every sample its bounds checks.
class Sampler {
public:
    // `stride_` has to stay declared ahead of `texels_` and `rows_`, since members are initialised
    // in that order and both are computed from it. The vector starts out all 0, so the border
    // needs no filling.
    Sampler(ZEB_Canvas canvas, const Grid& grid, EXTENT size)
        : stride_(canvas->w + 2 * kBorder), texels_(stride_ * (canvas->h + 2 * kBorder)),
          columns_(MakeTaps(grid.across, size.width, canvas->w, 1)),
          rows_(MakeTaps(grid.down, size.height, canvas->h, stride_))
    {
        // The reader converts any readable source to one texel format and makes pixels opaque
        // where the source has no alpha. Solid texels are therefore never 0, which `at` relies on
        // to tell them from transparent ones.
        WithReader(canvas, SolidTest::of(canvas), kTexelFormat, [&](const auto read) {
            for (int y = 0; y < canvas->h; ++y) {
                Pixel* const row = &texels_[(y + kBorder) * stride_ + kBorder];
                ForEachQuad(canvas->w, [&](int x, auto count) {
                    const Ink ink = read(x, y, count);
                    StoreQuad(row + x, ink.solid ? ink.colors : Quad{}, count);
                });
            }
        });
    }

    /// With `normalises`, transparent corners only lower the alpha; without, they darken as well.
    template <bool normalises>
    [[nodiscard, gnu::always_inline]] Sample at(int x, int y) const
    {
        const Tap column = columns_[x];
        const Tap row = rows_[y];
        const Pixel* upper = &texels_[row.offset + column.offset];
        const Pixel* lower = upper + stride_;
        // Skips the weighting where all four corners are transparent, as they are everywhere
        // beyond the picture's edge.
        if ((upper[0] | upper[1] | lower[0] | lower[1]) == 0)
            return {};

        std::uint64_t sums = 0;
        unsigned alpha = 0;
        unsigned solidWeight = 0;
        const auto add = [&](std::uint64_t texel, unsigned weight) {
            // Turns 0xAARRGGBB into 0x00AA00GG00RR00BB, so that one multiplication weights four
            // channels. A weight is at most 254, and 255 * 254 fits in 16 bits, so no lane spills
            // into the next.
            const std::uint64_t lanes = ((texel | texel << 24) & kLaneBytes) * weight;
            const std::uint64_t rounded = (lanes + kLaneHalves) >> 8 & kLaneBytes;
            // The division below wants the full products, so normalising adds them unrounded;
            // their sum stays within 255 * 256, which still fits a lane. Otherwise each product is
            // cut to 8 bits before it is added.
            sums += normalises ? lanes : rounded;
            alpha += static_cast<unsigned>(rounded >> kAlphaLane);
            solidWeight += texel != 0 ? weight : 0;
        };
        // With both fractions at 64 the weights are 143, 48, 48 and 16.
        add(upper[0], Product(255 - column.fraction, 255 - row.fraction));
        add(upper[1], Product(column.fraction, 255 - row.fraction));
        add(lower[0], Product(255 - column.fraction, row.fraction));
        add(lower[1], Product(column.fraction, row.fraction));

        const auto channel = [&](int lane) {
            const std::uint64_t sum = sums >> lane & 0xFFFF;
            // Take one opaque corner with red 200 and weight 64 among transparent ones.
            // Normalised, red is 200 * 64 / 64 = 200; otherwise it is 50. The alpha is 64 either
            // way.
            return static_cast<int>(normalises ? sum * kReciprocals[solidWeight] >> kReciprocalBits
                                               : sum);
        };
        return {channel(kRedLane), channel(kGreenLane), channel(kBlueLane),
                static_cast<int>(alpha)};
    }

private:
    /// The first of the two texels that a column or row blends, and the second one's share.
    struct Tap {
        // Counted in texels, with whole rows for a row's tap, so that a column's and a row's
        // offset simply add up to an index.
        int offset;
        unsigned fraction;
    };

    // Two texels on each side let a blended pair lie wholly in the border, so that samples far
    // outside come out transparent.
    static constexpr int kBorder = 2;
    static constexpr ZEB_PixelFormat kTexelFormat{};

    // A texel's channels, spread over the 16-bit lanes of a word so as to be weighted all at once.
    static constexpr std::uint64_t kLaneBytes = 0x00FF'00FF'00FF'00FF;
    static constexpr std::uint64_t kLaneHalves = 0x0080'0080'0080'0080;
    static constexpr int kBlueLane = 0;
    static constexpr int kRedLane = 16;
    static constexpr int kGreenLane = 32;
    static constexpr int kAlphaLane = 48;

    static std::vector<Tap> MakeTaps(Sampling sampling, int count, int length, int stride)
    {
        std::vector<Tap> taps(std::max(count, 0));
        for (int i = 0; i < count; ++i) {
            const std::int64_t position = sampling.at(i);
            // The shift rounds down for negative positions too, so -0.25 gives index -1 with
            // fraction 192, and the edge fades into the border. The clamp keeps a tap and its
            // right or lower neighbour in the array: -2 reads border texels -2 and -1, and
            // `length` reads the two after the picture.
            const auto index =
                std::clamp<std::int64_t>(position >> kFractionBits, -kBorder, length);
            taps[i] = {static_cast<int>(index + kBorder) * stride,
                       static_cast<unsigned>(position >> 8 & 0xFF)};
        }
        return taps;
    }

    int stride_;
    std::vector<Pixel> texels_;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
};

template <bool hasAlpha, typename SampleAt>
[[gnu::flatten]] void WriteSamples(ZEB_Canvas target, EXTENT size, const SampleAt& sampleAt)
{
    // The weights add up to a little less than one, so nearly opaque has to count as opaque.
    constexpr int kNearlyOpaque = 249;
    // Without an alpha channel a pixel is either drawn or not, so it takes about half coverage to
    // show.
    constexpr int kLeastVisible = hasAlpha ? 1 : 128;

    const ZEB_PixelFormat format = ZEB_DrawCanvas_GetFormat(target);
    // A target without a key gets 0 for its transparent pixels.
    const Pixel transparent = IsKeyed(target) ? target->format->colorkey : 0;
    for (int y = 0; y < size.height; ++y) {
        Pixel* const row = RowOf<Pixel>(target, y);
        for (int x = 0; x < size.width; ++x) {
            // The constant tells the sampler at compile time whether to normalise. An alpha target
            // stores coverage apart, so its colours must not darken; any other target keeps the
            // darkened colours.
            const Sample sample = sampleAt(std::bool_constant<hasAlpha>{}, x, y);
            const int alpha = sample.alpha < kNearlyOpaque ? sample.alpha : 255;
            // The alpha is encoded as 0 for a target that has no channel for it.
            const COLOR color = Rgb(sample.red, sample.green, sample.blue, hasAlpha ? alpha : 0);
            row[x] = sample.alpha < kLeastVisible ? transparent : format.encode(color);
        }
    }
}

/// Fills `size` pixels of `target` with `sampleAt(hasAlpha, x, y)`.
template <typename SampleAt>
void Resample(ZEB_Canvas target, EXTENT size, const SampleAt& sampleAt)
{
    if (ZEB_DrawCanvas_HasAlpha(target))
        WriteSamples<true>(target, size, sampleAt);
    else
        WriteSamples<false>(target, size, sampleAt);
}

template <bool normalised>
Sample BlendLevels(Sample coarse, Sample fine, int detail)
{
    // Weight 0 gives `from` and 256 gives `to`: 100 and 200 at weight 128 give 150.
    const auto blend = [](int from, int to, int weight) {
        return from + (weight * (to - from) >> 8);
    };
    // A level that is transparent here has no colour to give.
    int colorDetail = detail;
    // Normalised colours carry no coverage, so mixing in the 0 of a transparent level would
    // blacken the edges. The colour then comes wholly from the other level, while the alpha still
    // blends by `detail`. Colours that are not normalised already hold their coverage and blend as
    // they are.
    if (normalised && (coarse.alpha == 0 || fine.alpha == 0))
        colorDetail = coarse.alpha == 0 ? kUnitScale : 0;
    return {blend(coarse.red, fine.red, colorDetail), blend(coarse.green, fine.green, colorDetail),
            blend(coarse.blue, fine.blue, colorDetail), blend(coarse.alpha, fine.alpha, detail)};
}

} // namespace

ScaledExtent ZEB_DrawCanvas_GetScaledExtent(AnchoredCanvas source, AnchoredCanvas mipmap, int scale,
                                            ScaleMode mode)
{
    const auto round = [mode](int& length, int& hotSpot, int sourceLength) {
        if (mode != ScaleMode::Nearest) {
            // The hot spot moves on to a whole pixel, and the picture grows by as much.
            const int shift = -hotSpot & (kUnitScale - 1);
            hotSpot += shift;
            // Adding 255 makes the division below round up. A width of 11 with its hot spot at 5,
            // at scale 128, is 1408 and 640: the shift is 128, the hot spot becomes 3 and the
            // width 1791 / 256 = 6. The nearest mode rounds down instead, to 2 and 5.
            length += shift + kUnitScale - 1;
        }
        hotSpot /= kUnitScale;
        // A picture with any pixels keeps at least one, however small the scale; an empty one may
        // stay empty.
        length = std::max(length / kUnitScale, std::min(sourceLength, 1));
    };
    ScaledExtent scaled =
        FineExtent(source, mode == ScaleMode::Trilinear ? mipmap : AnchoredCanvas{}, scale);
    round(scaled.size.width, scaled.hotSpot.x, source.canvas->w);
    round(scaled.size.height, scaled.hotSpot.y, source.canvas->h);
    return scaled;
}

OwnedCanvas ZEB_DrawCanvas_New_ScaleTarget(ZEB_Canvas source, OwnedCanvas old, ScaleMode mode,
                                           ScaleMode lastMode)
{
    const bool isNearest = mode == ScaleMode::Nearest;
    // Only the change between nearest and smoothing calls for another canvas. The size is not
    // compared, so `old` must have been made for a source of this size. If it is not handed back,
    // it is released on return.
    if (old && isNearest == (lastMode == ScaleMode::Nearest))
        return old;
    // The nearest filter copies raw pixels, so its target needs the source's own format.
    if (isNearest)
        return ZEB_DrawCanvas_New_Like(source, ZEB_DrawCanvas_GetExtent(source));
    // The shift of the hot spot can push the picture into one more column or row: width 10 at
    // scale 250 with a hot spot at -1 gives 2500 + 250, which rounds up to 11.
    return ZEB_DrawCanvas_New_TrueColor({source->w + 1, source->h + 1}, true);
}

std::optional<ScaledExtent> ZEB_DrawCanvas_Rescale_Nearest(AnchoredCanvas source, ZEB_Canvas target,
                                                           int scale)
{
    const int depth = source.canvas->format->BitsPerPixel;
    // Equal depths and a readable source leave only 8-bit paletted and 32-bit pictures, the two
    // cases copied below.
    if (!IsReadable(source.canvas) || depth != target->format->BitsPerPixel) {
        log_add(LogLevel::Warning, "Tried to deal with unknown BPP: %d -> %d", depth,
                target->format->BitsPerPixel);
        return std::nullopt;
    }
    const auto scaled = FitToTarget("Nearest", source, {}, target, scale, ScaleMode::Nearest);
    // CopyNearest counts on at least one source pixel in each direction, so an empty source stops
    // here, with its extent still reported.
    if (!scaled || BoundsOf(source.canvas).empty())
        return scaled;

    if (Is32Bit(target)) {
        CopyNearest<Pixel>(source.canvas, target, scaled->size);
    } else {
        CopyNearest<std::uint8_t>(source.canvas, target, scaled->size);
        // The copied bytes are indexes, which mean the same colours only with the source's
        // palette.
        ZEB_DrawCanvas_SetPalette(target, ZEB_DrawCanvas_ExtractPalette(source.canvas));
    }
    return scaled;
}

std::optional<ScaledExtent> ZEB_DrawCanvas_Rescale_Bilinear(AnchoredCanvas source,
                                                            ZEB_Canvas target, int scale)
{
    if (!IsReadable(source.canvas) || !Is32Bit(target)) {
        log_add(LogLevel::Warning,
                "ZEB_DrawCanvas_Rescale_Bilinear: Tried to deal with unknown BPP: %d -> %d",
                source.canvas->format->BitsPerPixel, target->format->BitsPerPixel);
        return std::nullopt;
    }
    const auto scaled = FitToTarget("Bilinear", source, {}, target, scale, ScaleMode::Bilinear);
    if (!scaled)
        return std::nullopt;

    // Scale 128 gives a step of 131072, which is two source pixels. The lower limit of 1 only
    // prevents a division by 0, as stretching does not use this step.
    const std::int64_t step = kOnePixel * kUnitScale / std::max(scale, 1);
    const Grid grid = scale > 0 ? AnchoredGrid(source, scaled->hotSpot, step, step)
                                : StretchedGrid(source.canvas, scaled->size);
    const Sampler sampler(source.canvas, grid, scaled->size);
    Resample(target, scaled->size,
             [&](auto hasAlpha, int x, int y) { return sampler.at<hasAlpha>(x, y); });
    return scaled;
}

std::optional<ScaledExtent> ZEB_DrawCanvas_Rescale_Trilinear(AnchoredCanvas source,
                                                             AnchoredCanvas mipmap,
                                                             ZEB_Canvas target, int scale)
{
    // The mipmap's canvas is used from the first check on, so unlike in the extent functions it
    // must not be null.
    if (ZEB_DrawCanvas_IsPaletted(mipmap.canvas) && !ZEB_DrawCanvas_IsPaletted(source.canvas)) {
        log_add(
            LogLevel::Warning,
            "ZEB_DrawCanvas_Rescale_Trilinear: Mipmap is paletted, but source is not! Failing.");
        return std::nullopt;
    }
    if (!IsReadable(source.canvas) || !IsReadable(mipmap.canvas) || !Is32Bit(target)) {
        log_add(LogLevel::Warning,
                "ZEB_DrawCanvas_Rescale_Trilinear: Tried to deal with unknown BPP: %d -> %d, "
                "mipmap %d",
                source.canvas->format->BitsPerPixel, target->format->BitsPerPixel,
                mipmap.canvas->format->BitsPerPixel);
        return std::nullopt;
    }
    const auto scaled =
        FitToTarget("Trilinear", source, mipmap, target, scale, ScaleMode::Trilinear);
    if (!scaled)
        return std::nullopt;

    // The steps come from the size before rounding, so they change smoothly with the scale while
    // the whole-pixel size jumps.
    const EXTENT fineSize = FineExtent(source, mipmap, scale).size;
    const auto samplerOf = [&](AnchoredCanvas level) {
        const auto step = [](std::int64_t length, int fineLength) {
            // For a 40 pixel source with a 20 pixel mipmap at scale 192 the fine length is 7680,
            // and the steps are 87376 and 43680, about 1.33 and 0.67 pixels. Each level is thus
            // walked at its own pace, and both cover the same target.
            return (length << 20) / std::max(fineLength, 1) << 4;
        };
        const Grid grid =
            scale > 0 ? AnchoredGrid(level, scaled->hotSpot, step(level.canvas->w, fineSize.width),
                                     step(level.canvas->h, fineSize.height))
                      : StretchedGrid(level.canvas, scaled->size);
        return Sampler(level.canvas, grid, scaled->size);
    };
    const Sampler fine = samplerOf(source);
    const Sampler coarse = samplerOf(mipmap);
    // Scales up to 128, stretching included, show the mipmap alone, and scales from 256 on the
    // full picture alone.
    const int detail = std::clamp(DetailAt(scale), 0, kUnitScale);
    Resample(target, scaled->size, [&](auto hasAlpha, int x, int y) {
        return BlendLevels<hasAlpha>(coarse.at<hasAlpha>(x, y), fine.at<hasAlpha>(x, y), detail);
    });
    return scaled;
}

} // namespace ovn
