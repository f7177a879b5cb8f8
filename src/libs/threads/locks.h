// Named locks, semaphores and condition variables. Take the locks with std::scoped_lock or
// std::unique_lock. None of these objects allocates or has anything to destroy, so they can be
// members or globals, and stay usable while the program exits.

#pragma once

#include <atomic>
#include <mutex>

namespace ovn {

/// Bits that group the objects. Only TopLevel has an effect: blocking on such an object is logged.
enum class SyncClass : unsigned { TopLevel = 1, Audio = 2, Video = 4, Resource = 8 };

constexpr SyncClass operator|(SyncClass a, SyncClass b)
{
    return static_cast<SyncClass>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

/// What the objects below have in common. The name must outlive the object.
class SyncObject {
public:
    SyncObject(const SyncObject&) = delete;
    SyncObject& operator=(const SyncObject&) = delete;

protected:
    constexpr SyncObject(const char* name, SyncClass syncClass, int state = 0)
        : state_(state), name_(name), isTraced_((syncClass | SyncClass::TopLevel) == syncClass)
    {
    }
    ~SyncObject() = default;

    /// Logs `format` with the names of the calling thread and of this object, if it is traced.
    void trace(const char* format) const;

    /// Use the state as a lock.
    bool tryEnter();
    void enter(const char* blockingTrace);
    void leave();

    std::atomic<int> state_;
    const char* name_;

private:
    bool isTraced_;
};

class Mutex : SyncObject {
public:
    constexpr Mutex(const char* name, SyncClass syncClass) : SyncObject(name, syncClass) {}

    void lock();
    bool try_lock();
    void unlock();

    [[nodiscard]] bool isHeldByCaller() const;

private:
    std::atomic<const void*> owner_ = nullptr;
};

class RecursiveMutex : SyncObject {
public:
    constexpr RecursiveMutex(const char* name, SyncClass syncClass) : SyncObject(name, syncClass) {}

    void lock();

    /// Only logs when the caller does not hold the lock.
    void unlock();

    /// How many times the caller holds the lock.
    [[nodiscard]] int depth() const;

private:
    std::atomic<const void*> owner_ = nullptr;
    int depth_ = 0;
};

class Semaphore : SyncObject {
public:
    constexpr Semaphore(int count, const char* name, SyncClass syncClass)
        : SyncObject(name, syncClass, count)
    {
    }

    /// Lowers the count, blocking while it is 0.
    void acquire();
    void release();

private:
    bool tryAcquire();
};

/// A signal given while nobody waits is lost, so waiters check their own condition in a loop.
class CondVar : SyncObject {
public:
    constexpr CondVar(const char* name, SyncClass syncClass) : SyncObject(name, syncClass) {}

    /// Lets go of `lock` until the next broadcast. One that follows the unlocking is never missed.
    template <class Lock>
    void wait(Lock& lock)
    {
        const int seen = state_;
        lock.unlock();
        waitForBroadcastAfter(seen);
        lock.lock();
    }

    /// Lets go of a recursive lock however many times the caller holds it.
    void wait(RecursiveMutex& mutex);

    void broadcast();

private:
    void waitForBroadcastAfter(int seen);
};

/// The opposite of std::scoped_lock: lets go of a held lock for one scope.
class ScopedUnlock {
public:
    explicit ScopedUnlock(Mutex& mutex) : mutex_(mutex) { mutex_.unlock(); }
    ~ScopedUnlock() { mutex_.lock(); }

    ScopedUnlock(const ScopedUnlock&) = delete;
    ScopedUnlock& operator=(const ScopedUnlock&) = delete;

private:
    Mutex& mutex_;
};

} // namespace ovn
