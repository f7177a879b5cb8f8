#include "core/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

namespace ovn::content {

namespace fs = std::filesystem;

std::optional<std::string> ReadFileIfPresent(const std::string& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

std::string ReadFile(const std::string& path)
{
    std::optional<std::string> bytes = ReadFileIfPresent(path);
    if (!bytes)
        throw ContentError("cannot read " + path);
    return std::move(*bytes);
}

void WriteFile(const std::string& path, std::string_view bytes)
{
    if (ReadFileIfPresent(path) == bytes)
        return;
    fs::create_directories(fs::absolute(path).parent_path());
    const std::string draft = path + "." + std::to_string(std::random_device()());
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
        throw ContentError("cannot write " + path);
    fs::rename(draft, path);
}

std::vector<std::string> ListFiles(const std::string& folder)
{
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        pieces.push_back(text.substr(0, text.find(separator)));
        text.remove_prefix(std::min(text.size(), pieces.back().size() + 1));
    }
    return pieces;
}

std::uint64_t Digest(std::string_view bytes, std::uint64_t seed)
{
    constexpr std::uint64_t kPrime = 0x100000001B3;
    for (const char byte : bytes)
        seed = (seed ^ static_cast<std::uint8_t>(byte)) * kPrime;
    return seed;
}

} // namespace ovn::content
