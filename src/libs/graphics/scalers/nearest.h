// The scaler that repeats each pixel.

#pragma once

#include "libs/graphics/scalers/neighbourhood.h"

namespace ovn {

template <typename Form>
struct NearestFilter {
    static constexpr int kMargin = 0;

    Form form;

    Block<Quad> operator()(const Neighbourhood& around) const
    {
        return Block<Quad>::filledWith(around.pixels(0, 0));
    }
};

} // namespace ovn
