// Tasks: background threads that their owner can ask to stop.
//
//     Task* blinker = AssignTask([](Task& task) {
//         while (!task.shouldExit())
//             Blink();
//     }, "blinker");
//     ...
//     ConcludeTask(blinker);

#pragma once

#include <atomic>
#include <functional>

namespace ovn {

/// One slot of the task table.
class Task {
public:
    [[nodiscard]] bool shouldExit() const { return shouldExit_; }

private:
    friend Task* AssignTask(std::function<void(Task&)> body, const char* name);
    friend void ConcludeTask(Task* task);

    std::atomic<bool> isInUse_ = false;
    std::atomic<bool> shouldExit_ = false;
    std::atomic<int> isRunning_ = 0;
};

/// Runs `body` on a new thread. Null when all 64 slots are in use.
Task* AssignTask(std::function<void(Task&)> body, const char* name);

/// Asks the task to stop, waits until its body has returned, and frees its slot. Null is ignored.
void ConcludeTask(Task* task);

} // namespace ovn
