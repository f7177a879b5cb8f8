/*
 * Opens and reads content files for loaders, keeps a per-thread mark of the file being loaded, and
 * lists directories. Reading goes through res_OpenResFile, so missing and empty files are turned
 * away in one place before a loader sees data.
 */
#include "libs/resource/resource_file.h"

#include "libs/file/directories.h"
#include "libs/log/log.h"
#include "libs/vfs/paths.h"

namespace ovn {
namespace {

thread_local std::optional<std::string> loadingFile;

} // namespace

// The previous mark is kept in outer_ and put back by the destructor, so these objects must end in
// the reverse order of their creation, as local variables do.
ResourceFileLoad::ResourceFileLoad(std::string_view path) : outer_(std::move(loadingFile))
{
    loadingFile = path;
}

ResourceFileLoad::~ResourceFileLoad()
{
    loadingFile = std::move(outer_);
}

// The view points into this thread's mark and is good only until that changes.
std::optional<std::string_view> ResourceFileLoad::current()
{
    return loadingFile;
}

StreamPtr res_OpenResFile(std::string_view path)
{
    const std::string name(path);
    StreamPtr stream = uio_fopen(contentDir, path, "rb");
    if (!stream) {
        log_add(LogLevel::Warning, "Warning: Can't open '%s'", name.c_str());
        return nullptr;
    }
    const std::size_t length = LengthResFile(*stream);
    log_add(LogLevel::Info, "\t'%s' -- %zu bytes", name.c_str(), length);
    if (length == 0) {
        log_add(LogLevel::Warning, "Warning: Trying to load empty file '%s'.", name.c_str());
        return nullptr;
    }
    return stream;
}

std::optional<std::vector<std::uint8_t>> LoadResourceFromPath(std::string_view path)
{
    const StreamPtr stream = res_OpenResFile(path);
    return stream ? uio_readToEnd(uio_streamHandle(*stream)) : std::nullopt;
}

std::size_t LengthResFile(uio_Stream& stream)
{
    const auto status = uio_fstat(uio_streamHandle(stream));
    // An unknown size counts as 1 so that res_OpenResFile does not take the file for an empty one.
    return status ? static_cast<std::size_t>(status->st_size) : 1;
}

std::vector<std::string> LoadDirEntryTable(const uio_DirHandle& dir, std::string_view path,
                                           std::string_view pattern, match_MatchType type)
{
    uio_DirList names = uio_getDirList(dir, path, pattern, type).value_or(uio_DirList());
    std::erase_if(names, [&](const std::string& name) {
        const auto status = uio_stat(dir, joinPaths(path, name));
        return name.starts_with('.') || !status || !S_ISREG(status->st_mode);
    });
    return names;
}

} // namespace ovn
