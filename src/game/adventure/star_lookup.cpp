/*
 * Finds stars near a point, and puts their names together. Both searches go through FindAmong(),
 * whose binary search needs the star tables sorted by rising y.
 */
#include "game/adventure/star_lookup.h"

#include "game/shell/game_text.h"
#include "game/state/story.h"

namespace ovn {
namespace {

const STAR_DESC* FindAmong(std::span<const STAR_DESC> stars, const STAR_DESC* last, POINT point,
                           POINT bounds)
{
    // True for a leading run of the table only, as partition_point() requires. `last` must point
    // into the same table; passing each result back as `last` walks through all matches.
    const auto isBefore = [&](const STAR_DESC& star) {
        return star.y < point.y - bounds.y || (last && &star <= last);
    };
    for (auto star = std::partition_point(stars.begin(), stars.end(), isBefore);
         star != stars.end() && star->y <= point.y + bounds.y; ++star) {
        if (std::abs(star->x - point.x) <= bounds.x)
            return &*star;
    }
    return nullptr;
}

} // namespace

const STAR_DESC* FindStar(const STAR_DESC* last, POINT point, int xBound, int yBound)
{
    return FindAmong(InQuasispace() ? QuasispaceStars() : HyperspaceStars(), last, point,
                     {xBound, yBound});
}

const STAR_DESC* FindHyperspaceStar(POINT point, int bound)
{
    return FindAmong(HyperspaceStars(), nullptr, point, {bound, bound});
}

std::string GetClusterName(const STAR_DESC& star)
{
    std::string name;
    // A prefix of value 1 takes the string PrefixGreat itself.
    if (star.prefix != StarPrefix::Alone)
        name = GameString(GameText::PrefixGreat, static_cast<int>(star.prefix) - 1);
    if (!name.empty())
        name += ' ';
    return name += GameString(star.name);
}

} // namespace ovn
