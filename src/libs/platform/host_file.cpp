/*
 * Wraps the host's descriptor and path calls so that a failure comes back as an empty result or
 * false. Opening, reading, writing, seeking and syncing go through Uninterrupted, which repeats a
 * call that a signal broke off; closing goes through Close, which does not. A HostFile owns one
 * descriptor until commit or the destructor closes it. Temporary names carry the process id, by
 * which a later run recognises what an ended program left behind.
 */
#include "libs/platform/host_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

namespace ovn {
namespace {

/// The result of a host call that gives a negative number for failure.
template <typename Result, typename Call>
std::optional<Result> Uninterrupted(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0)
            return static_cast<Result>(result);
        // An interrupted call has transferred nothing, so repeating it loses no data. Other errors
        // stay in errno for the caller.
        if (errno != EINTR)
            return std::nullopt;
    }
}

/// Linux has released the descriptor even when close is interrupted, so it is not repeated.
bool Close(int descriptor)
{
    return close(descriptor) == 0 || errno == EINTR;
}

/// Takes `prefix` and the decimal number after it off the front of `text`.
template <typename Number>
bool ReadNumber(std::string_view& text, std::string_view prefix, Number& number)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    // from_chars would accept a minus sign for a signed type such as pid_t, so a digit is required
    // first.
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front())) == 0)
        return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc())
        return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return true;
}

} // namespace

std::optional<HostFile> HostFile::Open(const std::string& path, int flags, mode_t mode)
{
    const auto descriptor =
        Uninterrupted<int>([&] { return open(path.c_str(), flags | O_CLOEXEC, mode); });
    if (!descriptor)
        return std::nullopt;
    return HostFile(*descriptor);
}

HostFile::~HostFile()
{
    // Closing and printing can both change errno, which the caller may still want to read after an
    // earlier failure.
    const int earlierError = errno;
    if (descriptor_ != kClosed && !Close(descriptor_))
        std::fprintf(stderr, "Warning: Error while closing socket: %s\n", std::strerror(errno));
    errno = earlierError;
}

std::optional<std::size_t> HostFile::read(std::span<std::uint8_t> buffer) const
{
    return Uninterrupted<std::size_t>(
        [&] { return ::read(descriptor_, buffer.data(), buffer.size()); });
}

// One call may take fewer bytes than it was given, so the caller has to go on from the returned
// count.
std::optional<std::size_t> HostFile::write(ByteSpan bytes) const
{
    return Uninterrupted<std::size_t>(
        [&] { return ::write(descriptor_, bytes.data(), bytes.size()); });
}

std::optional<std::int64_t> HostFile::seek(std::int64_t offset, int whence) const
{
    return Uninterrupted<std::int64_t>([&] { return lseek(descriptor_, offset, whence); });
}

std::optional<HostFileStatus> HostFile::status() const
{
    HostFileStatus status{};
    return fstat(descriptor_, &status) == 0 ? std::optional(status) : std::nullopt;
}

bool HostFile::commit()
{
    // The exchange marks the file as closed before Close runs, so the destructor cannot close the
    // same number again after it has been reused. If fsync fails, this half is skipped and the
    // destructor closes the file.
    return Uninterrupted<int>([&] { return fsync(descriptor_); }).has_value() &&
           Close(std::exchange(descriptor_, kClosed));
}

std::optional<HostFileStatus> HostStat(const std::string& path)
{
    HostFileStatus status{};
    return stat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

std::vector<std::string> HostListDirectory(const std::string& path)
{
    std::vector<std::string> names;
    DIR* directory = opendir(path.c_str());
    if (!directory)
        return names;
    while (const dirent* entry = readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    closedir(directory);
    return names;
}

bool HostMakeDirectory(const std::string& path, mode_t mode)
{
    return mkdir(path.c_str(), mode) == 0;
}

bool HostRemoveDirectory(const std::string& path)
{
    return rmdir(path.c_str()) == 0;
}

bool HostRemoveFile(const std::string& path)
{
    return unlink(path.c_str()) == 0;
}

bool HostRename(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

std::string HostTemporaryName()
{
    // The counter separates threads and the process id separates programs: process 812 gets
    // ".812-0.tmp", then ".812-1.tmp".
    static std::atomic<unsigned> serial = 0;
    return "." + std::to_string(getpid()) + "-" + std::to_string(serial++) + ".tmp";
}

// Signal 0 only asks whether the process exists. Zero and negative ids would address process
// groups, and this program's own files may still be in use, so both are ruled out first.
bool HostIsAbandonedTemporaryName(std::string_view name)
{
    pid_t owner = 0;
    unsigned serial = 0;
    // For ".812-3.tmp" the first call reads 812 and leaves "-3.tmp", the second reads 3 and leaves
    // ".tmp".
    if (!ReadNumber(name, ".", owner) || !ReadNumber(name, "-", serial) || name != ".tmp")
        return false;
    // A process that is there but not ours to signal is still there.
    return owner > 0 && owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH;
}

bool HostIsTerminal(std::FILE* stream)
{
    return isatty(fileno(stream)) != 0;
}

} // namespace ovn
