/*
 * Lets any thread ask for a new one while the main thread alone starts and joins them. A request
 * waits in pendingBirth until ProcessThreadLifecycles() launches it. When its body returns, the
 * thread puts itself in pendingDeath, and a pass of the same function joins and frees it. The
 * mutex guards both arrays; the unjoined count needs no lock, as it changes only during those
 * passes.
 */
#include "libs/threads/threads.h"

#include "libs/log/log.h"
#include "libs/time/clock.h"
#include "libs/time/scheduler.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

namespace ovn {
namespace {

constexpr int kLifecycleSize = 8;

struct Thread {
    std::function<void()> body;
    const char* name;
    Semaphore* requester; ///< Released once the thread exists; may be null.
    scheduler::NativeThread* native = nullptr;
    ThreadLocal local;
};

using LifecycleQueue = std::array<Thread*, kLifecycleSize>;

struct Lifecycle {
    Mutex mutex{"Thread Lifecycle Mutex", SyncClass::Resource};
    LifecycleQueue pendingBirth{};
    LifecycleQueue pendingDeath{};
    int unjoined = 0; ///< The main thread's own count.
};

constinit Lifecycle lifecycle;
thread_local Thread* thisThread = nullptr;

void Enqueue(LifecycleQueue& queue, Thread* thread)
{
    const std::scoped_lock lock(lifecycle.mutex);
    const auto slot = std::find(queue.begin(), queue.end(), nullptr);
    if (slot == queue.end()) {
        log_fatal("Thread Lifecycle array filled.  This is a fatal error!  "
                  "Make LIFECYCLE_SIZE something larger than %d.",
                  kLifecycleSize);
    }
    *slot = thread;
}

// Empties the queue under the lock and returns what it held, so other threads can go on queueing
// while the caller launches or joins.
LifecycleQueue TakeAll(LifecycleQueue& queue)
{
    const std::scoped_lock lock(lifecycle.mutex);
    return std::exchange(queue, {});
}

void Launch(Thread* thread)
{
    // A short body may end before native is assigned. That does not matter, as only the main
    // thread reads native, later in Launch() and in Reap().
    thread->native = scheduler::Spawn([thread] {
        thisThread = thread;
        thread->body();
        Enqueue(lifecycle.pendingDeath, thread);
    });
    if (!thread->native)
        log_fatal("Could not start thread '%s': aborting.", thread->name);
    ++lifecycle.unjoined;
    // The semaphore lives in the requester's frame, so the pointer must not be used after this.
    if (thread->requester)
        thread->requester->release();
}

void Reap(std::unique_ptr<Thread> thread)
{
    // The join comes before the Thread is freed, because its body and local stay in use until the
    // thread has ended.
    scheduler::Join(thread->native);
    --lifecycle.unjoined;
}

} // namespace

ThreadLocal* GetMyThreadLocal()
{
    return thisThread ? &thisThread->local : nullptr;
}

const char* MyThreadName()
{
    return thisThread ? thisThread->name : "Unknown (probably renderer)";
}

void StartThread_Core(std::function<void()> body, const char* name)
{
    Enqueue(lifecycle.pendingBirth, new Thread{std::move(body), name, nullptr});
}

void CreateThread_Core(std::function<void()> body, const char* name)
{
    Semaphore created(0, "SpawnRequest semaphore", SyncClass::Resource);
    Enqueue(lifecycle.pendingBirth, new Thread{std::move(body), name, &created});
    if (!thisThread)
        ProcessThreadLifecycles(); // The main thread would otherwise wait for itself.
    created.acquire();
}

void ProcessThreadLifecycles()
{
    for (Thread* thread : TakeAll(lifecycle.pendingBirth)) {
        if (thread)
            Launch(thread);
    }
    // Taken after the births, so a thread that ends quickly can be joined in the pass that
    // launched it.
    for (Thread* thread : TakeAll(lifecycle.pendingDeath)) {
        if (thread)
            Reap(std::unique_ptr<Thread>(thread));
    }
}

bool UnInitThreadSystem()
{
    const TimeCount deadline = GetTimeCounter() + kOneSecond;
    ProcessThreadLifecycles();
    while (lifecycle.unjoined > 0 && GetTimeCounter() < deadline) {
        TaskSwitch();
        ProcessThreadLifecycles();
    }
    return lifecycle.unjoined == 0;
}

} // namespace ovn
