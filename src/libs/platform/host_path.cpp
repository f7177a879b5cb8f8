/*
 * Turns a path as written into an absolute one with forward slashes, and creates directories.
 * expandPath runs the text through ExpandVariables, ExpandHome, MakeAbsolute and Normalize; the
 * first to fail sets errno and the rest are skipped. Variables come first because a value may
 * itself start with "~" or be relative. MakeAbsolute must precede Normalize, which puts a slash
 * before each name and would turn "a" into "/a".
 */
#include "libs/platform/host_path.h"

#include "libs/log/log.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace ovn {
namespace {

using Path = std::optional<std::string>;

std::nullopt_t Fail(int error)
{
    errno = error;
    return std::nullopt;
}

std::string AppDataFallback()
{
    // Relative on purpose of the later steps: with "/home/me" as the current directory it ends up
    // as "/home/me/userdata".
    constexpr const char* kLastResort = ".\\userdata";
    log_add(LogLevel::Warning, "Warning: %%APPDATA%% is not set. Falling back to "
                               "\"%%USERPROFILE%%\\Application Data\"");
    if (const char* profile = std::getenv("USERPROFILE"))
        return std::string(profile) + "\\Application Data";
    log_add(LogLevel::Warning,
            "Warning: %%USERPROFILE%% is not set. Falling back to \"%s\" for %%APPDATA%%",
            kLastResort);
    return kLastResort;
}

std::string VariableValue(const std::string& name)
{
    if (const char* value = std::getenv(name.c_str()))
        return value;
    // Any other unset variable expands to nothing and is not an error.
    return name == "APPDATA" ? AppDataFallback() : "";
}

Path ExpandVariables(std::string_view path)
{
    std::string result;
    // Only the rest of `path` is searched, so a percent sign inside a variable's value is not
    // expanded again. One without a partner fails with EINVAL.
    for (std::size_t open = path.find('%'); open != path.npos; open = path.find('%')) {
        const std::size_t close = path.find('%', open + 1);
        if (close == path.npos)
            return Fail(EINVAL);
        result += path.substr(0, open);
        result += VariableValue(std::string(path.substr(open + 1, close - open - 1)));
        path.remove_prefix(close + 1);
    }
    return result += path;
}

Path ExpandHome(const std::string& path)
{
    if (!path.starts_with('~'))
        return path;
    // Forms such as "~name", and "~" alone, are refused.
    if (!path.starts_with("~/"))
        return Fail(EINVAL);
    const char* const home = std::getenv("HOME");
    if (!home)
        return Fail(ENOENT);
    return home + path.substr(1);
}

Path MakeAbsolute(const std::string& path)
{
    // A leading backslash counts as absolute too, since Normalize makes it a slash.
    if (path.starts_with('/') || path.starts_with('\\'))
        return path;
    std::array<char, PATH_MAX> current;
    if (!getcwd(current.data(), current.size()))
        return std::nullopt;
    return current.data() + ("/" + path);
}

Path Normalize(const std::string& path)
{
    constexpr std::string_view kSeparators = "/\\";
    std::string result;
    // `result` is either empty or a run of "/name" with no slash at the end, so the last slash
    // starts the last name. "/a/./b\..\c" grows as "/a", "/a/b", "/a", "/a/c".
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find_first_of(kSeparators, start), path.size());
        const std::string_view name = std::string_view(path).substr(start, end - start);
        start = end + 1;
        if (name == "..") {
            // There is nothing above the root to go up to.
            if (result.empty())
                return Fail(EINVAL);
            result.erase(result.rfind('/'));
        } else if (!name.empty() && name != ".") {
            result.append("/").append(name);
        }
    }
    // An empty result is the root. Testing that first also keeps back() away from an empty path.
    if (result.empty() || kSeparators.find(path.back()) != kSeparators.npos)
        result += '/';
    return result;
}

bool LogFailure(const char* format, const std::string& path)
{
    const int error = errno;
    log_add(LogLevel::Error, format, path.c_str(), std::strerror(error));
    errno = error;
    return false;
}

} // namespace

std::optional<std::string> expandPath(std::string_view path)
{
    Path result = ExpandVariables(path);
    for (const auto step : {ExpandHome, MakeAbsolute, Normalize}) {
        if (result)
            result = step(*result);
    }
    // PATH_MAX counts the terminating null, so a text of exactly that length is already too long.
    return result && result->size() >= PATH_MAX ? Fail(ENAMETOOLONG) : result;
}

bool mkdirhier(const std::string& path)
{
    for (std::size_t end = 0; end != path.npos;) {
        // Searching from end + 1 skips the leading slash: "/a/b" is handled as "/a", then as the
        // whole path when no slash is left.
        end = path.find('/', end + 1);
        const std::string directory = path.substr(0, end);
        struct stat status {};
        if (stat(directory.c_str(), &status) == 0)
            continue;
        if (errno != ENOENT)
            return LogFailure("Can't stat \"%s\": %s", directory);
        if (mkdir(directory.c_str(), 0777) != 0)
            return LogFailure("Error: Can't create %s: %s", directory);
    }
    return true;
}

bool fileExists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

} // namespace ovn
