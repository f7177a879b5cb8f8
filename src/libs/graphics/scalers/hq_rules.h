// The rules of the hq2x algorithm, packed so that four pixels can follow them without branching.
//
// They are written for the top-left output. Its corner neighbour is the one above and to the left,
// its vertical neighbour the one above, and its horizontal neighbour the one to the left; the other
// outputs are mirror images.

#pragma once

#include <array>
#include <cstdint>

namespace ovn::hq {

/// A neighbour's bit in the case index, which is set where it differs from the pixel.
constexpr int CaseBit(int i, int j)
{
    const int place = (j + 1) * 3 + i + 1;
    return place < 4 ? place : place - 1;
}

/// A mix is a weight in sixteenths for each of four pixels and an addend for every byte, at these
/// places of a word. The corner's weight is only ever 0 or 4, and the centre's is even.
inline constexpr int kVerticalShift = 0;
inline constexpr int kHorizontalShift = 3;
inline constexpr int kCentreShift = 5;
inline constexpr int kCornerShift = 8;
inline constexpr int kAddendShift = 11;

/// A rule has its mix for when two neighbours are alike in the low bits, its mix for when they
/// differ above that, and on top which two they are.
inline constexpr int kDifferingMixShift = 13;
inline constexpr std::uint32_t kTestsOwnCorner = 1U << 26;    ///< Above and left.
inline constexpr std::uint32_t kTestsCornerAcross = 1U << 27; ///< Above and right.
inline constexpr std::uint32_t kTestsCornerBelow = 1U << 28;  ///< Left and below.

/// By case, the rules of the four outputs in reading order.
extern const std::array<std::array<std::uint32_t, 4>, 256> kRules;

} // namespace ovn::hq
