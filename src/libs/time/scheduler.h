// Everything that the program asks of the host about time and threads. The clock, the locks, the
// threads and the tasks stand on these few calls, and nothing else calls them.
//
// host_scheduler.cpp answers them with the real clock and free-running threads. A program that
// defines them all itself replaces that file when it is linked, and then sees every wait there is.

#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace ovn::scheduler {

/// Milliseconds since the program started.
std::uint32_t Now();

void Sleep(std::uint32_t ms);

/// A value on which threads can wait.
using Word = std::atomic<int>;

/// Blocks for as long as `word` holds `value`. Whoever changes the word calls WakeAll().
void WaitWhile(const Word& word, int value);
void WakeAll(Word& word);

struct NativeThread;

/// Runs `body` on a new thread. Null when the host has none to give.
NativeThread* Spawn(std::function<void()> body);

/// Waits for the thread's end and frees it.
void Join(NativeThread* thread);

} // namespace ovn::scheduler
