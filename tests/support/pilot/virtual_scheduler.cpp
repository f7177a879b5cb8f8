/*
 * Runs real threads one at a time on a clock that moves only when a turn passes on. A thread that
 * sleeps or waits goes through Suspend, which queues it, picks the next one due and hands over the
 * turn through hasTurn. The shared state needs no lock, because just the thread with the turn
 * touches it.
 */
#include "support/pilot/virtual_scheduler.h"

#include "libs/log/log.h"
#include "libs/time/scheduler.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace ovn::scheduler {

struct NativeThread {
    std::thread host;
    std::atomic<int> hasTurn = 0;
    Word isAlive = 1;

    // What it waits for: a time, and perhaps a change of a word.
    std::uint32_t wakeTime = 0;
    const Word* word = nullptr;
    int value = 0;
    bool wakesWhenNeeded = false;

    // Blocked while the word still has the value; a plain sleeper has no word.
    [[nodiscard]] bool isBlocked() const { return word && *word == value; }
};

namespace {

/// Only the thread whose turn it is touches this.
struct Scheduler {
    std::uint32_t now = 0;
    NativeThread main;
    std::vector<NativeThread*> waiting; ///< The one that has waited longest comes first.
    NativeThread* current = &main;
};

Scheduler& state = *new Scheduler;

// Picks the earliest due thread, and among equals the one that has waited longest, since
// min_element returns the first. Blocked threads sort last, so finding one means that none can
// run.
NativeThread* TakeNextThread()
{
    const auto dueTime = [](const NativeThread* thread) {
        return thread->isBlocked() ? UINT32_MAX : std::max(thread->wakeTime, state.now);
    };
    const auto place =
        std::min_element(state.waiting.begin(), state.waiting.end(),
                         [&](const auto* a, const auto* b) { return dueTime(a) < dueTime(b); });
    NativeThread* const next = *place;
    if (next->isBlocked())
        log_fatal("Deadlock: every thread is waiting for another.");
    state.now = dueTime(next);
    state.waiting.erase(place);
    return next;
}

void GiveTurnTo(NativeThread* thread)
{
    state.current = thread;
    thread->hasTurn = 1;
    thread->hasTurn.notify_one();
}

void AwaitTurn(NativeThread* self)
{
    self->hasTurn.wait(0);
    self->hasTurn = 0;
}

void Suspend(std::uint32_t ms, const Word* word = nullptr, int value = 0)
{
    NativeThread* const self = state.current;
    self->wakeTime = state.now + ms;
    self->word = word;
    self->value = value;
    // The caller queues too, and may be picked again at once; then it just goes on.
    state.waiting.push_back(self);
    if (NativeThread* const next = TakeNextThread(); next != self) {
        GiveTurnTo(next);
        AwaitTurn(self);
    }
}

} // namespace

std::uint32_t Now()
{
    return state.now;
}

void Sleep(std::uint32_t ms)
{
    Suspend(ms);
}

void SleepUntilNeeded(std::uint32_t atMostMs)
{
    NativeThread* const self = state.current;
    self->wakesWhenNeeded = true;
    Suspend(atMostMs);
    self->wakesWhenNeeded = false;
}

void WaitWhile(const Word& word, int value)
{
    if (word != value)
        return;
    // Makes these sleepers due now, since one of them may be what changes the word.
    for (NativeThread* thread : state.waiting) {
        if (thread->wakesWhenNeeded)
            thread->wakeTime = state.now;
    }
    Suspend(0, &word, value);
}

void WakeAll(Word&)
{
    // The words are looked at whenever the turn passes on.
}

NativeThread* Spawn(std::function<void()> body)
{
    auto* const thread = new NativeThread;
    // Its wake time of 0 has passed, so it is due at once, but runs only when the turn reaches it.
    state.waiting.push_back(thread);
    thread->host = std::thread([thread, body = std::move(body)] {
        AwaitTurn(thread);
        body();
        // Cleared before the next thread is picked, so that one waiting in Join is no longer
        // blocked.
        thread->isAlive = 0;
        GiveTurnTo(TakeNextThread());
    });
    return thread;
}

void Join(NativeThread* thread)
{
    WaitWhile(thread->isAlive, 1);
    thread->host.join();
    delete thread;
}

} // namespace ovn::scheduler
