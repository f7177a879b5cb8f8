// The window on the arena. It always looks at the arena's centre; to follow the ships, everything
// in the arena is scrolled instead. The zoom is each player's own affair, and no rule may depend on
// it.

#pragma once

#include "libs/graphics/geometry.h"

namespace ovn {

/// A zoom is the width of the view, in 256ths of the closest view's.
inline constexpr int kClosestZoom = 256;
inline constexpr int kFarthestZoom = 1024;

struct View {
    int zoom = kClosestZoom;
    bool zoomed = false; ///< The zoom has changed this frame.
    POINT scroll;        ///< This frame's, in world units.

    /// The point of the arena at the window's top left corner.
    [[nodiscard]] POINT origin() const;
    /// Which of a picture's three sizes is drawn, and at what scale.
    [[nodiscard]] int imageSize() const;
    [[nodiscard]] int imageScale() const;
    /// The pixel of the window for a point of the arena, or of a layer `depth` times as far away.
    [[nodiscard]] POINT toWindow(POINT world, int depth = 1) const;
};

/// Frames the ships, which are reported to it one by one in every frame.
class Camera {
public:
    void watch(POINT ship);

    /// Settles this frame's view, and forgets the ships.
    View settle();

private:
    [[nodiscard]] int nextZoom() const;

    std::optional<int> zoom_;
    int shipCount_ = 0;
    POINT focus_;
    POINT spread_; ///< The distance between the ships along each axis.
};

/// The zoom that shows two ships which are `spread` apart. Step zoom is slow to leave `current`.
int CalcReduction(POINT spread, std::optional<int> current);

bool IsZoomSmooth();

} // namespace ovn
