// How loaders get at their files.

#pragma once

#include "libs/vfs/dir_list.h"
#include "libs/vfs/stream.h"

namespace ovn {

/// Opens a file of `contentDir` for a loader, and logs that. Null, with a warning, when the file is
/// missing, empty or a directory (a loader that accepts those asks uio_isDirectory first).
StreamPtr res_OpenResFile(std::string_view path);

/// All of such a file.
std::optional<std::vector<std::uint8_t>> LoadResourceFromPath(std::string_view path);

/// Marks a resource file as being loaded on this thread, for as long as it lives. Loads do not
/// nest: while one runs, the calls that load a table, a picture or a font straight from a file
/// refuse.
class ResourceFileLoad {
public:
    explicit ResourceFileLoad(std::string_view path);
    ~ResourceFileLoad();
    ResourceFileLoad(const ResourceFileLoad&) = delete;
    ResourceFileLoad& operator=(const ResourceFileLoad&) = delete;

    /// The file whose loader is running, or nothing.
    static std::optional<std::string_view> current();

private:
    std::optional<std::string> outer_;
};

/// What `load` makes of such a file, which is marked as being loaded meanwhile. Empty when the
/// file cannot be had.
template <typename Load>
auto LoadResourceFromPath(std::string_view path, Load load) -> decltype(load(ByteSpan{}))
{
    const auto file = LoadResourceFromPath(path);
    if (!file)
        return {};
    const ResourceFileLoad loading(path);
    return load(ByteSpan(*file));
}

/// The size in bytes, or 1 when it cannot be told.
std::size_t LengthResFile(uio_Stream& stream);

/// The matching regular files of a directory, in byte order and without those that begin with ".".
std::vector<std::string> LoadDirEntryTable(const uio_DirHandle& dir, std::string_view path,
                                           std::string_view pattern = "",
                                           match_MatchType type = match_MatchType::Prefix);

} // namespace ovn
