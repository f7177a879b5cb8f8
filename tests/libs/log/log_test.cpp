/*
 * Checks what the user is shown when the program ends, and how odd allocation sizes are treated.
 * Each ending runs in a child process because it calls exit; the log itself goes to a temporary
 * file, so standard error holds just the box text to compare.
 */
#include "libs/log/log.h"
#include "libs/memory/memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace ovn {
namespace {

using testing::ExitedWithCode;

/// Leaves only the exit box on standard error.
void StartQuietLog(int maxLines)
{
    log_setOutput(std::tmpfile());
    log_init(maxLines, [](const char* title, bool isError, const char* text) {
        std::fprintf(stderr, "%s|%d|%s", title, isError, text);
    });
}

TEST(LogDeathTest, AFatalErrorShowsTheLastSeriousLinesCutToLength)
{
    const auto fail = [] {
        // There is room for 3 lines and the fatal text takes one, so of 300 errors only 298 and
        // 299 remain.
        StartQuietLog(3);
        for (int line = 0; line < 300; ++line) {
            log_add(LogLevel::Error, "error %d", line);
            log_add(LogLevel::Warning, "Warning: not kept");
        }
        log_fatal("%s", std::string(300, 'x').c_str());
    };
    EXPECT_EXIT(fail(), ExitedWithCode(1),
                testing::Eq("Orvanta|1|Orvanta encountered a fatal error.\n"
                            "Part of the log follows:\n\nerror 298\nerror 299\n" +
                            std::string(255, 'x') + "\n"));
}

TEST(LogDeathTest, AnOrderlyEndChoosesTheFormOfTheBox)
{
    const auto end = [](ExitBox form) {
        StartQuietLog(15);
        log_add(LogLevel::User, "hello");
        log_showBox(form);
        std::exit(0);
    };
    EXPECT_EXIT(end(ExitBox::Information), ExitedWithCode(0), testing::Eq("Orvanta|0|hello\n"));
    EXPECT_EXIT(end(ExitBox::None), ExitedWithCode(0), testing::Eq(""));
}

TEST(MemoryDeathTest, NothingGivesNullAndLessThanNothingIsFatal)
{
    EXPECT_EQ(HCalloc(0), nullptr);
    // The exit comes from HMalloc, so HFree never gets a pointer here.
    EXPECT_EXIT(HFree(HMalloc(-3)), ExitedWithCode(1), "negative amount of memory -3!");
}

} // namespace
} // namespace ovn
