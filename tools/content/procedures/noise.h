// Repeatable randomness for procedures, the same on every machine.

#pragma once

#include <cmath>
#include <cstdint>

namespace ovn::content {

/// Well-mixed bits that depend on all three numbers.
constexpr std::uint32_t Hash(int seed, int x, int y = 0)
{
    std::uint32_t bits = static_cast<std::uint32_t>(seed) * 0x9E3779B1U ^
                         static_cast<std::uint32_t>(x) * 0x85EBCA77U ^
                         static_cast<std::uint32_t>(y) * 0xC2B2AE3DU;
    bits = (bits ^ bits >> 16) * 0x7FEB352DU;
    bits = (bits ^ bits >> 15) * 0x846CA68BU;
    return bits ^ bits >> 16;
}

/// From 0 up to 1.
constexpr double UnitHash(int seed, int x, int y = 0)
{
    return Hash(seed, x, y) / 4294967296.0;
}

/// Smooth noise from 0 to 1, with features about one unit across and finer ones on top. It is
/// floating point, so not for shapes that collide.
inline double Clouds(int seed, double x, double y, int octaves = 4)
{
    const auto ease = [](double t) { return t * t * (3 - 2 * t); };
    double sum = 0;
    double weights = 0;
    for (int octave = 0; octave < octaves; ++octave, x *= 2, y *= 2) {
        const int column = static_cast<int>(std::floor(x));
        const int row = static_cast<int>(std::floor(y));
        const auto along = [&](int line) {
            return std::lerp(UnitHash(seed + octave, column, line),
                             UnitHash(seed + octave, column + 1, line), ease(x - column));
        };
        const double weight = std::pow(0.55, octave);
        sum += weight * std::lerp(along(row), along(row + 1), ease(y - row));
        weights += weight;
    }
    return sum / weights;
}

} // namespace ovn::content
