// The radar in the menu box, which shows the flagship's neighbourhood during a flight.

#pragma once

#include "game/adventure/hyperspace/scenery.h"

namespace ovn {

/// How far stars, portals and fleets are known of, in universe units. The radar shows a little
/// less.
inline constexpr POINT kRadarReach = {504, 400};

/// One frame's picture. Making it draws the grid, and destroying it the flagship and the rim.
class RadarSweep {
public:
    explicit RadarSweep(POINT flagship);
    ~RadarSweep();
    RadarSweep(const RadarSweep&) = delete;
    RadarSweep& operator=(const RadarSweep&) = delete;

    void mark(POINT universe, AmbientPicture picture) const;

private:
    [[nodiscard]] POINT toRadar(POINT universe) const;
    void drawGrid() const;

    ContextGuard context_;
    BatchGuard batch_;
    POINT flagship_;
};

} // namespace ovn
