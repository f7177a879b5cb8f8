// The scalers' pixel operations in plain C++. Every processor form has the same ones; its measures
// of colour differ a little from these on purpose, and so do the pictures that depend on them.

#pragma once

#include "libs/graphics/backend/canvas.h"
#include "libs/graphics/backend/pixel_quad.h"
#include "libs/graphics/scalers/yuv.h"

#include <cstdlib>

namespace ovn {

class PortableForm {
public:
    /// Whether the bilinear scaler keeps every bit, or mixes by halving.
    static constexpr bool kInterpolatesExactly = false;

    explicit PortableForm(ZEB_PixelFormat format) : format_(format) {}

    static void prefetch(const Pixel*) {}
    static void store(Pixel* target, Quad pixels) { StoreQuad(target, pixels); }
    /// Ends a run of a scaler.
    static void finish() {}

    [[nodiscard]] Pixel yuvEntry(Pixel pixel) const
    {
        const COLOR color = format_.decode(pixel);
        return (*table_)[kRgb15Weights.applyTo(color.r >> kRgb15Shift, color.g >> kRgb15Shift,
                                               color.b >> kRgb15Shift)];
    }

    /// What `distance` wants to know of a pixel.
    [[nodiscard]] Pixel likenessKey(Pixel pixel) const { return pixel; }

    /// How unlike two colours are. Every term rounds down, so their order can change it a little.
    [[nodiscard]] int distance(Pixel keyA, Pixel keyB) const
    {
        const Channels change = difference(keyA, keyB);
        return std::abs(component(change, kYWeights)) + std::abs(component(change, kUWeights)) +
               std::abs(component(change, kVWeights));
    }

    [[nodiscard]] int squaredDistance(Pixel a, Pixel b) const
    {
        const auto [red, green, blue] = difference(a, b);
        return red * red + green * green + blue * blue;
    }

    [[nodiscard]] int luminance(Pixel pixel) const
    {
        return component(difference(pixel, 0), kYWeights);
    }

private:
    struct Channels {
        int red, green, blue;
    };

    [[nodiscard]] Channels difference(Pixel a, Pixel b) const
    {
        const COLOR first = format_.decode(a);
        const COLOR second = format_.decode(b);
        return {first.r - second.r, first.g - second.g, first.b - second.b};
    }

    static int component(Channels channels, ChannelWeights weights)
    {
        return (channels.red * weights.red >> kDoubledYuvShift) +
               (channels.green * weights.green >> kDoubledYuvShift) +
               (channels.blue * weights.blue >> kDoubledYuvShift);
    }

    ZEB_PixelFormat format_;
    const YuvTable* table_ = &RGB15_to_YUV();
};

} // namespace ovn
