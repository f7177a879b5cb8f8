/*
 * Works on paths purely as text, without looking at any storage. The splitting helpers return
 * views into the caller's string, which must outlive them, while joining and resolving build new
 * strings. Loops take one component at a time until the path is empty.
 */
#include "libs/vfs/paths.h"

#include "libs/vfs/failure.h"

namespace ovn {

using namespace vfs;

std::string_view TakePathComponent(std::string_view& path)
{
    const std::string_view component = path.substr(0, path.find('/'));
    // Without a slash the component is the whole path, and the minimum keeps the removal within
    // it.
    path.remove_prefix(std::min(component.size() + 1, path.size()));
    return component;
}

std::string_view ParentPath(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? "" : path.substr(0, slash);
}

std::string_view LastPathComponent(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string joinPaths(std::string_view first, std::string_view second)
{
    std::string joined(first);
    if (!first.empty() && !second.empty() && !first.ends_with('/'))
        joined += '/';
    return joined.append(second);
}

std::string_view TrimSlashes(std::string_view path)
{
    if (path.starts_with('/'))
        path.remove_prefix(1);
    if (path.ends_with('/'))
        path.remove_suffix(1);
    return path;
}

bool validPathName(std::string_view path)
{
    while (!path.empty()) {
        const std::string_view component = TakePathComponent(path);
        if (component.empty() || component == "." || component == "..")
            return false;
    }
    return true;
}

std::optional<std::string_view> PathBelow(std::string_view base, std::string_view path)
{
    while (!base.empty()) {
        // Whole components are compared, so "ab" does not contain "abc/d". A path equal to the
        // base leaves an empty rest, which still counts as a match.
        if (TakePathComponent(base) != TakePathComponent(path))
            return std::nullopt;
    }
    return path;
}

std::optional<std::string> uio_resolvePath(const uio_DirHandle& dir, std::string_view path)
{
    // The host would cut the path at a NUL, and might then see a ".." that was not checked here.
    if (!dir.repository || path.find('\0') != std::string_view::npos)
        return NoResult(ENOENT);

    std::string resolved = path.starts_with('/') ? "" : dir.path;
    while (!path.empty()) {
        const std::string_view component = TakePathComponent(path);
        if (component == "..") {
            if (resolved.empty())
                return NoResult(ENOENT);
            // From "b", the path "a/../../x" goes through "b/a", "b" and "" to "x"; one more ".."
            // would have failed.
            resolved.resize(ParentPath(resolved).size());
        } else if (component != ".") {
            // Joining an empty component changes nothing, so doubled slashes vanish.
            resolved = joinPaths(resolved, component);
        }
    }
    // The root is added last, out of reach of the ".." steps.
    return joinPaths(dir.root, resolved);
}

} // namespace ovn
