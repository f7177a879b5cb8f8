// Lets a source file add a kind of asset, or a step of one, without touching any other file.

#pragma once

#include <map>
#include <set>
#include <source_location>
#include <string>
#include <string_view>

namespace ovn::content {

/// The source files that have registered something, by their path in the project.
inline std::set<std::string>& RegisteringFiles()
{
    static std::set<std::string> files;
    return files;
}

/// Defining a constant of this type enters `function` under `name`. There is one registry for each
/// type of function; Job::lookUp finds the entries.
template <typename Function>
class Registered {
public:
    struct Entry {
        Function* function;
        std::string sourceFile;
    };

    Registered(const char* name, Function* function,
               std::source_location where = std::source_location::current())
    {
        const std::string_view path = where.file_name();
        const std::size_t start = path.rfind("tools/content/");
        const std::string file(start == path.npos ? path : path.substr(start));
        RegisteringFiles().insert(file);
        entries()[name] = {function, file};
    }

    static std::map<std::string, Entry>& entries()
    {
        static std::map<std::string, Entry> all;
        return all;
    }
};

} // namespace ovn::content
