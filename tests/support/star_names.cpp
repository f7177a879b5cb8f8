/*
 * Maps the game's text entries by number and joins a star's prefix and name from that map; a
 * number without an entry throws.
 */
#include "support/star_names.h"

#include "support/text_sources.h"

namespace ovn {

std::map<int, std::string> GameWords()
{
    std::map<int, std::string> words;
    for (const content::TextEntry& entry : ReadTextSource("texts/game.texts"))
        words[entry.number] = entry.text;
    return words;
}

std::string FullName(const STAR_DESC& star, const std::map<int, std::string>& words)
{
    const std::string& name = words.at(static_cast<int>(star.name));
    if (star.prefix == StarPrefix::Alone)
        return name;
    // Prefixes count from 1, so the value 1 is PrefixGreat itself.
    const int prefix = static_cast<int>(GameText::PrefixGreat) + static_cast<int>(star.prefix) - 1;
    return words.at(prefix) + " " + name;
}

} // namespace ovn
