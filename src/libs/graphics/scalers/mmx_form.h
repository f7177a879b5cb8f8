// The scalers' pixel operations in MMX, on which the other x86 forms build. portable_form.h says
// what each is for.

#pragma once

#include "libs/graphics/backend/canvas.h"
#include "libs/graphics/backend/pixel_quad.h"
#include "libs/graphics/scalers/yuv.h"

#include <mmintrin.h>

namespace ovn {

class MmxForm {
public:
    // Sends BilinearFilter down its exact path instead of the halving one.
    static constexpr bool kInterpolatesExactly = true;

    explicit MmxForm(ZEB_PixelFormat format)
        : yWeights_(inLanes(kYWeights, format)), indexWeights_(inLanes(kRgb15Weights, format))
    {
    }

    static void prefetch(const Pixel*) {}
    static void store(Pixel* target, Quad pixels) { StoreQuad(target, pixels); }
    // MMX registers share their state with the x87 unit, so this has to run before any x87
    // floating-point code.
    static void finish() { _mm_empty(); }

    [[nodiscard]] Pixel yuvEntry(Pixel pixel) const
    {
        // The shift cuts each channel to its RGB15 precision, and the weighted sum then joins the
        // channels into one table index.
        return (*table_)[dotProduct(_mm_srli_pi16(widened(pixel), kRgb15Shift), indexWeights_)];
    }

    [[nodiscard]] Pixel likenessKey(Pixel pixel) const { return yuvEntry(pixel); }

    static int distance(Pixel keyA, Pixel keyB)
    {
        const __m64 a = widened(keyA);
        const __m64 b = widened(keyB);
        // Unsigned saturation turns the negative difference into 0, so the OR is the absolute one:
        // 10 and 30 give 0 and 20, hence 20.
        const __m64 distances = _mm_or_si64(_mm_subs_pu16(a, b), _mm_subs_pu16(b, a));
        // The result is twice the sum of the differences, so a limit of 30 allows them to add up
        // to 15.
        return dotProduct(distances, _mm_set1_pi16(2));
    }

    /// Counts the fourth byte too.
    static int squaredDistance(Pixel a, Pixel b)
    {
        const __m64 differences = _mm_sub_pi16(widened(a), widened(b));
        return dotProduct(differences, differences);
    }

    [[nodiscard]] int luminance(Pixel pixel) const
    {
        return dotProduct(widened(pixel), yWeights_) >> kDoubledYuvShift;
    }

protected:
    static __m64 loaded(Pixel pixel) { return _mm_cvtsi32_si64(static_cast<int>(pixel)); }

private:
    /// A pixel's bytes as four 16-bit lanes.
    static __m64 widened(Pixel pixel)
    {
        return _mm_unpacklo_pi8(loaded(pixel), _mm_setzero_si64());
    }

    /// Each weight in the lane of its channel.
    static __m64 inLanes(ChannelWeights weights, ZEB_PixelFormat format)
    {
        // Doubling the shift turns a byte's position into that of a 16-bit lane: shift 8 becomes
        // 16. The lane of the unused byte stays 0, which keeps that byte out of the weighted sums.
        const auto lane = [](long long weight, int shift) { return weight << 2 * shift; };
        return std::bit_cast<__m64>(lane(weights.red, format.redShift) |
                                    lane(weights.green, format.greenShift) |
                                    lane(weights.blue, format.blueShift));
    }

    static int dotProduct(__m64 a, __m64 b)
    {
        // Gives two 32-bit sums of neighbouring products, and the upper is then added to the
        // lower. Lanes 1, 2, 3, 4 times 1 give 3 and 7, then 10.
        const __m64 halves = _mm_madd_pi16(a, b);
        return _mm_cvtsi64_si32(_mm_add_pi32(halves, _mm_srli_si64(halves, 32)));
    }

    __m64 yWeights_;
    __m64 indexWeights_;
    // Looked up once per form rather than for each pixel.
    const YuvTable* table_ = &RGB15_to_YUV();
};

} // namespace ovn
