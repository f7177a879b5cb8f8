// The pilot's answer to libs/time/scheduler.h. Threads take turns, one at a time and in a fixed
// order, and the clock jumps ahead whenever all of them are waiting. Computing takes no time.

#pragma once

#include <cstdint>

namespace ovn::scheduler {

/// Sleeps, but only until another thread begins to wait for something other than the clock, since
/// that may be for the caller to provide.
void SleepUntilNeeded(std::uint32_t atMostMs);

} // namespace ovn::scheduler
