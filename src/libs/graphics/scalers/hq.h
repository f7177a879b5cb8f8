// The hq2x scaler: which of its eight neighbours differ from a pixel picks the mix for each output.

#pragma once

#include "libs/graphics/scalers/hq_rules.h"
#include "libs/graphics/scalers/neighbourhood.h"

namespace ovn {

template <typename Form>
struct HqFilter {
    static constexpr int kMargin = 1;

    Form form;

    [[nodiscard]] Pixel key(Pixel pixel) const { return form.yuvEntry(pixel); }

    Block<Quad> operator()(const Neighbourhood& around) const
    {
        const auto excessAt = [&](int i, int j) {
            return excess(around.keys(i, j), around.keys(0, 0));
        };
        if (!Any(overNeighbours(excessAt)))
            return smoothed(around);

        const Quad cases = overNeighbours([&](int i, int j) {
            return std::bit_cast<Quad>(excessAt(i, j) != 0) & 1U << hq::CaseBit(i, j);
        });
        const auto rules = [cases](int output) {
            return GatherQuad(kQuadSize, [&](int lane) { return hq::kRules[cases[lane]][output]; });
        };
        return {output(around, -1, -1, rules(0)), output(around, 1, -1, rules(1)),
                output(around, -1, 1, rules(2)), output(around, 1, 1, rules(3))};
    }

private:
    /// By how much the Y, U and V of two pixels are further apart than those of alike ones may be.
    static Quad excess(Quad keysA, Quad keysB)
    {
        using Bytes [[gnu::vector_size(sizeof(Quad))]] = std::uint8_t;
        constexpr Pixel kThresholds = 64 << 16 | 18 << 8 | 12;
        const auto a = std::bit_cast<Bytes>(keysA);
        const auto b = std::bit_cast<Bytes>(keysB);
        const auto limits = std::bit_cast<Bytes>(Splat(kThresholds));
        const Bytes distances = (a > b ? a : b) - (a < b ? a : b);
        return std::bit_cast<Quad>((distances > limits ? distances : limits) - limits);
    }

    template <typename Bits>
    static Quad overNeighbours(const Bits& bits)
    {
        return bits(-1, -1) | bits(0, -1) | bits(1, -1) | bits(-1, 0) | bits(1, 0) | bits(-1, 1) |
               bits(0, 1) | bits(1, 1);
    }

    /// What the rules come to where no neighbour differs, as in most of any picture.
    static Block<Quad> smoothed(const Neighbourhood& around)
    {
        const auto rounded = [&](int i, int j) {
            return Fraction<2>(around.pixels(0, 0)) + Fraction<4>(around.pixels(i, 0)) +
                   Fraction<4>(around.pixels(0, j));
        };
        return {rounded(-1, -1), rounded(1, -1), rounded(-1, 1), rounded(1, 1)};
    }

    /// The output towards the neighbour at (i, j).
    static Quad output(const Neighbourhood& around, int i, int j, Quad rules)
    {
        const auto ifDiffering = [&](int column, int row, Pixel test) {
            return std::bit_cast<Quad>(excess(around.keys(column, 0), around.keys(0, row)) != 0) &
                   test;
        };
        const Quad passed = ifDiffering(i, j, hq::kTestsOwnCorner) |
                            ifDiffering(-i, j, hq::kTestsCornerAcross) |
                            ifDiffering(i, -j, hq::kTestsCornerBelow);
        const Quad mixes = (rules & passed) == 0 ? rules : rules >> hq::kDifferingMixShift;

        Quad addends = mixes >> hq::kAddendShift & 3;
        addends |= addends << 8;
        return weighted<16, 8, 4, 2>(around.pixels(0, 0), mixes, hq::kCentreShift) +
               weighted<4>(around.pixels(i, j), mixes, hq::kCornerShift) +
               weighted<4, 2, 1>(around.pixels(0, j), mixes, hq::kVerticalShift) +
               weighted<4, 2, 1>(around.pixels(i, 0), mixes, hq::kHorizontalShift) +
               (addends | addends << 16);
    }

    /// Each of the `bits` that a weight has adds that many sixteenths, rounded down by itself.
    template <unsigned... bits>
    static Quad weighted(Quad pixels, Quad mixes, int shift)
    {
        const auto has = [&](unsigned bit) {
            const auto onTop = std::bit_cast<SignedQuad>(mixes << std::countl_zero(bit << shift));
            return std::bit_cast<Quad>(onTop >> 31);
        };
        return ((Fraction<16 / bits>(pixels) & has(bits)) + ...);
    }
};

} // namespace ovn
