// Fixed-point motion. A speed is in world units a frame; the components of a velocity are in
// thirty-seconds of that.

#pragma once

#include "game/state/velocity_desc.h"
#include "libs/graphics/geometry.h"

namespace ovn {

inline constexpr int kVelocityScale = 32;

/// The whole world units that `components` cover in a frame, rounded down.
constexpr POINT VelocityToWorld(POINT components)
{
    return {components.x >> 5, components.y >> 5};
}

POINT GetCurrentVelocityComponents(const VELOCITY_DESC& velocity);

/// The way covered in the next `frames`, in world units. Keeps the fractions that are left over.
POINT GetNextVelocityComponents(VELOCITY_DESC& velocity, int frames);

/// The same, as a forecast that leaves the velocity alone.
inline POINT DisplacementAfter(VELOCITY_DESC velocity, int frames)
{
    return GetNextVelocityComponents(velocity, frames);
}

/// The travel angle follows `facing` even at speed 0.
void SetVelocityVector(VELOCITY_DESC& velocity, int speed, int facing);

void SetVelocityComponents(VELOCITY_DESC& velocity, POINT components);
void DeltaVelocityComponents(VELOCITY_DESC& velocity, POINT change);

/// Slows a velocity that is faster than `speed` down to it.
void LimitSpeed(VELOCITY_DESC& velocity, int speed);

bool IsMoving(const VELOCITY_DESC& velocity);

} // namespace ovn
