#include "libs/resource/resource_index.h"
#include "support/pilot/pilot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace ovn {
namespace {

/// Every key that the game's code spells out, with the file that names it. A key that the code
/// completes, such as "music.orbit" + a number, is in it as the part that it spells.
std::map<std::string, std::string> KeysInTheCode()
{
    const std::regex key(
        R"re("((?:colortable|comm|credits|font|graphics|music|planet|ship|slides|sounds|text)\.[a-z0-9_.]*)")re");
    std::map<std::string, std::string> keys;
    const std::filesystem::path root = OVN_SOURCE_DIR "/src";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
            continue;
        std::ifstream file(entry.path());
        std::stringstream text;
        text << file.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), key), end; it != end; ++it) {
            // The end of a key whose beginning is worked out, as in prefix + "graphics.captain".
            const std::string before = source.substr(0, static_cast<std::size_t>(it->position()));
            if (before.ends_with("+ ") || before.ends_with("+"))
                continue;
            keys.emplace((*it)[1], std::filesystem::relative(entry.path(), root).string());
        }
    }
    return keys;
}

// A key without content is found only when a player reaches the one screen that asks for it, and
// the game then falls back or stops.
TEST(ResourceKeys, EveryKeyThatTheCodeNamesIsInTheContent)
{
    const Pilot pilot;
    std::set<std::string> defined;
    CurrentResourceIndex().keys.forEach(
        [&](std::string_view name, const ResourceDesc&) { defined.emplace(name); });
    ASSERT_GT(defined.size(), 500u);

    const auto keys = KeysInTheCode();
    ASSERT_GT(keys.size(), 100u);
    for (const auto& [key, file] : keys) {
        const auto next = defined.lower_bound(key);
        const bool named = next != defined.end() && next->starts_with(key);
        EXPECT_TRUE(named) << file << " asks for " << key;
    }
}

} // namespace
} // namespace ovn
