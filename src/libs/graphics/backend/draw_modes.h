// The ways in which ink is combined with the pixels under it. Each is a small function object, so
// that a pixel loop is compiled once for every mode and decides nothing as it runs.

#pragma once

#include "libs/graphics/backend/canvas_pixels.h"

namespace ovn {

/// What the modes need to know of a 32-bit target. A byte that it does not use is kept 0.
struct TargetBits {
    explicit TargetBits(ZEB_Canvas target)
        : format(ZEB_DrawCanvas_GetFormat(target)), color(ColorBitsOf(target)),
          alpha(target->format->Amask)
    {
    }

    ZEB_PixelFormat format;
    Pixel color;
    Pixel alpha;
};

/// A factor in 256ths, so that the full one is exact.
constexpr int WeightOf(int factor)
{
    return factor == DRAW_MODE::kFullFactor ? 256 : factor;
}

struct ReplaceMode {
    TargetBits target;

    Quad operator()(Ink ink, Quad under) const
    {
        return ink.solid ? ink.colors & (target.color | target.alpha) : under;
    }
};

/// Blends all solid ink by one weight.
struct AlphaMode {
    TargetBits target;
    int weight;

    Quad operator()(Ink ink, Quad under) const
    {
        const Quad mixed = MixQuads(under, ink.colors, Splat(weight));
        return ink.solid ? (mixed & target.color) | target.alpha : under;
    }
};

/// Blends by the ink's own alpha times a weight, and leaves the target's alpha alone.
struct CompositeMode {
    TargetBits target;
    std::uint16_t weight = 256;

    Quad operator()(Ink ink, Quad under) const
    {
        const Quad own = ink.colors >> target.format.alphaShift & kChannelMask;
        const Quad alpha = std::bit_cast<Quad>(std::bit_cast<QuadHalves>(own) * weight >> 8);
        const Quad mixed = MixQuads(under, ink.colors, alpha == kChannelMask ? alpha + 1 : alpha);
        return (mixed & target.color) | (under & target.alpha);
    }
};

/// Adds the ink times a weight, which may be negative, and saturates.
struct AdditiveMode {
    TargetBits target;
    int weight;

    Quad operator()(Ink ink, Quad under) const
    {
        const auto sum = [&](int shift) {
            const auto channel = [shift](Quad pixels) {
                return std::bit_cast<SignedQuad>(pixels >> shift & kChannelMask);
            };
            SignedQuad value = channel(under) + (channel(ink.colors) * weight >> 8);
            value = value < 0 ? 0 : value;
            value = value > 255 ? 255 : value;
            return std::bit_cast<Quad>(value) << shift;
        };
        const ZEB_PixelFormat& format = target.format;
        const Quad sums = sum(format.redShift) | sum(format.greenShift) | sum(format.blueShift);
        return ink.solid ? sums : under;
    }
};

/// Calls `use` with the function object for `mode`.
template <typename Use>
void WithMode(DRAW_MODE mode, ZEB_Canvas target, const Use& use)
{
    const TargetBits bits(target);
    switch (mode.kind) {
    case DrawKind::Replace:
        return use(ReplaceMode{bits});
    case DrawKind::Additive:
        return use(AdditiveMode{bits, WeightOf(mode.factor)});
    case DrawKind::Alpha:
        return use(AlphaMode{bits, WeightOf(mode.factor)});
    }
}

} // namespace ovn
