// Four 32-bit pixels at a time, in the compiler's portable vector types. The pixel loops of the
// canvases and the scalers are written in these.

#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace ovn {

using Pixel = std::uint32_t;

using Quad [[gnu::vector_size(16)]] = Pixel;
using SignedQuad [[gnu::vector_size(16)]] = std::int32_t;
using QuadHalves [[gnu::vector_size(16)]] = std::uint16_t;

inline constexpr int kQuadSize = 4;
inline constexpr Pixel kChannelMask = 0xFF;

/// Times a number, this is that number in every byte.
inline constexpr Pixel kEveryByte = 0x01010101;

/// Every byte of a pixel or a quad, divided by a power of two and rounded down.
template <unsigned divisor, typename Pixels>
constexpr Pixels Fraction(Pixels pixels)
{
    static_assert(std::has_single_bit(divisor));
    return pixels >> std::countr_zero(divisor) & kEveryByte * (kChannelMask / divisor);
}

/// Calls `step(x, count)` for each run of up to four of `width` pixels. For whole runs the count is
/// a compile-time constant, so that only the last one pays for being partial.
template <typename Step>
void ForEachQuad(int width, const Step& step)
{
    int x = 0;
    for (; x + kQuadSize <= width; x += kQuadSize)
        step(x, std::integral_constant<int, kQuadSize>{});
    if (x < width)
        step(x, width - x);
}

/// A quad of `lane(0)` to `lane(count - 1)`, filled up with zeros.
template <typename Lane>
[[gnu::always_inline]] inline Quad GatherQuad(int count, const Lane& lane)
{
    return Quad{lane(0), count > 1 ? lane(1) : 0, count > 2 ? lane(2) : 0, count > 3 ? lane(3) : 0};
}

[[gnu::always_inline]] inline Quad LoadQuad(const std::uint8_t* values, int count = kQuadSize)
{
    return GatherQuad(count, [values](int i) { return Pixel{values[i]}; });
}

[[gnu::always_inline]] inline Quad LoadQuad(const Pixel* pixels, int count = kQuadSize)
{
    if (count < kQuadSize)
        return GatherQuad(count, [pixels](int i) { return pixels[i]; });
    Quad quad;
    std::memcpy(&quad, pixels, sizeof quad);
    return quad;
}

[[gnu::always_inline]] inline void StoreQuad(Pixel* pixels, Quad quad, int count = kQuadSize)
{
    if (count == kQuadSize) {
        std::memcpy(pixels, &quad, sizeof quad);
        return;
    }
    pixels[0] = quad[0];
    if (count > 1)
        pixels[1] = quad[1];
    if (count > 2)
        pixels[2] = quad[2];
}

inline Quad Splat(Pixel pixel)
{
    return Quad{pixel, pixel, pixel, pixel};
}

/// Whether any bit is set.
template <typename Vector>
bool Any(Vector quad)
{
    struct Words {
        std::uint64_t low, high;
    };
    const auto words = std::bit_cast<Words>(quad);
    return (words.low | words.high) != 0;
}

/// Each byte of `from`, moved `weight` 256ths of the way to that of `to` and rounded down.
inline Quad MixQuads(Quad from, Quad to, Quad weight)
{
    const auto halves = [](Quad quad) { return std::bit_cast<QuadHalves>(quad); };
    const QuadHalves toWeight = halves((weight & 0xFFFF) | weight << 16);
    const QuadHalves fromWeight = 256 - toWeight;
    const QuadHalves even = (halves(from) & 0xFF) * fromWeight + (halves(to) & 0xFF) * toWeight;
    const QuadHalves odd = (halves(from) >> 8) * fromWeight + (halves(to) >> 8) * toWeight;
    return std::bit_cast<Quad>(even >> 8 | (odd & 0xFF00));
}

} // namespace ovn
