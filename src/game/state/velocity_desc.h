// A fixed-point velocity as battles compute with it and as saves and checksums store it. The
// arithmetic is in game/battle.

#pragma once

#include <cstdint>

namespace ovn {

/// The motion along one axis, in world units a frame.
struct VelocityAxis {
    std::int16_t vector = 0; ///< Whole units.
    std::int16_t fract = 0;  ///< Thirty-seconds, 0 to 31.
    std::int16_t error = 0;  ///< Thirty-seconds gathered but not yet applied.
    /// 1 when moving forward; else 0xFF in the low byte and twice `fract` in the high one.
    std::uint16_t incr = 0;
};

struct VELOCITY_DESC {
    std::uint16_t travel_angle = 0; ///< 0 to 63, or 64 when at rest.
    VelocityAxis x;
    VelocityAxis y;
};

} // namespace ovn
