// For tests that need another processor, display or library than the test program was started with.

#pragma once

#include <string>

namespace ovn {

/// Runs the tests that match `filter`, disabled ones included, in a new process behind the shell
/// words of `launcher`. Whether there were any, and they all passed.
bool PassesUnder(const std::string& launcher, const std::string& filter);

} // namespace ovn
