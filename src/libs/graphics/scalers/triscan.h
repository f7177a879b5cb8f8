// Scale2x for pictures with shading: neighbours need only be alike, and a corner that they cut off
// gets their average.

#pragma once

#include "libs/graphics/scalers/neighbourhood.h"

namespace ovn {

template <typename Form>
struct TriScanFilter {
    // Outputs depend on the four direct neighbours, so a change reaches one pixel further.
    static constexpr int kMargin = 1;

    Form form;

    [[nodiscard]] Pixel key(Pixel pixel) const { return form.likenessKey(pixel); }

    Block<Quad> operator()(const Neighbourhood& around) const
    {
        // A shortcut for flat areas. A pixel whose upper and lower, or left and right, keys are
        // equal keeps its own colour in scale() too, so the slow path runs only if one of the four
        // has both pairs different.
        if (!Any((around.keys(0, -1) != around.keys(0, 1)) &
                 (around.keys(-1, 0) != around.keys(1, 0))))
            return Block<Quad>::filledWith(around.pixels(0, 0));
        return around.oneByOne([this](const Neighbourhood& single) { return scale(single); });
    }

private:
    // Measured in doubled components: in the SSE form, byte differences that add up to 50 are
    // still alike, and 51 are not.
    static constexpr int kThreshold = 100;

    [[nodiscard]] bool alike(Pixel keyA, Pixel keyB) const
    {
        return form.distance(keyA, keyB) <= kThreshold;
    }

    [[nodiscard]] Block<Pixel> scale(const Neighbourhood& around) const
    {
        const Pixel own = around.pixel(0, 0);
        if (alike(around.key(0, -1), around.key(0, 1)) ||
            alike(around.key(-1, 0), around.key(1, 0)))
            return Block<Pixel>::filledWith(own);

        // The signs choose the neighbours: corner(1, -1) compares the right one with the upper
        // one.
        const auto corner = [&](int i, int j) {
            const bool isCutOff = alike(around.key(i, 0), around.key(0, j));
            return isCutOff ? Average(around.pixel(i, 0), around.pixel(0, j)) : own;
        };
        return {corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)};
    }
};

} // namespace ovn
