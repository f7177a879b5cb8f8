#include "support/game_thread.h"

#include "libs/task/task.h"
#include "libs/threads/threads.h"
#include "libs/time/clock.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

/// A thread that has ended is joined by the main loop's next pass, which a test never gets to.
class LastMainLoopPass : public testing::Environment {
    void TearDown() override { EXPECT_TRUE(UnInitThreadSystem()) << "A thread is still running."; }
};

const auto* const lastPass = testing::AddGlobalTestEnvironment(new LastMainLoopPass);

} // namespace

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
