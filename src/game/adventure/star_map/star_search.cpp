/*
 * Splits what was typed into an optional prefix and a name, and gathers the stars that fit both,
 * sorted by constellation and then by prefix. Without a prefix, each constellation first offers a
 * single star. MatchNextStar steps through the matches or, when only one is left, gathers again to
 * take in the other stars of its constellation.
 */
#include "game/adventure/star_map/star_search.h"

#include "game/adventure/star_lookup.h"
#include "game/shell/game_text.h"
#include "libs/strings/utf8.h"

#include <algorithm>
#include <utility>

namespace ovn {
namespace {

// Ignores case. Each pass takes one character off both views, so a text that runs out first fails,
// and an empty start fits everything.
bool BeginsWith(std::string_view text, std::string_view start)
{
    while (const UniChar wanted = getCharFromString(start)) {
        if (UniChar_toUpper(getCharFromString(text)) != UniChar_toUpper(wanted))
            return false;
    }
    return true;
}

bool ComesBefore(const STAR_DESC* a, const STAR_DESC* b)
{
    return std::pair(GameString(a->name), a->prefix) < std::pair(GameString(b->name), b->prefix);
}

} // namespace

StarSearch::StarSearch(std::string_view typed)
{
    const std::size_t firstWord = typed.find_first_not_of(' ');
    if (firstWord == std::string_view::npos)
        return;
    const std::size_t gap = typed.find(' ', firstWord);
    // "gr cru" gives the prefix "gr", the lead "gr " and the name "cru". A lone word is a name
    // without a prefix.
    std::size_t name = typed.find_first_not_of(' ', gap);
    if (name == std::string_view::npos)
        name = firstWord;
    else
        prefix_ = typed.substr(firstWord, gap - firstWord);
    lead_ = typed.substr(0, name);
    name_ = typed.substr(name);
    collectMatches();
}

const STAR_DESC* StarSearch::match() const
{
    return matches_.empty() ? nullptr : matches_[current_];
}

void StarSearch::MatchNextStar()
{
    // With one match current_ is 0, and it stays there, so this press shows the first star of the
    // wider list.
    if (matches_.size() == 1 && !std::exchange(settled_, true))
        collectMatches();
    else if (!matches_.empty())
        current_ = (current_ + 1) % matches_.size();
}

std::string StarSearch::completion() const
{
    return lead_ + std::string(GameString(match()->name));
}

int StarSearch::typedLength() const
{
    return static_cast<int>(utf8StringCount(lead_) + utf8StringCount(name_));
}

void StarSearch::collectMatches()
{
    matches_.clear();
    for (const STAR_DESC& star : HyperspaceStars()) {
        const bool prefixFits = prefix_.empty() || (star.prefix != StarPrefix::Alone &&
                                                    BeginsWith(GetClusterName(star), prefix_));
        if (prefixFits && BeginsWith(GameString(star.name), name_))
            matches_.push_back(&star);
    }
    // Sorting puts the stars of a constellation side by side, which std::unique needs.
    std::sort(matches_.begin(), matches_.end(), ComesBefore);
    if (prefix_.empty() && !settled_) {
        const auto together = [](const STAR_DESC* a, const STAR_DESC* b) {
            return a->name == b->name;
        };
        matches_.erase(std::unique(matches_.begin(), matches_.end(), together), matches_.end());
    }
}

} // namespace ovn
