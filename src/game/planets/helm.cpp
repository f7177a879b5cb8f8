/*
 * Reads the player's keys into an order and applies it to the flagship. The ship's picture doubles
 * as its heading, so Steer turns the picture first and thrusts along the new facing in the same
 * frame. Turning and thrusting are paced by separate counters in the system state.
 */
#include "game/planets/helm.h"

#include "game/battle/angles.h"
#include "game/battle/velocity.h"
#include "game/shell/input_state.h"
#include "game/state/glob_data.h"

namespace ovn {
namespace {

constexpr int kAcceleration = 8;

void Thrust(VELOCITY_DESC& velocity, int angle, int maxSpeed)
{
    const auto tooFast = [maxSpeed](POINT components) {
        return LengthSquared(components) > std::int64_t{maxSpeed} * maxSpeed;
    };
    const POINT current = GetCurrentVelocityComponents(velocity);
    const POINT flatOut = Polar(angle, maxSpeed);
    const bool onCourse = velocity.travel_angle == angle;
    if (onCourse && current == flatOut)
        return;

    // A push that breaks the limit while the ship is on course is replaced by exactly full speed
    // along the angle.
    POINT wanted = current + Polar(angle, kAcceleration);
    if (tooFast(wanted) && !onCourse) {
        // At full speed it comes round by giving up some of its old way.
        wanted =
            current + Polar(angle, kAcceleration / 2) - Polar(velocity.travel_angle, kAcceleration);
    }
    SetVelocityComponents(velocity, tooFast(wanted) ? flatOut : wanted);
}

/// Whether something that is wanted may happen in this frame, and then not for `wait` more.
bool IsDue(bool wanted, int& counter, int wait)
{
    // The counter runs down even when nothing is wanted. With a wait of 1, a held key acts on
    // every second frame.
    const bool due = wanted && counter == 0;
    counter = due ? wait : std::max(counter - 1, 0);
    return due;
}

} // namespace

HelmOrder ReadHelm()
{
    const auto held = [](FlightControl control) { return Held(0, control); };
    return {.turn = int{held(FlightControl::Right)} - int{held(FlightControl::Left)},
            .thrust = held(FlightControl::Up)};
}

void Steer(SOLARSYS_STATE& state, HelmOrder order)
{
    constexpr int kThrustWait = 1;
    // This comes before the thrust test, so a turn alone stops the autopilot's thrust in the same
    // frame.
    if (order.turn != 0 || order.thrust)
        GlobData.autopilot = kNowhere;

    FRAME& picture = GlobData.ship_stamp.frame;
    if (IsDue(order.turn != 0, state.turnCounter, state.turnWait))
        picture = SetRelFrameIndex(picture, order.turn);
    if (IsDue(order.thrust || GlobData.autopilot != kNowhere, state.thrustCounter, kThrustWait))
        Thrust(GlobData.velocity, FacingToAngle(GetFrameIndex(picture)), state.maxSpeed);
}

} // namespace ovn
