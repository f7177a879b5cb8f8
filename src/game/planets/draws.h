// The ways in which world generation takes a draw apart.

#pragma once

#include "libs/math/random.h"

namespace ovn {

/// One value of the game generator.
class Draw {
public:
    Draw() : value_(ZEB_Random()) {}

    /// From 0, the lowest, to 3.
    [[nodiscard]] int byte(int index) const { return static_cast<int>(value_ >> 8 * index & 0xFF); }
    [[nodiscard]] int low() const { return static_cast<int>(value_ & 0xFFFF); }
    [[nodiscard]] int high() const { return static_cast<int>(value_ >> 16); }
    [[nodiscard]] bool odd() const { return (value_ & 1) != 0; }

private:
    std::uint32_t value_;
};

/// The state that the generator has reached.
inline std::uint32_t CurrentRandomSeed()
{
    const std::uint32_t seed = ZEB_SeedRandom(1);
    ZEB_SeedRandom(seed);
    return seed;
}

} // namespace ovn
