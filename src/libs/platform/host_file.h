// The host's files and directories, by host path. A call that fails sets errno.

#pragma once

#include "libs/bytes/byte_order.h"

#include <sys/stat.h>

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ovn {

using HostFileStatus = struct stat;

/// An open file. Calls that a signal interrupts are repeated.
class HostFile {
public:
    static std::optional<HostFile> Open(const std::string& path, int flags, mode_t mode);

    HostFile(HostFile&& other) noexcept : descriptor_(std::exchange(other.descriptor_, kClosed)) {}
    HostFile& operator=(HostFile&&) = delete;
    ~HostFile();

    [[nodiscard]] std::optional<std::size_t> read(std::span<std::uint8_t> buffer) const;
    [[nodiscard]] std::optional<std::size_t> write(ByteSpan bytes) const;
    [[nodiscard]] std::optional<std::int64_t> seek(std::int64_t offset, int whence) const;
    [[nodiscard]] std::optional<HostFileStatus> status() const;

    /// Waits until what was written is on the disk, then closes the file.
    [[nodiscard]] bool commit();

private:
    static constexpr int kClosed = -1;

    explicit HostFile(int descriptor) : descriptor_(descriptor) {}

    int descriptor_;
};

std::optional<HostFileStatus> HostStat(const std::string& path);

/// The names in a directory other than "." and ".."; none when it cannot be read.
std::vector<std::string> HostListDirectory(const std::string& path);

bool HostMakeDirectory(const std::string& path, mode_t mode);
bool HostRemoveDirectory(const std::string& path);
bool HostRemoveFile(const std::string& path);

/// Replaces a file that is at `to` already.
bool HostRename(const std::string& from, const std::string& to);

/// A hidden file name that no other thread or running program is given.
std::string HostTemporaryName();

/// Whether `name` is one that HostTemporaryName gave a program that has ended since, which can no
/// longer need the file.
bool HostIsAbandonedTemporaryName(std::string_view name);

bool HostIsTerminal(std::FILE* stream);

} // namespace ovn
