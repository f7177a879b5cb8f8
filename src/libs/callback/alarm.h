// Functions that run once a delay has passed. There is no thread behind them: the network's wait
// loops call Alarm_process. For the game thread only.

#pragma once

#include <cstdint>
#include <functional>

namespace ovn {

/// Names one alarm and is never used again, so removing an alarm that has run does no harm.
enum class AlarmID : std::uint64_t { None };

inline constexpr std::uint32_t kNoAlarmPending = 0xFFFFFFFF;

/// Both drop all pending alarms without running them.
void Alarm_init();
void Alarm_uninit();

AlarmID Alarm_addRelativeMs(std::uint32_t delayMs, std::function<void()> callback);
void Alarm_remove(AlarmID alarm);

/// Runs the alarms that are due, the earliest first.
void Alarm_process();

/// 0 when an alarm is due already; kNoAlarmPending when there is none.
std::uint32_t Alarm_timeBeforeNextMs();

} // namespace ovn
