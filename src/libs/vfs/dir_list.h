// Listing a directory across all the mounts that hold it.

#pragma once

#include "libs/vfs/repository.h"

#include <vector>

namespace ovn {

/// Regex is POSIX extended syntax, matched anywhere in the name.
enum class match_MatchType { Literal, Prefix, Suffix, Substring, Regex };

using uio_DirList = std::vector<std::string>;

/// The matching names of files and directories, in byte order and each once. A directory that no
/// mount holds is empty; only a bad path or pattern fails.
std::optional<uio_DirList> uio_getDirList(const uio_DirHandle& dir, std::string_view path,
                                          std::string_view pattern = "",
                                          match_MatchType type = match_MatchType::Prefix);

} // namespace ovn
