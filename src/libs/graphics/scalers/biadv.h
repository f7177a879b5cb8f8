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
        if (!Any((own ^ around.pixels(1, 0)) | (own ^ around.pixels(0, 1)) |
                 (own ^ around.pixels(1, 1))))
            return Block<Quad>::filledWith(own);
        return around.oneByOne([this](const Neighbourhood& single) { return scale(single); });
    }

private:
    /// The strengths of likeness, and the squared distance beyond which a colour stands out.
    static constexpr int kClose = 30;
    static constexpr int kSimilar = 70;
    static constexpr int kRelated = 130;
    static constexpr int kStandsOut = 8000;

    /// The output between a pixel and a neighbour, and whether the two are close in colour.
    struct Side {
        Pixel output;
        bool isSmooth;
    };

    [[nodiscard]] Block<Pixel> scale(const Neighbourhood& around) const
    {
        const Pixel own = around.pixel(0, 0);
        if (around.pixel(1, 0) == own && around.pixel(0, 1) == own)
            return {own, own, own, around.pixel(1, 1) == own ? own : Average(own, own)};

        const Side down =
            side<kOwnFallingLine, kOwnRisingLine, kLowerFallingLine, kLowerRisingLine>(around, 0,
                                                                                       1);
        const Side across =
            side<kOwnRisingLine.transposed(), kOwnFallingLine.transposed(),
                 kLowerRisingLine.transposed(), kLowerFallingLine.transposed()>(around, 1, 0);
        return {own, across.output, down.output, middle(around, down.isSmooth + across.isSmooth)};
    }

    /// The first of the rules that matches decides.
    template <LineRule... rules>
    [[nodiscard]] Side side(const Neighbourhood& around, int i, int j) const
    {
        const Pixel own = around.pixel(0, 0);
        const Pixel neighbour = around.pixel(i, j);
        Pixel output = own == neighbour ? own : Average(own, neighbour);
        if (form.alike(around.key(0, 0), around.key(i, j), kClose))
            return {output, true};

        const auto tryLine = [&]<LineRule rule>() {
            const Pixel color = rule.isOwnColor ? own : neighbour;
            const bool isLine = matches<rule>(around, color);
            output = isLine ? color : output;
            return isLine;
        };
        (tryLine.template operator()<rules>() || ...);
        return {output, false};
    }

    template <LineRule rule>
    [[nodiscard]] bool matches(const Neighbourhood& around, Pixel color) const
    {
        const auto standsOut = [&](Pixel pixel) {
            return form.squaredDistance(color, pixel) > kStandsOut;
        };
        return allOf<rule.line>(around, [color](Pixel pixel) { return pixel == color; }) &&
               (allOf<rule.firstSide>(around, standsOut) ||
                allOf<rule.secondSide>(around, standsOut));
    }

    template <unsigned places, typename Test>
    static bool allOf(const Neighbourhood& around, const Test& test)
    {
        if constexpr (places == 0) {
            return true;
        } else {
            constexpr int kFirst = std::countr_zero(places);
            return test(around.pixel(kFirst % 4 - 1, kFirst / 4 - 1)) &&
                   allOf<places ^ 1U << kFirst>(around, test);
        }
    }

    /// The bottom-right output, which lies on both diagonals of the block.
    [[nodiscard]] Pixel middle(const Neighbourhood& around, int smoothSides) const
    {
        const Pixel own = around.pixel(0, 0);
        const Pixel right = around.pixel(1, 0);
        const Pixel below = around.pixel(0, 1);
        const Pixel diagonal = around.pixel(1, 1);
        if (own == diagonal && right == below)
            return ScarcerColor(own, right, vote(around));

        const Pixel falling = Average(own, diagonal);
        const Pixel rising = Average(right, below);
        const auto falls = [&](int strength) {
            return form.alike(around.key(0, 0), around.key(1, 1), strength);
        };
        const auto rises = [&](int strength) {
            return form.alike(around.key(1, 0), around.key(0, 1), strength);
        };
        if (smoothSides == 2 ||
            (rises(kClose) && form.alike(around.key(1, 0), around.key(1, 1), kClose)))
            return rising;
        if (smoothSides == 1 && falls(kClose))
            return falling;
        if (!rises(kRelated))
            return falls(kRelated) ? falling : Average(own, right, below, diagonal);
        // Of two possible lines, the brighter is taken to lie in front.
        return falls(kRelated) && form.luminance(right) < form.luminance(own) ? falling : rising;
    }

    [[nodiscard]] int vote(const Neighbourhood& around) const
    {
        int lead = 0;
        for (const auto [i, j] : kBlockRing) {
            if (form.alike(around.key(i, j), around.key(0, 0), kSimilar))
                ++lead;
            else if (form.alike(around.key(i, j), around.key(1, 0), kSimilar))
                --lead;
        }
        return lead;
    }
};

} // namespace ovn
