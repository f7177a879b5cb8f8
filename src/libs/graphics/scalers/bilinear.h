// The scaler that interpolates between a pixel and its right, lower and diagonal neighbours. Each
// output takes 9/16 of the pixel in its corner, 3/16 of the two beside that, and 1/16 of the last.

#pragma once

#include "libs/graphics/scalers/neighbourhood.h"

namespace ovn {

// Form decides the arithmetic: exact sums in 16-bit lanes, or repeated halving within bytes, which
// rounds at each step but needs no wider lanes.
template <typename Form>
struct BilinearFilter {
    static constexpr int kMargin = 1;

    Form form;

    Block<Quad> operator()(const Neighbourhood& around) const
    {
        const Block<Quad> corners{around.pixels(0, 0), around.pixels(1, 0), around.pixels(0, 1),
                                  around.pixels(1, 1)};
        if constexpr (Form::kInterpolatesExactly)
            return exactly(corners);
        else
            return byHalving(corners, around.has(1, 0));
    }

private:
    static Block<Quad> exactly(const Block<Quad>& corners)
    {
        const auto& [own, right, below, diagonal] = corners;
        // The weights add up to 16/16, so four equal corners would only give the same colour back.
        if (!Any((own ^ right) | (own ^ below) | (own ^ diagonal)))
            return Block<Quad>::filledWith(own);

        // Every other byte at a time, which leaves each room for sixteen times itself.
        const auto sixteenths = [&](int shift) {
            const auto bytes = [shift](Quad pixels) {
                return std::bit_cast<QuadHalves>(pixels) >> shift & 0xFF;
            };
            // Applied down the columns and then across the rows, 3 to 1 twice gives 9, 3, 3 and 1.
            // With 100 in `own` and 20 elsewhere, upperLeft is 320, upperRight 80 and the top-left
            // sum 1040, which is 65 after division by 16.
            const auto lean = [](QuadHalves near, QuadHalves far) { return 3 * near + far; };
            const QuadHalves upperLeft = lean(bytes(own), bytes(below));
            const QuadHalves upperRight = lean(bytes(right), bytes(diagonal));
            const QuadHalves lowerLeft = lean(bytes(below), bytes(own));
            const QuadHalves lowerRight = lean(bytes(diagonal), bytes(right));
            return Block<QuadHalves>{lean(upperLeft, upperRight), lean(upperRight, upperLeft),
                                     lean(lowerLeft, lowerRight), lean(lowerRight, lowerLeft)};
        };
        const auto join = [](QuadHalves low, QuadHalves high) {
            // A sum is at most 16 * 255 = 4080, so it fits its lane even when shifted up by 4. The
            // mask drops the remainder, which would otherwise spill into the low byte's place.
            return std::bit_cast<Quad>(low >> 4 | (high << 4 & 0xFF00));
        };
        const Block<QuadHalves> low = sixteenths(0);
        const Block<QuadHalves> high = sixteenths(8);
        return {join(low.topLeft, high.topLeft), join(low.topRight, high.topRight),
                join(low.bottomLeft, high.bottomLeft), join(low.bottomRight, high.bottomRight)};
    }

    static Block<Quad> byHalving(const Block<Quad>& corners, SignedQuad hasRight)
    {
        // Halving before each addition keeps a sum of two from carrying into the next byte.
        const auto half = [](Quad pixels) { return Fraction<2>(pixels); };
        const Quad own = half(corners.topLeft);
        const Quad right = half(corners.topRight);
        const Quad below = half(corners.bottomLeft);
        const Quad diagonal = half(corners.bottomRight);

        const Quad falling = half(own + diagonal);
        const Quad rising = half(below + right) + kEveryByte;
        const Quad middle = half(rising + falling);
        // A quarter of each diagonal pair and an eighth of all four combine to 3/16 of `below` and
        // `right` and 1/16 of `own` and `diagonal`. Adding half of `own` brings it to 9/16: 160
        // there and 0 elsewhere gives 80 + 10 = 90, rounding aside.
        const Quad forFalling = half(rising + middle);
        const Quad forRising = half(falling + middle + kEveryByte);

        // Without a right neighbour the blend is vertical only: the top-left output becomes 3/4
        // `own` and 1/4 `below`.
        const Quad atEdge = half(own + below);
        return {own + (hasRight ? forFalling : atEdge), right + (hasRight ? forRising : atEdge),
                below + (hasRight ? forRising : atEdge),
                diagonal + (hasRight ? forFalling : atEdge)};
    }
};

} // namespace ovn
