// The orbited world as a lit, turning sphere. All floating-point work is done once, for a table of
// each pixel's light and place on the flat map; turning slides that map past the table.

#pragma once

#include "game/planets/orbit/terrain.h"
#include "libs/graphics/frame.h"

namespace ovn {

enum class ShieldStyle { None, Steady, Throbbing };

struct SphereSetting {
    POINT fromSun;
    int axialTilt = 0; ///< An odd one turns the sphere backwards.
    ShieldStyle shield = ShieldStyle::None;
};

class PlanetSphere {
public:
    static constexpr int kRadius = 37;
    static constexpr int kDiameter = 2 * kRadius + 1;

    /// The first frame is ready afterwards.
    PlanetSphere(std::span<const COLOR> flatMap, const ElevationMap& relief, SphereSetting setting);

    /// Turns by one column of the map.
    void prepareNextRotationFrame();

    [[nodiscard]] FRAME globeFrame() const { return globe_[buffer_]; }
    /// Null for a world without a shield.
    [[nodiscard]] FRAME haloFrame() const { return halo_[buffer_]; }

private:
    struct Texel {
        std::uint8_t r, g, b;
        std::int8_t relief;
    };

    /// A pixel of the disc. Light and weights are in 65536ths.
    struct Sample {
        int pixel = 0;
        int light = 0;
        std::array<int, 4> texels{}; ///< At column 0; the first is the primary one.
        std::array<int, 4> weights{};
    };

    static Sample project(POINT offset, int axialTilt);
    [[nodiscard]] COLOR shade(const Sample& sample, int throb) const;

    ShieldStyle shield_;
    int direction_;
    int column_ = 0;
    int buffer_ = 1; ///< One frame may still be queued for the screen while the other is painted.
    std::vector<Texel> globeMap_;
    std::vector<Sample> samples_;
    std::vector<COLOR> pixels_;
    std::vector<COLOR> steadyHalo_;
    DRAWABLE globe_;
    DRAWABLE halo_;
};

} // namespace ovn
