// The program's one log. Any thread may write to it; the most serious lines are also kept for the
// exit box.

#pragma once

namespace ovn {

enum class LogLevel {
    User = 1, ///< Fatal errors, and output meant for the player.
    Error,
    Warning, ///< These texts begin "Warning:".
    Info,
    Debug,
};

/// Writes one line, cut to 255 characters.
[[gnu::format(printf, 2, 3)]] void log_add(LogLevel level, const char* format, ...);

/// Logs at LogLevel::User and ends the program with status 1, from any thread.
[[noreturn, gnu::format(printf, 1, 2)]] void log_fatal(const char* format, ...);

} // namespace ovn
