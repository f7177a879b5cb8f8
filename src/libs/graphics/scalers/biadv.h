// The advanced adaptive scaler: the adaptive one with likeness in place of equality, and with an
// eye for thin slanting lines.

#pragma once

#include "libs/graphics/scalers/biadapt.h"

#include <string_view>

namespace ovn {

/// A thin line that runs between a pixel and its neighbour and so colours the output there. Each
/// set has a bit for every pixel of the 4 by 4 neighbourhood, in reading order.
struct LineRule {
    /// The line has the pixel's own colour, or else the neighbour's.
    bool isOwnColor = false;
    unsigned line = 0;
    /// All of one side or the other must stand out from the line.
    unsigned firstSide = 0;
    unsigned secondSide = 0;

    /// From a picture with '#' for the line and '1' and '2' for its sides. 'o' is the pixel or
    /// neighbour whose colour it has.
    static constexpr LineRule from(std::string_view picture)
    {
        constexpr std::size_t kOwnPlace = 5;
        const auto places = [picture](char mark) {
            unsigned set = 0;
            for (std::size_t place = 0; place < picture.size(); ++place)
                set |= picture[place] == mark ? 1U << place : 0;
            return set;
        };
        return {picture[kOwnPlace] == 'o', places('#'), places('1'), places('2')};
    }

    /// The same rule for the right neighbour in place of the lower one.
    [[nodiscard]] constexpr LineRule transposed() const
    {
        const auto flip = [](unsigned set) {
            unsigned flipped = 0;
            for (int place = 0; place < 16; ++place)
                flipped |= (set >> place & 1) << (place % 4 * 4 + place / 4);
            return flipped;
        };
        return {isOwnColor, flip(line), flip(firstSide), flip(secondSide)};
    }
};

inline constexpr LineRule kOwnFallingLine = LineRule::from("11.."
                                                           "#o11"
                                                           "2.##"
                                                           "..22");
inline constexpr LineRule kOwnRisingLine = LineRule::from(".11#"
                                                          "1o#2"
                                                          "#.2."
                                                          "2...");
inline constexpr LineRule kLowerFallingLine = LineRule::from("1..."
                                                             "#.1."
                                                             "2o#1"
                                                             ".22#");
inline constexpr LineRule kLowerRisingLine = LineRule::from("..11"
                                                            "1.##"
                                                            "#o22"
                                                            "22..");

template <typename Form>
struct BiAdaptAdvFilter {
    static constexpr int kMargin = 2;

    Form form;

    [[nodiscard]] Pixel key(Pixel pixel) const { return form.likenessKey(pixel); }

    Block<Quad> operator()(const Neighbourhood& around) const
    {
        const Quad own = around.pixels(0, 0);
        const Quad right = around.pixels(1, 0);
        const Quad below = around.pixels(0, 1);
        const Quad diagonal = around.pixels(1, 1);
        const SignedQuad isFlat = ((own ^ right) | (own ^ below) | (own ^ diagonal)) == 0;
        if (!Any(~isFlat))
            return Block<Quad>::filledWith(own);

        const SignedQuad isSmoothDown = distances(around, kOwn, kBelow) <= kClose;
        const SignedQuad isSmoothAcross = distances(around, kOwn, kRight) <= kClose;
        const Quad down =
            side<kOwnFallingLine, kOwnRisingLine, kLowerFallingLine, kLowerRisingLine>(
                around, below, isSmoothDown);
        const Quad across = side<kOwnRisingLine.transposed(), kOwnFallingLine.transposed(),
                                 kLowerRisingLine.transposed(), kLowerFallingLine.transposed()>(
            around, right, isSmoothAcross);

        const SignedQuad isSmooth = isSmoothDown & isSmoothAcross;
        Quad middle = Average(right, below);
        if (Any(~isSmooth))
            middle = isSmooth ? middle : alongDiagonal(around, isSmoothDown | isSmoothAcross);
        if (const SignedQuad crosses = (own == diagonal) & (right == below) & ~isFlat; Any(crosses))
            middle = crosses ? ScarcerColor(own, right, vote(around)) : middle;
        return {own, across, down, isFlat ? own : middle};
    }

private:
    /// The strengths of likeness, and the squared distance beyond which a colour stands out.
    static constexpr int kClose = 30;
    static constexpr int kSimilar = 70;
    static constexpr int kRelated = 130;
    static constexpr int kStandsOut = 8000;

    static constexpr POINT kOwn{0, 0};
    static constexpr POINT kRight{1, 0};
    static constexpr POINT kBelow{0, 1};
    static constexpr POINT kDiagonal{1, 1};

    template <typename Measure>
    static SignedQuad perLane(const Measure& measure)
    {
        return SignedQuad{measure(0), measure(1), measure(2), measure(3)};
    }

    [[nodiscard]] SignedQuad distances(const Neighbourhood& around, POINT a, POINT b) const
    {
        return perLane([&](int lane) {
            return form.distance(around.key(a.x + lane, a.y), around.key(b.x + lane, b.y));
        });
    }

    /// The output between a pixel and a neighbour. The first of the rules that matches decides.
    template <LineRule... rules>
    [[nodiscard]] Quad side(const Neighbourhood& around, Quad neighbour, SignedQuad isSmooth) const
    {
        const Quad own = around.pixels(0, 0);
        Quad output = own == neighbour ? own : Average(own, neighbour);
        SignedQuad isOpen = ~isSmooth;
        const auto tryLine = [&]<LineRule rule>() {
            const Quad color = rule.isOwnColor ? own : neighbour;
            const SignedQuad isLine = matches<rule>(around, color, isOpen);
            output = isLine ? color : output;
            isOpen &= ~isLine;
        };
        if (Any(isOpen))
            (tryLine.template operator()<rules>(), ...);
        return output;
    }

    template <LineRule rule>
    [[nodiscard]] SignedQuad matches(const Neighbourhood& around, Quad color,
                                     SignedQuad isOpen) const
    {
        const SignedQuad isLine =
            isOpen & allOf<rule.line>([&](int i, int j) { return around.pixels(i, j) == color; });
        if (!Any(isLine))
            return isLine;
        const auto standsOut = [&](int i, int j) {
            return perLane([&](int lane) {
                       return form.squaredDistance(color[lane], around.pixel(i + lane, j));
                   }) > kStandsOut;
        };
        return isLine & (allOf<rule.firstSide>(standsOut) | allOf<rule.secondSide>(standsOut));
    }

    template <unsigned places, typename Test>
    static SignedQuad allOf(const Test& test)
    {
        if constexpr (places == 0) {
            return ~SignedQuad{};
        } else {
            constexpr int kFirst = std::countr_zero(places);
            return test(kFirst % 4 - 1, kFirst / 4 - 1) & allOf<places ^ 1U << kFirst>(test);
        }
    }

    /// The bottom-right output where an edge crosses the block: it follows the likelier diagonal.
    [[nodiscard]] Quad alongDiagonal(const Neighbourhood& around, SignedQuad hasSmoothSide) const
    {
        const Quad own = around.pixels(0, 0);
        const Quad right = around.pixels(1, 0);
        const Quad below = around.pixels(0, 1);
        const Quad diagonal = around.pixels(1, 1);
        const SignedQuad fall = distances(around, kOwn, kDiagonal);
        const SignedQuad rise = distances(around, kRight, kBelow);

        // Of two possible lines, the brighter is taken to lie in front.
        const SignedQuad ownIsBrighter =
            perLane([&](int lane) {
                return form.luminance(own[lane]) - form.luminance(right[lane]);
            }) > 0;
        const SignedQuad surelyRises =
            (rise <= kClose) & (distances(around, kRight, kDiagonal) <= kClose);
        const SignedQuad surelyFalls = hasSmoothSide & (fall <= kClose);
        const SignedQuad ratherFalls = (fall <= kRelated) & ((rise > kRelated) | ownIsBrighter);

        const Quad otherwise =
            rise <= kRelated ? Average(right, below) : Average(own, right, below, diagonal);
        return ~surelyRises & (surelyFalls | ratherFalls) ? Average(own, diagonal) : otherwise;
    }

    [[nodiscard]] SignedQuad vote(const Neighbourhood& around) const
    {
        SignedQuad lead{};
        for (const POINT voter : kBlockRing) {
            // A true comparison is -1.
            const SignedQuad isForRight = distances(around, voter, kRight) <= kSimilar;
            lead += distances(around, voter, kOwn) <= kSimilar ? 1 : isForRight;
        }
        return lead;
    }
};

} // namespace ovn
