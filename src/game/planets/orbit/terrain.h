// The elevations of a world: faults and craters for a rocky one, bands and storms for a gas giant.

#pragma once

#include "game/planets/nodes.h"

namespace ovn {

/// Signed bytes, row by row.
struct ElevationMap {
    explicit ElevationMap(EXTENT extent = kMapSize)
        : size(extent), cells(static_cast<std::size_t>(extent.width * extent.height))
    {
    }

    std::int8_t& at(int x, int y) { return cells[y * size.width + x]; }
    [[nodiscard]] std::int8_t at(int x, int y) const { return cells[y * size.width + x]; }

    std::span<std::int8_t> rows(int first, int count)
    {
        return std::span(cells).subspan(first * size.width, count * size.width);
    }

    bool operator==(const ElevationMap&) const = default;

    EXTENT size;
    std::vector<std::int8_t> cells;
};

/// Draws from the global generator.
ElevationMap GenerateTopography(const PLANET_TYPE_DATA& type);

/// The lander's map is this many times as wide and as high as the flat map.
inline constexpr int kSurfaceScale = 4;
inline constexpr EXTENT kSurfaceSize = {kMapSize.width * kSurfaceScale,
                                        kMapSize.height* kSurfaceScale};

/// Fills in the ground between the points of `map`. Its roughness comes from a generator of its
/// own, and differs from visit to visit.
ElevationMap EnlargeTopography(const ElevationMap& map, const PLANET_TYPE_DATA& type);

/// How far each point stands above its surroundings, by which the sphere is shaded.
ElevationMap LocalRelief(ElevationMap map);

} // namespace ovn
