/*
 * Writes each line to the output stream and keeps the serious ones in a ring, from which the text
 * of the exit box is put together when the program ends. A normal exit reaches the box through a
 * handler that log_init() registers, while log_exit() calls it directly. The state is one
 * constant-initialised object without a destructor, so logging works before main() and during
 * exit. One mutex guards it and is not recursive, so code that holds it must not log.
 */
#include "libs/log/log.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <mutex>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ovn {
namespace {

constexpr int kMaxKeptLines = 128;
constexpr std::size_t kBoxCapacity = 16384;
constexpr const char* kBoxTitle = "Orvanta";
constexpr const char* kErrorHeader =
    "Orvanta encountered a fatal error.\nPart of the log follows:\n\n";

using Line = std::array<char, 256>;

/// Nothing here allocates, so that running out of memory can still be reported.
struct Log {
    /// Not one of the game's own locks, since those log. Nobody waits for a thread while holding
    /// it.
    std::mutex mutex;
    std::FILE* output = nullptr; ///< Null for standard error.
    LogLevel keptLevel = LogLevel::Error;
    std::array<Line, kMaxKeptLines> ring{};
    int oldest = 0;
    int count = 0;
    int limit = 10;
    ExitBox form = ExitBox::Error;
    ExitBoxDisplay display = nullptr;

    [[nodiscard]] std::FILE* stream() const { return output ? output : stderr; }
    // Age 0 is the oldest line and age `count` the slot for the next one. With `oldest` at 126,
    // age 3 wraps round to slot 1.
    Line& kept(int age) { return ring[(oldest + age) % kMaxKeptLines]; }

    void dropAllButLast(int lines)
    {
        const int excess = std::max(count - lines, 0);
        oldest = (oldest + excess) % kMaxKeptLines;
        count -= excess;
    }
};
static_assert(std::is_trivially_destructible_v<Log>, "threads may log while the program exits");

constinit Log theLog;

/// Copies as much of `text` as fits and returns the room that is left.
std::span<char> Append(std::span<char> room, std::string_view text)
{
    return room.subspan(text.copy(room.data(), room.size()));
}

// Taking the form leaves None behind, so the box appears once even if this runs again. The display
// is called with the mutex held: it must not log, and other threads that log wait until it
// returns.
void ShowExitBox()
{
    const std::scoped_lock lock(theLog.mutex);
    std::fflush(theLog.stream());
    const ExitBox form = std::exchange(theLog.form, ExitBox::None);
    if (form == ExitBox::None || !theLog.display)
        return;

    std::array<char, kBoxCapacity> text{};
    // The last byte stays 0 and ends the text. Lines go in oldest first, so when they don't all
    // fit the newest are cut.
    std::span<char> room(text.data(), text.size() - 1);
    if (form == ExitBox::Error)
        room = Append(room, kErrorHeader);
    for (int age = 0; age < theLog.count; ++age)
        room = Append(Append(room, theLog.kept(age).data()), "\n");
    theLog.display(kBoxTitle, form == ExitBox::Error, text.data());
}

} // namespace

void log_addV(LogLevel level, const char* format, std::va_list args)
{
    Line line;
    std::vsnprintf(line.data(), line.size(), format, args);

    const std::scoped_lock lock(theLog.mutex);
    // The finished text goes through "%s", since a percent sign in it must not be read as a format
    // again.
    std::fprintf(theLog.stream(), "%s\n", line.data());
    if (level <= theLog.keptLevel) {
        // Makes room first: with a limit of 10 and 10 lines kept, the oldest goes and the new line
        // becomes the tenth.
        theLog.dropAllButLast(theLog.limit - 1);
        theLog.kept(theLog.count++) = line;
    }
}

void log_add(LogLevel level, const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    log_addV(level, format, args);
    va_end(args);
}

void log_fatal(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    log_addV(LogLevel::User, format, args);
    va_end(args);
    log_showBox(ExitBox::Error);
    log_exit(EXIT_FAILURE);
}

void log_exit(int status)
{
    // std::quick_exit() skips the std::atexit() handlers, so the box has to be shown here.
    ShowExitBox();
    std::fflush(stdout);
    std::quick_exit(status);
}

std::FILE* log_setOutput(std::FILE* stream)
{
    const std::scoped_lock lock(theLog.mutex);
    std::FILE* const previous = theLog.stream();
    std::fflush(previous);
    theLog.output = stream;
    return previous;
}

void log_init(int maxLines, ExitBoxDisplay display)
{
    // Must come before the lock, which log_captureLines() takes itself.
    log_captureLines(maxLines);
    const std::scoped_lock lock(theLog.mutex);
    theLog.display = display;
    std::atexit(ShowExitBox);
}

void log_showBox(ExitBox form)
{
    const std::scoped_lock lock(theLog.mutex);
    theLog.form = form;
}

void log_setLevel(LogLevel level)
{
    const std::scoped_lock lock(theLog.mutex);
    theLog.keptLevel = level;
}

void log_captureLines(int count)
{
    const std::scoped_lock lock(theLog.mutex);
    theLog.limit = std::clamp(count, 1, kMaxKeptLines);
    theLog.dropAllButLast(theLog.limit);
}

} // namespace ovn
