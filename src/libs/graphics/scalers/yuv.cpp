/*
 * Builds the table that gives the packed Y, U and V of each 15-bit colour. It is filled on the
 * first call and shared from then on.
 */
#include "libs/graphics/scalers/yuv.h"

namespace ovn {
namespace {

YuvTable BuildYuvTable()
{
    // U and V come out between -63 and 62. The offset makes them 1 to 126, so that neither borrows
    // from the byte above it.
    constexpr int kChromaOffset = 64;
    YuvTable table;
    for (int index = 0; index < std::ssize(table); ++index) {
        // This widening stops short of 255, and the thresholds are tuned to it.
        const auto channel = [index](int weight) {
            const int bits = index / weight % 32;
            // For example, 31 becomes 248 | 3 = 251.
            return bits << 3 | bits >> 3;
        };
        const auto component = [&](const ChannelWeights& weights) {
            const int sum =
                weights.applyTo(channel(kRgb15Weights.red), channel(kRgb15Weights.green),
                                channel(kRgb15Weights.blue));
            return sum >> (kDoubledYuvShift + 1);
        };
        table[index] = component(kYWeights) << 16 | (component(kUWeights) + kChromaOffset) << 8 |
                       (component(kVWeights) + kChromaOffset);
    }
    return table;
}

} // namespace

const YuvTable& RGB15_to_YUV()
{
    static const YuvTable table = BuildYuvTable();
    return table;
}

} // namespace ovn
