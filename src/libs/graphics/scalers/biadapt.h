// The adaptive scaler: it blends only towards neighbours that differ, and keeps diagonals of one
// exact colour connected.

#pragma once

#include "libs/graphics/scalers/neighbourhood.h"

namespace ovn {

/// The pixels around the block of a pixel and its right, lower and diagonal neighbours.
inline constexpr POINT kBlockRing[] = {{0, -1}, {1, -1}, {2, 0},  {2, 1},
                                       {1, 2},  {0, 2},  {-1, 1}, {-1, 0}};

/// Where two diagonals cross, the colour that is scarcer around them is the line and wins. `lead`
/// is by how many votes `own` is the more common.
inline Quad ScarcerColor(Quad own, Quad other, SignedQuad lead)
{
    return lead > 0 ? other : lead < 0 ? own : Average(own, other);
}

template <typename Form>
struct BiAdaptFilter {
    static constexpr int kMargin = 2;

    Form form;

    Block<Quad> operator()(const Neighbourhood& around) const
    {
        const Quad own = around.pixels(0, 0);
        const Quad right = around.pixels(1, 0);
        const Quad below = around.pixels(0, 1);
        const Quad diagonal = around.pixels(1, 1);
        if (!Any((own ^ right) | (own ^ below) | (own ^ diagonal)))
            return Block<Quad>::filledWith(own);

        const SignedQuad falls = own == diagonal;
        const SignedQuad rises = right == below;
        Quad middle = rises ? right : falls ? own : Average(own, right, below, diagonal);
        if (const SignedQuad crosses = falls & rises & (own != right); Any(crosses))
            middle = crosses ? ScarcerColor(own, right, vote(around, own, right)) : middle;

        const Quad downwards = below == own ? own : Average(own, below);
        const Quad atEdge = around.has(1, 0) ? own : downwards;
        return {own, right == own ? own : Average(own, right), downwards,
                around.has(1, 1) ? middle : atEdge};
    }

private:
    static SignedQuad vote(const Neighbourhood& around, Quad own, Quad other)
    {
        SignedQuad lead{};
        for (const auto [i, j] : kBlockRing) {
            // A true comparison is -1.
            const Quad voter = around.pixels(i, j);
            lead += around.has(i, j) & ((voter == other) - (voter == own));
        }
        return lead;
    }
};

} // namespace ovn
