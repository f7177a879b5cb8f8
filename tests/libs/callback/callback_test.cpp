/*
 * Tests timed alarms and queued callbacks, both kept in global queues that need their init call
 * first. Each handler records that it ran, so the tests can compare order as well as count.
 */
#include "libs/callback/alarm.h"
#include "libs/callback/callback.h"
#include "libs/time/scheduler.h"

#include <gmock/gmock.h>

namespace ovn {
namespace {

using testing::ElementsAre;

constexpr std::uint32_t kHourMs = 3'600'000;

TEST(Alarms, RunWhenDueTheEarliestFirst)
{
    Alarm_init();
    EXPECT_EQ(Alarm_timeBeforeNextMs(), kNoAlarmPending);
    std::vector<int> ran;
    Alarm_addRelativeMs(kHourMs, [&] { ran.push_back(0); });
    Alarm_addRelativeMs(0, [&] { ran.push_back(1); });
    Alarm_remove(Alarm_addRelativeMs(0, [&] { ran.push_back(2); }));
    const AlarmID last = Alarm_addRelativeMs(3, [&] { ran.push_back(3); });
    EXPECT_EQ(Alarm_timeBeforeNextMs(), 0U);

    scheduler::Sleep(4);
    Alarm_process();
    // This alarm has already run, so its ID is stale and removing it must do no harm.
    Alarm_remove(last);
    EXPECT_THAT(ran, ElementsAre(1, 3));
    EXPECT_NE(Alarm_timeBeforeNextMs(), kNoAlarmPending);
    Alarm_uninit();
    EXPECT_EQ(Alarm_timeBeforeNextMs(), kNoAlarmPending);
}

TEST(Alarms, StayInOrderWhenAnInnerOneIsRemoved)
{
    Alarm_init();
    std::map<std::uint32_t, AlarmID> byHour;
    // In a binary heap filled in this order, removing 11 puts 4 in its place below 10, so 4 has to
    // move up as well as down.
    for (const std::uint32_t hour : {1, 10, 2, 11, 12, 3, 4})
        byHour[hour] = Alarm_addRelativeMs(hour * kHourMs, [] {});
    Alarm_remove(byHour.extract(11).mapped());
    for (const auto& [hour, alarm] : byHour) {
        // Adding half an hour rounds to the nearest hour, since the few milliseconds already gone
        // would otherwise turn 2 into 1.
        EXPECT_EQ((Alarm_timeBeforeNextMs() + kHourMs / 2) / kHourMs, hour);
        Alarm_remove(alarm);
    }
}

TEST(Callbacks, APassRunsOnlyWhatWasQueuedBeforeIt)
{
    Callback_init();
    std::string ran;
    // Captured by reference and assigned below, so the first callback can remove the third while
    // the pass is under way.
    CallbackID last = CallbackID::None;
    const CallbackID first = Callback_add([&] {
        ran += 'a';
        Callback_add([&] { ran += 'd'; });
        EXPECT_TRUE(Callback_remove(last));
    });
    Callback_add([&] { ran += 'b'; });
    last = Callback_add([&] { ran += 'c'; });

    Callback_process();
    EXPECT_EQ(ran, "ab");
    EXPECT_FALSE(Callback_remove(first));
    Callback_process();
    EXPECT_EQ(ran, "abd");
}

} // namespace
} // namespace ovn
