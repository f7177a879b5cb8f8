// Where crew, minerals and fuel show in the starbase's pictures of the flagship. The foremost
// modules fill first.

#pragma once

#include "libs/graphics/color.h"
#include "libs/graphics/geometry.h"

namespace ovn {

/// Minerals and fuel show as rows, one for each of these amounts.
inline constexpr int kMassPerRow = 50;
inline constexpr int kFuelPerRow = 1000;

struct StowageMark {
    POINT corner; ///< In the space window.
    COLOR color;
    COLOR core{}; ///< The middle of a row of fuel.

    bool operator==(const StowageMark&) const = default;
};

struct Stowage {
    int capacity = 0;
    std::optional<StowageMark> mark{}; ///< Nothing for an amount that no module holds.
};

/// Marks the bunk of the next to join a crew of this size.
Stowage GetCPodCapacity(int crew);

/// Marks the last full row of this mass of minerals.
Stowage GetSBayCapacity(int mass);

/// Marks the row that fills next. The reserve does not show.
Stowage GetFTankCapacity(int fuel);

} // namespace ovn
