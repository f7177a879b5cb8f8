// Colours, and the ways in which a shape or picture is put onto what lies below it.

#pragma once

#include <array>
#include <cstdint>

namespace ovn {

struct COLOR {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr bool operator==(const COLOR&) const = default;
};

/// A colour from computed channels of 0 to 255.
constexpr COLOR Rgb(int red, int green, int blue, int alpha = 255)
{
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
            static_cast<std::uint8_t>(blue), static_cast<std::uint8_t>(alpha)};
}

/// A colour from channels of 0 to 31, each widened so that 31 becomes 255.
constexpr COLOR Rgb15(int red, int green, int blue)
{
    constexpr auto widen = [](int channel) { return channel << 3 | channel >> 2; };
    return Rgb(widen(red), widen(green), widen(blue));
}

inline constexpr COLOR kBlack{0, 0, 0};
inline constexpr COLOR kWhite{255, 255, 255};
inline constexpr COLOR kTransparent{0, 0, 0, 0};

using Palette = std::array<COLOR, 256>;

enum class DrawKind : std::uint8_t { Replace, Additive, Alpha };

struct DRAW_MODE {
    static constexpr int kFullFactor = 255;

    DrawKind kind = DrawKind::Replace;
    /// The weight of the source, where 255 is all of it. An additive one may be larger or negative.
    int factor = kFullFactor;

    constexpr bool operator==(const DRAW_MODE&) const = default;
};

inline constexpr DRAW_MODE kReplaceMode{};

/// Scales are in 256ths.
inline constexpr int kUnitScale = 256;

/// Trilinear blends in the image's mipmap, and is bilinear for an image that has none.
enum class ScaleMode { Nearest = 1, Bilinear, Trilinear };

} // namespace ovn
