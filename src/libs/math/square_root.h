// The integer square root behind every distance and speed, exact on every machine.

#pragma once

#include <cstdint>

namespace ovn {

/// Rounded down.
constexpr std::uint16_t square_root(std::uint32_t value)
{
    std::uint32_t root = 0;
    for (std::uint32_t square = 1u << 30; square != 0; square >>= 2) {
        const std::uint32_t trial = root + square;
        root >>= 1;
        if (value >= trial) {
            value -= trial;
            root += square;
        }
    }
    return static_cast<std::uint16_t>(root);
}

} // namespace ovn
