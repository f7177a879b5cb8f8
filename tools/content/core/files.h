// Whole files of the host, and the error that stops an asset.

#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ovn::content {

/// A fault in the sources. Unlike the game, the builder throws: the asset is given up, the message
/// is shown, and the other assets are still built.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::optional<std::string> ReadFileIfPresent(const std::string& path);
std::string ReadFile(const std::string& path);

/// Makes the folders on the way and replaces the file in one step. A file that already holds these
/// bytes is left alone, so that nothing is rebuilt on its account.
void WriteFile(const std::string& path, std::string_view bytes);

/// The files in and below `folder`, in byte order.
std::vector<std::string> ListFiles(const std::string& folder);

/// The pieces between separators, without an empty one at the end.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A 64-bit FNV-1a hash; `seed` chains one to the next.
std::uint64_t Digest(std::string_view bytes, std::uint64_t seed = 0xCBF29CE484222325);

} // namespace ovn::content
