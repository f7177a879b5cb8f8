// Finding stars by the beginning of a name: "cru" for a constellation, or "gr cru" for one of its
// stars.

#pragma once

#include "game/planets/star_table.h"

#include <string>
#include <vector>

namespace ovn {

class StarSearch {
public:
    explicit StarSearch(std::string_view typed = {});

    /// Null when nothing matches.
    [[nodiscard]] const STAR_DESC* match() const;

    /// Goes on to the next match, and from the last to the first. When only one constellation
    /// matches, it goes through the stars of that.
    void MatchNextStar();

    /// Whether going on has shown that there is no other constellation, or no other star, to offer.
    [[nodiscard]] bool isSettled() const { return settled_; }

    /// What was typed, with the match's constellation spelt out.
    [[nodiscard]] std::string completion() const;

    /// How many characters of that were typed.
    [[nodiscard]] int typedLength() const;

private:
    void collectMatches();

    std::string lead_;   ///< Everything that was typed before the name.
    std::string prefix_; ///< The first of two words.
    std::string name_;
    std::vector<const STAR_DESC*> matches_;
    std::size_t current_ = 0;
    bool settled_ = false;
};

} // namespace ovn
