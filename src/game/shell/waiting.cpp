/*
 * Polls the input about forty times a second until it is in the wanted state or the wait may not
 * go on. Durations become deadlines, and the four waits share one loop. A wait for a new press
 * goes through it twice with the same deadline, first for the release and then for the press.
 */
#include "game/shell/waiting.h"

#include "libs/input/input.h"
#include "libs/math/random.h"

namespace ovn {
namespace {

constexpr TimeCount kPollInterval = kOneSecond / 40;

enum class Buttons : bool { AllUp, AnyDown };

bool WaitFor(Buttons wanted, TimeCount deadline, ResetInput reset)
{
    const auto hasComeAbout = [&] { return AnyButtonPress() == (wanted == Buttons::AnyDown); };
    const auto mayWait = [&] {
        return GetTimeCounter() < deadline && !GameActivity.has(ACTF_ABORT) && !QuitPosted;
    };
    // Tested before the deadline is, so a wait of no length still reports the state as it is now.
    bool result = hasComeAbout();
    while (!result && mayWait()) {
        SleepThread(kPollInterval);
        result = hasComeAbout();
    }
    if (reset == ResetInput::Yes)
        FlushInput();
    return result;
}

TimeCount DeadlineAfter(TimeCount duration)
{
    // Added to the clock, kForever would wrap round to just before now.
    return duration == kForever ? kForever : GetTimeCounter() + duration;
}

} // namespace

bool WaitForAnyButton(Press press, TimeCount duration, ResetInput reset)
{
    return WaitForAnyButtonUntil(press, DeadlineAfter(duration), reset);
}

bool WaitForAnyButtonUntil(Press press, TimeCount deadline, ResetInput reset)
{
    if (press == Press::New && !WaitFor(Buttons::AllUp, deadline, ResetInput::No))
        return false;
    return WaitFor(Buttons::AnyDown, deadline, reset);
}

bool WaitForNoInput(TimeCount duration, ResetInput reset)
{
    return WaitForNoInputUntil(DeadlineAfter(duration), reset);
}

bool WaitForNoInputUntil(TimeCount deadline, ResetInput reset)
{
    return WaitFor(Buttons::AllUp, deadline, reset);
}

std::uint32_t SeedRandomNumbers()
{
    const TimeCount seed = GetTimeCounter();
    ZEB_SeedRandom(seed);
    return seed;
}

} // namespace ovn
