/*
 * Converts the scheduler's milliseconds to game ticks and back, so that 500 ms reads as 420 ticks.
 */
#include "libs/time/clock.h"

#include "libs/time/scheduler.h"

namespace ovn {

TimeCount GetTimeCounter()
{
    return TicksFromMs(scheduler::Now());
}

std::uint32_t GetMilliseconds()
{
    return scheduler::Now();
}

void SleepThread(TimeCount ticks)
{
    scheduler::Sleep(MsFromTicks(ticks));
}

void SleepThreadUntil(TimeCount wakeTime)
{
    const TimeCount now = GetTimeCounter();
    // Handling this case first keeps the unsigned subtraction below from wrapping.
    if (wakeTime <= now)
        TaskSwitch();
    else
        SleepThread(wakeTime - now);
}

void TaskSwitch()
{
    scheduler::Sleep(1);
}

} // namespace ovn
