/*
 * Keeps each axis of a velocity as whole world units a frame plus a fraction in thirty-seconds,
 * and gives out whole steps while the rest gathers in the axis. To change or limit a velocity, its
 * components are read back, altered and stored again. Storing cuts them to 16 bits and drops the
 * rest gathered so far.
 */
#include "game/battle/velocity.h"

#include "game/battle/angles.h"
#include "game/battle/counters.h"

#include <cstdlib>

namespace ovn {
namespace {

constexpr int kStepForward = 0x01;
constexpr int kStepBackward = 0xFF;

// The fraction is kept positive, and the low byte of incr tells which way it counts. A negative
// axis also holds twice the fraction in the high byte, for ReadComponent to undo the sign: -70
// becomes -2, 6 and 12, and -64 + 6 - 12 is -70 again.
VelocityAxis StoreComponent(std::int16_t component)
{
    const int fraction = std::abs(component) % kVelocityScale;
    return {.vector = ToSignedWord(component / kVelocityScale),
            .fract = ToSignedWord(fraction),
            .incr = ToWord(component >= 0 ? kStepForward : (2 * fraction) << 8 | kStepBackward)};
}

int ReadComponent(const VelocityAxis& axis)
{
    return axis.vector * kVelocityScale + axis.fract - (axis.incr >> 8);
}

int Advance(VelocityAxis& axis, int frames)
{
    // Starting without error, ten frames at component 70 gather 10 * 6 = 60, which is one step and
    // 28 left over, so the way is 20 + 1 = 21 units. The cast makes the low byte 0xFF a step of
    // -1.
    const int gathered = ToWord(frames * axis.fract + axis.error);
    const auto step = static_cast<std::int8_t>(axis.incr);
    axis.error = ToSignedWord(gathered % kVelocityScale);
    return ToSignedWord(frames * axis.vector + step * (gathered / kVelocityScale));
}

VELOCITY_DESC MakeVelocity(int angle, POINT components)
{
    return {ToWord(angle), StoreComponent(ToSignedWord(components.x)),
            StoreComponent(ToSignedWord(components.y))};
}

} // namespace

POINT GetCurrentVelocityComponents(const VELOCITY_DESC& velocity)
{
    return {ReadComponent(velocity.x), ReadComponent(velocity.y)};
}

POINT GetNextVelocityComponents(VELOCITY_DESC& velocity, int frames)
{
    return {Advance(velocity.x, frames), Advance(velocity.y, frames)};
}

void SetVelocityVector(VELOCITY_DESC& velocity, int speed, int facing)
{
    velocity =
        MakeVelocity(FacingToAngle(facing), Ahead(facing, ToSignedWord(speed * kVelocityScale)));
}

void SetVelocityComponents(VELOCITY_DESC& velocity, POINT components)
{
    const int angle = ARCTAN({ToSignedWord(components.x), ToSignedWord(components.y)});
    velocity = angle == kNoDirection ? VELOCITY_DESC{.travel_angle = kNoDirection}
                                     : MakeVelocity(angle, components);
}

void DeltaVelocityComponents(VELOCITY_DESC& velocity, POINT change)
{
    SetVelocityComponents(velocity, GetCurrentVelocityComponents(velocity) + change);
}

void LimitSpeed(VELOCITY_DESC& velocity, int speed)
{
    const int limit = speed * kVelocityScale;
    const POINT components = GetCurrentVelocityComponents(velocity);
    // A velocity within the limit is not stored anew, so it keeps its gathered fraction.
    if (LengthSquared(components) > LengthSquared({limit, 0}))
        SetVelocityComponents(velocity, Polar(ARCTAN(components), limit));
}

bool IsMoving(const VELOCITY_DESC& velocity)
{
    return GetCurrentVelocityComponents(velocity) != POINT{};
}

} // namespace ovn
