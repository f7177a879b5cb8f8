#include "support/star_names.h"

#include <fstream>
#include <regex>

namespace ovn {

std::map<int, std::string> GameWords()
{
    std::map<int, std::string> words;
    std::ifstream file(OVN_SOURCE_DIR "/assets/texts/game.texts");
    const std::regex entry(R"(#(\d+) \w+: (.*))");
    std::smatch match;
    for (std::string line; std::getline(file, line);)
        if (std::regex_match(line, match, entry))
            words[std::stoi(match[1])] = match[2];
    return words;
}

std::string FullName(const STAR_DESC& star, const std::map<int, std::string>& words)
{
    const std::string& name = words.at(static_cast<int>(star.name));
    if (star.prefix == StarPrefix::Alone)
        return name;
    const int prefix = static_cast<int>(GameText::PrefixGreat) + static_cast<int>(star.prefix) - 1;
    return words.at(prefix) + " " + name;
}

} // namespace ovn
