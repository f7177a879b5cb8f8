// Paths on the host, as a player may write them. A call that fails sets errno.

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ovn {

/// Replaces "%VARIABLE%" and a leading "~", makes the path absolute, turns backslashes into
/// slashes, and resolves "." and "..". A slash at the end stays.
std::optional<std::string> expandPath(std::string_view path);

/// Creates every missing directory of an absolute path, and logs a failure.
bool mkdirhier(const std::string& path);

bool fileExists(const std::string& path);

} // namespace ovn
