// Game time, in ticks of 1/840 second. All reading of time and all sleeping goes through here, so
// that tests can link a virtual clock in place of the real one.

#pragma once

#include <cstdint>

namespace ovn {

using TimeCount = std::uint32_t;

inline constexpr TimeCount kOneSecond = 840;

constexpr TimeCount TicksFromMs(std::uint32_t ms)
{
    return static_cast<TimeCount>(std::uint64_t{ms} * kOneSecond / 1000);
}

constexpr std::uint32_t MsFromTicks(TimeCount ticks)
{
    return static_cast<std::uint32_t>(std::uint64_t{ticks} * 1000 / kOneSecond);
}

TimeCount GetTimeCounter();

/// The same clock in milliseconds, for alarms and sound. It wraps after 49 days.
std::uint32_t GetMilliseconds();

void SleepThread(TimeCount ticks);

/// Sleeps a millisecond even when `wakeTime` has passed, so that a polling loop always yields.
void SleepThreadUntil(TimeCount wakeTime);

/// Gives the other threads a millisecond.
void TaskSwitch();

} // namespace ovn
