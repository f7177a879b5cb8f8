#include "support/game_thread.h"

#include "libs/task/task.h"
#include "libs/threads/threads.h"
#include "libs/time/clock.h"

namespace ovn {

void RunOnGameThread(const std::function<void()>& body, const std::function<void()>& mainLoopPass)
{
    std::atomic<bool> isDone = false;
    Task* const task = AssignTask(
        [&](Task&) {
            body();
            isDone = true;
        },
        "test");
    while (!isDone) {
        ProcessThreadLifecycles();
        if (mainLoopPass)
            mainLoopPass();
        TaskSwitch();
    }
    ConcludeTask(task);
}

} // namespace ovn
