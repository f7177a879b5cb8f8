// Named threads. Only the main thread creates and joins them: any other thread queues a request,
// which the main loop serves in its next pass.

#pragma once

#include "libs/threads/locks.h"

#include <functional>

namespace ovn {

/// What each thread made here has to itself.
struct ThreadLocal {
    Semaphore flushSemaphore{0, "FlushGraphics", SyncClass::Video};
};

/// Null on a thread that was not made here, such as the main thread.
ThreadLocal* GetMyThreadLocal();

const char* MyThreadName();

/// Asks for a thread that runs `body`, and returns at once. The name must outlive the thread.
void StartThread_Core(std::function<void()> body, const char* name);

/// The same, but returns only when the thread exists.
void CreateThread_Core(std::function<void()> body, const char* name);

/// Main thread only: creates the requested threads and joins the finished ones.
void ProcessThreadLifecycles();

/// Main thread only: joins the threads that are ending. False when one still runs after a second.
bool UnInitThreadSystem();

} // namespace ovn
