/*
 * Runs real threads through the task table, the locks and the requests to start and end threads.
 * Tasks are assigned, do their work or wait to be told to stop, and are then concluded. Afterwards
 * UnInitThreadSystem must succeed, which two of the tests use as proof that no thread is left
 * over.
 */
#include "libs/log/log.h"
#include "libs/task/task.h"
#include "libs/threads/threads.h"
#include "libs/time/clock.h"
#include "support/game_thread.h"

#include <gtest/gtest.h>

#include <vector>

namespace ovn {
namespace {

using testing::ExitedWithCode;

// A task body that ends only on request, so its place in the table stays taken; TaskSwitch lets
// others run meanwhile.
void IdleUntilConcluded(Task& task)
{
    while (!task.shouldExit())
        TaskSwitch();
}

TEST(Threads, HundredsOfTasksShareTracedLocksAndAreAllJoined)
{
    constexpr int kRounds = 75;
    constexpr int kTasksPerRound = 4;
    constexpr int kSteps = 20;
    Mutex mutex("plain", SyncClass::TopLevel);
    RecursiveMutex recursive("recursive", SyncClass::TopLevel);
    // Plain integers on purpose: the totals come to 75 * 4 * 20 = 6000 only if the locks keep the
    // tasks apart.
    int plainCount = 0;
    int recursiveCount = 0;
    const auto work = [&](Task&) {
        EXPECT_NE(GetMyThreadLocal(), nullptr);
        for (int step = 0; step < kSteps; ++step) {
            {
                const std::scoped_lock lock(mutex);
                log_add(LogLevel::Debug, "step %d", plainCount++);
            }
            const std::scoped_lock outer(recursive);
            const std::scoped_lock inner(recursive);
            log_add(LogLevel::Debug, "step %d", recursiveCount++);
        }
    };

    std::FILE* const previous = log_setOutput(std::tmpfile());
    RunOnGameThread([&] {
        for (int round = 0; round < kRounds; ++round) {
            std::vector<Task*> tasks(kTasksPerRound);
            for (Task*& task : tasks)
                task = AssignTask(work, "worker");
            for (Task* task : tasks)
                ConcludeTask(task);
        }
    });
    // Puts the earlier output back first, then closes the temporary file that this call returns.
    std::fclose(log_setOutput(previous));

    EXPECT_EQ(plainCount, kRounds * kTasksPerRound * kSteps);
    EXPECT_EQ(recursiveCount, plainCount);
    EXPECT_EQ(GetMyThreadLocal(), nullptr);
    EXPECT_TRUE(UnInitThreadSystem());
}

TEST(Threads, WaitingOnAConditionReleasesEveryLevelOfARecursiveLock)
{
    RecursiveMutex mutex("queue", SyncClass::Video);
    CondVar changed("queue changed", SyncClass::Video);
    Semaphore isWaiting(0, "waiting", SyncClass::Video);
    bool isReady = false;
    Task* const waiter = AssignTask(
        [&](Task&) {
            const std::scoped_lock outer(mutex);
            const std::scoped_lock inner(mutex);
            // Released while both levels are held, so the other thread cannot get the mutex until
            // wait has given up both. Were one kept, it would block for ever.
            isWaiting.release();
            // A loop, since a condition variable may wake without a broadcast.
            while (!isReady)
                changed.wait(mutex);
            EXPECT_EQ(mutex.depth(), 2);
        },
        "waiter");

    isWaiting.acquire();
    mutex.unlock(); // Not ours, so it must change nothing.
    {
        const std::scoped_lock lock(mutex);
        isReady = true;
        changed.broadcast();
    }
    ConcludeTask(waiter);
}

TEST(Threads, TheTaskTableHoldsSixtyFour)
{
    std::vector<Task*> tasks;
    // AssignTask returns null once the table is full, which ends the loop.
    while (Task* task = AssignTask(IdleUntilConcluded, "idler"))
        tasks.push_back(task);
    EXPECT_EQ(tasks.size(), 64U);
    for (Task* task : tasks) {
        ConcludeTask(task);
        TaskSwitch();
        ProcessThreadLifecycles();
    }
    EXPECT_TRUE(UnInitThreadSystem());
}

TEST(ThreadsDeathTest, TooManyRequestsAndLockingTwiceAreFatal)
{
    const auto requestNine = [] {
        // No request is processed in between, so eight fill the table and the ninth ends the
        // program.
        for (int request = 0; request < 9; ++request)
            StartThread_Core([] {}, "unborn");
    };
    EXPECT_EXIT(requestNine(), ExitedWithCode(1), "LIFECYCLE_SIZE something larger than 8");

    Mutex mutex("Graphics", SyncClass::Video);
    const std::scoped_lock lock(mutex);
    EXPECT_EXIT(mutex.lock(), ExitedWithCode(1), "'Graphics' twice");
}

// 840 ticks make a second. 999 ms are 839.16 ticks and one tick is about 1.19 ms; both are rounded
// down.
static_assert(TicksFromMs(999) == 839 && TicksFromMs(1000) == 840 && MsFromTicks(1) == 1);

} // namespace
} // namespace ovn
