// The colour space in which the edge-detecting scalers judge whether two pixels are alike.

#pragma once

#include <array>
#include <cstdint>

namespace ovn {

/// What red, green and blue contribute to one component, in 32768ths.
struct ChannelWeights {
    int red;
    int green;
    int blue;

    [[nodiscard]] constexpr int applyTo(int r, int g, int b) const
    {
        return red * r + green * g + blue * b;
    }
};

inline constexpr ChannelWeights kYWeights{9794, 19224, 3749};
inline constexpr ChannelWeights kUWeights{-2764, -5428, 8192};
inline constexpr ChannelWeights kVWeights{8192, -6853, -1339};

/// Shifting a weighted value by this gives twice its component, the scale of all thresholds.
inline constexpr int kDoubledYuvShift = 14;

/// Folds channels of five bits into an index of the table below.
inline constexpr ChannelWeights kRgb15Weights{1024, 32, 1};
inline constexpr int kRgb15Shift = 3;

/// Entries are Y << 16 | U << 8 | V.
using YuvTable = std::array<std::uint32_t, 32768>;

const YuvTable& RGB15_to_YUV();

} // namespace ovn
