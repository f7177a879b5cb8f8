/*
 * Runs the test program again behind a launcher, and shows the log if that fails.
 */
#include "support/relaunch.h"

#include "support/temporary_directory.h"

#include <cstdio>
#include <filesystem>

namespace ovn {

bool PassesUnder(const std::string& launcher, const std::string& filter)
{
    const TemporaryDirectory directory;
    // Resolved here, because inside the launched command the link would name another program.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    const int status = directory.run(launcher + " '" + program + "' --gtest_filter='" + filter +
                                     "' --gtest_also_run_disabled_tests >log 2>&1");
    const std::string log = directory.read("log");
    // A run that matches no tests can also exit with 0, so a passed test must appear.
    const bool passed = status == 0 && log.find("[       OK ]") != std::string::npos;
    if (!passed)
        std::fputs(log.c_str(), stderr);
    return passed;
}

} // namespace ovn
