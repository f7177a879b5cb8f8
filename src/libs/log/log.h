// The program's one log. Any thread may write to it; the most serious lines are also kept for the
// exit box, which is shown when the program ends unless an orderly end has turned it off.

#pragma once

#include <cstdarg>
#include <cstdio>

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
[[gnu::format(printf, 2, 0)]] void log_addV(LogLevel level, const char* format, std::va_list args);

/// Logs at LogLevel::User and ends the program with status 1, from any thread.
[[noreturn, gnu::format(printf, 1, 2)]] void log_fatal(const char* format, ...);

/// Ends the program while other threads may still run: the exit box is shown and the log flushed,
/// but nothing is destroyed. Only handlers given to std::at_quick_exit run.
[[noreturn]] void log_exit(int status);

/// Sends the lines to `stream` instead of standard error. Returns the previous stream.
std::FILE* log_setOutput(std::FILE* stream);

enum class ExitBox { None, Information, Error };

using ExitBoxDisplay = void (*)(const char* title, bool isError, const char* text);

/// Arranges for `display` to be given the last `maxLines` kept lines when the program ends.
void log_init(int maxLines, ExitBoxDisplay display);

/// Chooses the form of the exit box. It is ExitBox::Error until something says otherwise.
void log_showBox(ExitBox form);

/// Sets the least serious level whose lines are kept for the exit box: LogLevel::Error at first.
void log_setLevel(LogLevel level);

/// Sets how many lines are kept for the exit box, from 1 to 128.
void log_captureLines(int count);

} // namespace ovn
