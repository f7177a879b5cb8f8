// String tables as resources.

#include "libs/file/directories.h"
#include "libs/log/log.h"
#include "libs/resource/resource.h"
#include "libs/resource/resource_file.h"
#include "libs/strings/string_bank.h"
#include "libs/strings/table_formats.h"

namespace ovn {
namespace {

/// The descriptor of a conversation: "phrases[:clip directory[:timestamps]]".
struct ConversationPaths {
    std::string phrases;
    // Goes in front of each clip name as it stands: no separator is added between the two.
    std::string clips;
    std::string timeStamps;
};

// Cuts a descriptor into its parts: "talk.txt:clips/" gives those two and an empty timestamp path.
ConversationPaths SplitPaths(std::string_view descriptor)
{
    constexpr std::size_t kPathCount = 3;
    constexpr std::size_t kLongestDescriptor = 1023;
    // The third piece holds the rest, so any further colon stays part of the timestamp path.
    std::vector<std::string_view> paths =
        SplitString(descriptor.substr(0, kLongestDescriptor), ':', kPathCount);
    // Fills up with empty views, so that all three can be read below however few the descriptor
    // had.
    paths.resize(kPathCount);
    // Copied, because the log calls need a NUL after each path, which a view does not promise.
    return {std::string(paths[0]), std::string(paths[1]), std::string(paths[2])};
}

void LogConversation(const ConversationPaths& paths, std::size_t length)
{
    log_add(LogLevel::Info, "\t'%s' -- conversation phrases -- %zu bytes", paths.phrases.c_str(),
            length);
    if (paths.clips.empty())
        log_add(LogLevel::Info, "\tNo associated voice clips");
    else
        log_add(LogLevel::Info, "\t'%s' -- voice clip directory", paths.clips.c_str());
    if (paths.timeStamps.empty())
        log_add(LogLevel::Info, "\tNo associated timestamp file");
    else
        log_add(LogLevel::Info, "\t'%s' -- timestamps", paths.timeStamps.c_str());
}

// A phrases file that is missing or empty fails the load, while a missing timestamp file only
// leaves the stamps out.
StringTablePtr LoadConversation(std::string_view descriptor)
{
    const ConversationPaths paths = SplitPaths(descriptor);
    const auto phrases = uio_readFile(contentDir, paths.phrases);
    if (!phrases) {
        log_add(LogLevel::Warning, "Warning: Can't open '%s'", paths.phrases.c_str());
        return nullptr;
    }
    LogConversation(paths, phrases->size());
    if (phrases->empty()) {
        log_add(LogLevel::Warning, "Warning: Trying to load empty file '%s'.",
                std::string(descriptor).c_str());
        return nullptr;
    }
    // A file that cannot be read gives the same nullopt as an empty path.
    const auto stamps =
        paths.timeStamps.empty() ? std::nullopt : uio_readFile(contentDir, paths.timeStamps);
    // The parser works on views of both buffers, but the entries hold copies, so the buffers may
    // go when this returns.
    return ParseConversation(AsText(*phrases), paths.clips,
                             stamps ? std::optional(AsText(*stamps)) : std::nullopt);
}

StringTablePtr LoadTextTable(std::string_view path)
{
    return LoadResourceFromPath(path, [](ByteSpan file) { return ParseTextTable(AsText(file)); });
}

StringTablePtr LoadBinaryTable(std::string_view path)
{
    return LoadResourceFromPath(path, ParseBinaryTable);
}

} // namespace

void InstallStringTableResType()
{
    // The first two loaders take a plain path; the one for conversations takes the descriptor that
    // SplitPaths cuts up.
    InstallResTypeVectors("STRTAB", LoadTextTable);
    InstallResTypeVectors("BINTAB", LoadBinaryTable);
    InstallResTypeVectors("CONVERSATION", LoadConversation);
}

StringTablePtr LoadStringTableInstance(std::string_view key)
{
    return res_LoadInstance<StringTablePtr>(key);
}

StringTablePtr LoadStringTableFile(const uio_DirHandle& dir, std::string_view fileName)
{
    // Tested before `loading` exists, so what it finds can only be a load begun elsewhere.
    if (ResourceFileLoad::current())
        return nullptr;
    // Lives to the end of the function, and so spans both the reading and the parsing.
    const ResourceFileLoad loading(fileName);
    const auto file = uio_readFile(dir, fileName);
    // An empty file needs no test of its own, since the parser gives null when it finds no phrase.
    return file ? ParseTextTable(AsText(*file)) : nullptr;
}

} // namespace ovn
