/*
 * Keeps pending alarms in a heap ordered by due time and runs them from Alarm_process. Clearing
 * the heap leaves the id counter alone, so ids stay unique after another Alarm_init.
 */
#include "libs/callback/alarm.h"

#include "libs/heap/heap.h"
#include "libs/time/clock.h"

namespace ovn {
namespace {

struct Alarm {
    std::uint32_t dueMs = 0;
    AlarmID id = AlarmID::None;
    std::function<void()> callback;

    /// Negative when it is overdue. A difference stays right when the clock wraps.
    [[nodiscard]] std::int32_t msAfter(std::uint32_t time) const
    {
        return static_cast<std::int32_t>(dueMs - time);
    }

    bool operator<(const Alarm& other) const
    {
        // Alarms due in the same millisecond run in the order they were added.
        return dueMs == other.dueMs ? id < other.id : msAfter(other.dueMs) < 0;
    }
};

struct AlarmState {
    Heap<Alarm> pending;
    std::uint64_t lastID = 0;
};

AlarmState& Alarms()
{
    static auto& state = *new AlarmState;
    return state;
}

} // namespace

void Alarm_init()
{
    Alarms().pending.clear();
}

void Alarm_uninit()
{
    Alarms().pending.clear();
}

AlarmID Alarm_addRelativeMs(std::uint32_t delayMs, std::function<void()> callback)
{
    const AlarmID id{++Alarms().lastID};
    Alarms().pending.add(
        {.dueMs = GetMilliseconds() + delayMs, .id = id, .callback = std::move(callback)});
    return id;
}

void Alarm_remove(AlarmID alarm)
{
    Alarms().pending.removeIf([alarm](const Alarm& candidate) { return candidate.id == alarm; });
}

void Alarm_process()
{
    Heap<Alarm>& pending = Alarms().pending;
    const std::uint32_t now = GetMilliseconds();
    // `now` is read once, so an alarm that a callback adds with a delay of 1 or more waits for a
    // later call.
    while (!pending.empty() && pending.first().msAfter(now) <= 0)
        pending.pop().callback();
}

std::uint32_t Alarm_timeBeforeNextMs()
{
    const Heap<Alarm>& pending = Alarms().pending;
    if (pending.empty())
        return kNoAlarmPending;
    // An overdue alarm gives a negative difference, which would become a huge unsigned wait
    // without the floor of 0.
    return std::max(pending.first().msAfter(GetMilliseconds()), 0);
}

} // namespace ovn
