/*
 * Merges the names that match a pattern, from each physical directory behind a path, into one
 * sorted list. uio_getDirList() holds the lock throughout, resolves the path to its locations,
 * builds one NamePattern and passes each name in each listing through it. A regular expression is
 * compiled once, in the constructor, and valid() must be checked before matches() is used.
 */
#include "libs/vfs/dir_list.h"

#include "libs/vfs/failure.h"
#include "libs/vfs/lock.h"
#include "libs/vfs/mounts.h"

#include <regex.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace ovn {

using namespace vfs;

namespace {

class NamePattern {
public:
    NamePattern(std::string_view pattern, match_MatchType type) : pattern_(pattern), type_(type)
    {
        // Stays false when regcomp() fails, and then the destructor must not call regfree(), as
        // there is no compiled expression to free.
        compiled_ = type == match_MatchType::Regex &&
                    regcomp(&regex_, pattern_.c_str(), REG_EXTENDED | REG_NOSUB) == 0;
    }

    // A copy would share the compiled expression's memory and free it a second time.
    NamePattern(const NamePattern&) = delete;
    NamePattern& operator=(const NamePattern&) = delete;

    ~NamePattern()
    {
        if (compiled_)
            regfree(&regex_);
    }

    [[nodiscard]] bool valid() const { return compiled_ || type_ != match_MatchType::Regex; }

    [[nodiscard]] bool matches(const std::string& name) const
    {
        switch (type_) {
        case match_MatchType::Literal:
            return name == pattern_;
        case match_MatchType::Prefix:
            // True for every name when the pattern is empty, which is how the default arguments
            // list a whole directory.
            return name.starts_with(pattern_);
        case match_MatchType::Suffix:
            return name.ends_with(pattern_);
        case match_MatchType::Substring:
            return name.find(pattern_) != std::string::npos;
        case match_MatchType::Regex:
            return matchesExpression(name);
        }
        return false;
    }

private:
    /// A name that the expression cannot be run on is left out of the listing.
    [[nodiscard]] bool matchesExpression(const std::string& name) const
    {
        const int result = regexec(&regex_, name.c_str(), 0, nullptr, 0);
        if (result != 0 && result != REG_NOMATCH) {
            std::array<char, kLongestErrorText> text{};
            regerror(result, &regex_, text.data(), text.size());
            std::fprintf(stderr, "Error trying to match pattern: %s.\n", text.data());
        }
        return result == 0;
    }

    static constexpr std::size_t kLongestErrorText = 256;

    std::string pattern_;
    match_MatchType type_;
    regex_t regex_{};
    bool compiled_ = false;
};

} // namespace

std::optional<uio_DirList> uio_getDirList(const uio_DirHandle& dir, std::string_view path,
                                          std::string_view pattern, match_MatchType type)
{
    const auto lock = Lock();
    const auto directories = uio_getPathPhysicalDirs(dir, path);
    if (!directories)
        return std::nullopt;
    const NamePattern wanted(pattern, type);
    // A bad expression is reported only when there is a directory to search; otherwise the result
    // is an empty list.
    if (!directories->empty() && !wanted.valid())
        return NoResult(EIO);

    uio_DirList names;
    for (const Location& directory : *directories) {
        for (std::string& name : directory.root().list(directory.path)) {
            if (wanted.matches(name))
                names.push_back(std::move(name));
        }
    }
    // Sorting must come first, because unique() drops only neighbouring duplicates: a, b from one
    // mount and a from another become a, a, b and then a, b.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace ovn
