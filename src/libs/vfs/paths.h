// Taking slash-separated paths apart and putting them together.

#pragma once

#include "libs/vfs/repository.h"

namespace ovn {

/// Takes the first component, and the slash after it, off `path`.
std::string_view TakePathComponent(std::string_view& path);

/// What comes before the last slash (empty without one), and what comes after it.
std::string_view ParentPath(std::string_view path);
std::string_view LastPathComponent(std::string_view path);

/// With one slash between them, unless either is empty.
std::string joinPaths(std::string_view first, std::string_view second);

/// Without one leading and one trailing slash.
std::string_view TrimSlashes(std::string_view path);

/// False when a component is empty, "." or "..". A trailing slash and the empty path are allowed.
bool validPathName(std::string_view path);

/// What is left of `path` after the directory `base`; nothing when it does not lie there.
std::optional<std::string_view> PathBelow(std::string_view base, std::string_view path);

/// The path from the repository's root, with no "." or ".." and no slash at either end. Fails with
/// ENOENT when it would leave the root of `dir`.
std::optional<std::string> uio_resolvePath(const uio_DirHandle& dir, std::string_view path);

} // namespace ovn
