// The pictures that many screens of an adventure share, loaded for the length of a game.

#pragma once

#include "libs/graphics/context.h"

namespace ovn {

inline DRAWABLE FlagStatFrame; ///< The status panel, and the pieces of the flagship on it.
inline DRAWABLE FontGradFrame; ///< Font effects.
inline DRAWABLE MiscDataFrame; ///< Icons of minerals, stars and devices.

/// The menu box, for the radar and the lander.
inline OwnedContext RadarContext;

/// The frames of FontGradFrame.
enum class FontGradient { ShipName, FuelLabel, CrewLabel, ShipTitle, MountLabel, StatLabel };

inline FRAME ElementIcon(int elementClass)
{
    constexpr int kFirstFrame = 11;
    constexpr int kFramesPerClass = 5;
    return MiscDataFrame[kFirstFrame + kFramesPerClass * elementClass];
}

inline FRAME DeviceIcon(int device)
{
    constexpr int kFirstFrame = 77;
    return MiscDataFrame[kFirstFrame + device];
}

inline FRAME BioMassIcon()
{
    constexpr int kFrame = 68;
    return MiscDataFrame[kFrame];
}

} // namespace ovn
