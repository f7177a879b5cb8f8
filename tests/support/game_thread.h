// For testing code that must not run on the main thread.

#pragma once

#include <functional>

namespace ovn {

/// Runs `body` on a thread of the thread system. Until it returns, the caller plays the main
/// thread: it serves requests for threads, and calls `mainLoopPass` if there is one.
void RunOnGameThread(const std::function<void()>& body,
                     const std::function<void()>& mainLoopPass = {});

} // namespace ovn
