/*
 * Turns held controls into pulses that repeat ever faster. Each control has a timer, and one more,
 * the gestalt timer, follows whether anything at all is held. ForEachControl() walks states and
 * timers side by side, so both need the same layout.
 */
#include "game/shell/key_repeat.h"

#include <algorithm>
#include <utility>

namespace ovn {
namespace {

/// Calls `visit` with each control's value in all of `records`.
template <typename Visit, typename... Records>
void ForEachControl(Visit visit, Records&... records)
{
    for (std::size_t keyTemplate = 0; keyTemplate < kNumTemplates; ++keyTemplate) {
        for (std::size_t control = 0; control < kNumFlightControls; ++control)
            visit(records.flight[keyTemplate][control]...);
    }
    for (std::size_t control = 0; control < kNumMenuControls; ++control)
        visit(records.menu[control]...);
}

} // namespace

bool AnyActive(const INPUT_STATE& state)
{
    bool any = false;
    ForEachControl([&](std::int32_t counter) { any |= counter != 0; }, state);
    return any;
}

KeyRepeat KeyRepeater::configure(KeyRepeat repeat, TimeCount now)
{
    // Keeps wasHeld, so a key that is down during the change does not pulse at once but waits the
    // full first delay.
    const auto restart = [&](Timer& timer) { timer = {timer.wasHeld, now, repeat.firstDelay}; };
    ForEachControl(restart, timers_);
    restart(gestaltTimer_);
    return std::exchange(repeat_, repeat);
}

INPUT_STATE KeyRepeater::update(const INPUT_STATE& held, TimeCount now)
{
    const bool allAreDue = isDue(gestaltTimer_, AnyActive(held), now);
    INPUT_STATE pulses = held;
    ForEachControl(
        [&](std::int32_t& pulse, Timer& timer) {
            // Called in either mode, because isDue() also advances the timer.
            const bool thisIsDue = isDue(timer, pulse != 0, now);
            if (!(repeat_.gestalt ? allAreDue : thisIsDue))
                pulse = 0;
        },
        pulses, timers_);
    return pulses;
}

void KeyRepeater::forgetHeld()
{
    ForEachControl([](Timer& timer) { timer.wasHeld = false; }, timers_);
    gestaltTimer_.wasHeld = false;
}

bool KeyRepeater::isDue(Timer& timer, bool isHeld, TimeCount now) const
{
    // Stores the new state in every case; a key repeats only if it was held before and still is.
    const bool isRepeating = std::exchange(timer.wasHeld, isHeld) && isHeld;
    if (isRepeating && now - timer.lastPulse < timer.delay)
        return false;
    // With kMenuKeyRepeat, pulses follow the press after 420, then 350, 280 and so on down to 70,
    // where they stay. The inner minimum keeps the subtraction from going below 0.
    const TimeCount shorter = timer.delay - std::min(timer.delay, repeat_.step);
    timer.delay = isRepeating ? std::max(shorter, repeat_.shortestDelay) : repeat_.firstDelay;
    timer.lastPulse = now;
    return isHeld;
}

} // namespace ovn
