// A host directory that lasts for one test.

#pragma once

#include <string>
#include <string_view>

namespace ovn {

class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();

    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    /// Absolute, and without a slash at the end.
    [[nodiscard]] const std::string& path() const { return path_; }

    /// The host path of `name`, which like all names here is relative and may hold slashes.
    [[nodiscard]] std::string operator/(std::string_view name) const;

    /// Creates or replaces a file, and the directories above it.
    void write(std::string_view name, std::string_view contents) const;
    void makeDirectory(std::string_view name) const;
    void remove(std::string_view name) const;

    /// Empty for a missing file.
    [[nodiscard]] std::string read(std::string_view name) const;
    [[nodiscard]] bool has(std::string_view name) const;

    /// Runs a shell command in the directory and returns its exit status.
    int run(const std::string& command) const;

private:
    std::string path_;
};

} // namespace ovn
