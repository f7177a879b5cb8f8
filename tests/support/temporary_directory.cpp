/*
 * Creates a uniquely named directory, finds every name in it through operator/, and deletes the
 * whole tree when the object goes.
 */
#include "support/temporary_directory.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ovn {

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory() : path_(fs::temp_directory_path() / "orvanta-XXXXXX")
{
    // Replaces the X's within `path_` itself, which holds the real name from here on.
    if (!mkdtemp(path_.data()))
        throw std::runtime_error("Cannot create " + path_);
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    // With an error code nothing is thrown for a failed removal, which in a destructor would end
    // the program.
    fs::remove_all(path_, ignored);
}

std::string TemporaryDirectory::operator/(std::string_view name) const
{
    return fs::path(path_) / name;
}

void TemporaryDirectory::write(std::string_view name, std::string_view contents) const
{
    const fs::path file = *this / name;
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << contents))
        throw std::runtime_error("Cannot write " + file.string());
}

void TemporaryDirectory::makeDirectory(std::string_view name) const
{
    fs::create_directories(*this / name);
}

void TemporaryDirectory::remove(std::string_view name) const
{
    fs::remove_all(*this / name);
}

std::string TemporaryDirectory::read(std::string_view name) const
{
    std::ostringstream contents;
    // A file that cannot be opened yields no characters, so the result stays empty.
    contents << std::ifstream(*this / name, std::ios::binary).rdbuf();
    return contents.str();
}

bool TemporaryDirectory::has(std::string_view name) const
{
    return fs::exists(*this / name);
}

int TemporaryDirectory::run(const std::string& command) const
{
    // The `cd` happens in the child shell and leaves the test's own directory alone.
    const int status = std::system(("cd '" + path_ + "' && " + command).c_str());
    // A shell that a signal ended has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace ovn
