/*
 * Answers the scheduler calls with the standard library's steady clock, sleep, atomic waits and
 * threads.
 */
#include "libs/time/scheduler.h"

#include <chrono>
#include <system_error>
#include <thread>

namespace ovn::scheduler {

struct NativeThread {
    std::thread thread;
};

std::uint32_t Now()
{
    using namespace std::chrono;
    // Set once, by the first call, which therefore returns about 0.
    static const auto start = steady_clock::now();
    const auto elapsed = duration_cast<milliseconds>(steady_clock::now() - start);
    return static_cast<std::uint32_t>(elapsed.count());
}

void Sleep(std::uint32_t ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void WaitWhile(const Word& word, int value)
{
    word.wait(value);
}

void WakeAll(Word& word)
{
    word.notify_all();
}

NativeThread* Spawn(std::function<void()> body)
{
    try {
        // The constructor throws when no thread can be had; callers get null instead.
        return new NativeThread{std::thread(std::move(body))};
    } catch (const std::system_error&) {
        return nullptr;
    }
}

void Join(NativeThread* thread)
{
    thread->thread.join();
    // Only after the join, since destroying a joinable std::thread terminates the program.
    delete thread;
}

} // namespace ovn::scheduler
