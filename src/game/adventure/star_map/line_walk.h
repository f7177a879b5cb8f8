// Going from one point to another in single steps, along the straightest line of them.

#pragma once

#include "libs/graphics/geometry.h"

#include <cstdlib>

namespace ovn {

class LineWalk {
public:
    LineWalk(POINT from, POINT to)
        : from_(from), way_(to - from), length_(std::max(std::abs(way_.x), std::abs(way_.y)))
    {
    }

    [[nodiscard]] int stepsLeft() const { return length_ - taken_; }
    [[nodiscard]] POINT position() const { return from_ + POINT{covered(way_.x), covered(way_.y)}; }
    void step() { ++taken_; }

private:
    [[nodiscard]] int covered(int way) const
    {
        return taken_ == 0 ? 0
                           : (2 * way * taken_ + (way < 0 ? -length_ : length_)) / (2 * length_);
    }

    POINT from_;
    POINT way_;
    int length_;
    int taken_ = 0;
};

} // namespace ovn
