/*
 * Runs each task on its own thread from a fixed table of slots, where AssignTask takes a slot and
 * ConcludeTask gives it back, even if the body returned long before.
 */
#include "libs/task/task.h"

#include "libs/log/log.h"
#include "libs/threads/threads.h"
#include "libs/time/scheduler.h"

#include <array>

namespace ovn {
namespace {

constinit std::array<Task, 64> taskTable;

} // namespace

Task* AssignTask(std::function<void(Task&)> body, const char* name)
{
    for (Task& task : taskTable) {
        // The exchange claims the slot in one step, so two callers cannot both take it.
        if (task.isInUse_.exchange(true))
            continue;
        task.shouldExit_ = false;
        // Set before the thread starts, or a body that ends at once could be marked as running
        // again.
        task.isRunning_ = 1;
        CreateThread_Core(
            [&task, body = std::move(body)] {
                body(task);
                task.isRunning_ = 0;
                scheduler::WakeAll(task.isRunning_);
            },
            name);
        return &task;
    }
    log_add(LogLevel::Error, "Task error!  Task array exhausted.  Check for thread leaks.");
    return nullptr;
}

void ConcludeTask(Task* task)
{
    if (!task)
        return;
    task->shouldExit_ = true;
    scheduler::WaitWhile(task->isRunning_, 1);
    // Comes last, as another AssignTask may take the slot at once.
    task->isInUse_ = false;
}

} // namespace ovn
