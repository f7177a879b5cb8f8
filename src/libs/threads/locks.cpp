/*
 * Builds locks, semaphores and condition variables on one atomic integer, on which threads wait
 * through the scheduler. For the locks it is a LockState, for a semaphore the count, and for a
 * condition variable a number that goes up with each broadcast. The locks keep their owner apart
 * from that state, and only the thread that holds the lock writes it, so a thread can tell whether
 * it is the holder.
 */
#include "libs/threads/locks.h"

#include "libs/log/log.h"
#include "libs/threads/threads.h"
#include "libs/time/scheduler.h"

namespace ovn {
namespace {

enum LockState : int { kFree, kHeld, kHeldWithWaiters };

/// An address that no other living thread has.
const void* Caller()
{
    static thread_local const char marker = 0;
    return &marker;
}

} // namespace

void SyncObject::trace(const char* format) const
{
    if (isTraced_)
        log_add(LogLevel::Debug, format, MyThreadName(), name_);
}

bool SyncObject::tryEnter()
{
    int expected = kFree;
    return state_.compare_exchange_strong(expected, kHeld);
}

void SyncObject::enter(const char* blockingTrace)
{
    if (tryEnter())
        return;
    trace(blockingTrace);
    // A thread that gets here cannot know whether others still wait, so it takes the lock as
    // kHeldWithWaiters. The price is at most a needless wake-up in leave().
    while (state_.exchange(kHeldWithWaiters) != kFree)
        scheduler::WaitWhile(state_, kHeldWithWaiters);
}

void SyncObject::leave()
{
    if (state_.exchange(kFree) == kHeldWithWaiters)
        scheduler::WakeAll(state_);
}

void Mutex::lock()
{
    // Waiting for oneself would freeze the game without a word.
    if (isHeldByCaller())
        log_fatal("Thread '%s' tried to lock mutex '%s' twice.", MyThreadName(), name_);
    enter("Thread '%s' blocking on mutex '%s'");
    owner_.store(Caller(), std::memory_order_relaxed);
}

bool Mutex::try_lock()
{
    if (!tryEnter())
        return false;
    owner_.store(Caller(), std::memory_order_relaxed);
    return true;
}

void Mutex::unlock()
{
    // Cleared while the lock is still held; after leave() this could wipe out the mark of the next
    // owner.
    owner_.store(nullptr, std::memory_order_relaxed);
    leave();
}

bool Mutex::isHeldByCaller() const
{
    return owner_.load(std::memory_order_relaxed) == Caller();
}

void RecursiveMutex::lock()
{
    if (depth() == 0) {
        enter("Thread '%s' blocking on '%s'");
        owner_.store(Caller(), std::memory_order_relaxed);
    }
    // A plain int will do, as it is read and changed only by the thread that holds the lock.
    ++depth_;
}

void RecursiveMutex::unlock()
{
    if (depth() == 0) {
        log_add(LogLevel::Debug, "'%s' attempted to unlock %s when it didn't hold it",
                MyThreadName(), name_);
    } else if (--depth_ == 0) {
        owner_.store(nullptr, std::memory_order_relaxed);
        leave();
    }
}

int RecursiveMutex::depth() const
{
    return owner_.load(std::memory_order_relaxed) == Caller() ? depth_ : 0;
}

bool Semaphore::tryAcquire()
{
    // A failed exchange reloads `count`, so the loop ends once other threads have brought it to 0.
    for (int count = state_; count > 0;) {
        if (state_.compare_exchange_weak(count, count - 1))
            return true;
    }
    return false;
}

void Semaphore::acquire()
{
    if (tryAcquire())
        return;
    trace("Thread '%s' blocking on semaphore '%s'");
    // Waking up is no claim on the count: another thread may take it first, and then the wait
    // starts over.
    do
        scheduler::WaitWhile(state_, 0);
    while (!tryAcquire());
    trace("Thread '%s' awakens, released from semaphore '%s'");
}

void Semaphore::release()
{
    ++state_;
    scheduler::WakeAll(state_);
}

void CondVar::wait(RecursiveMutex& mutex)
{
    // Read before unlocking, so that a broadcast in between makes the state differ from `seen` and
    // the wait ends at once.
    const int seen = state_;
    const int depth = mutex.depth();
    // Every level has to go, or no other thread could take the lock. The same number is taken
    // again after the wait.
    for (int level = 0; level < depth; ++level)
        mutex.unlock();
    waitForBroadcastAfter(seen);
    for (int level = 0; level < depth; ++level)
        mutex.lock();
}

void CondVar::broadcast()
{
    ++state_;
    scheduler::WakeAll(state_);
}

void CondVar::waitForBroadcastAfter(int seen)
{
    trace("Thread '%s' waiting for signal from '%s'");
    scheduler::WaitWhile(state_, seen);
    trace("Thread '%s' received signal from '%s', awakening.");
}

} // namespace ovn
