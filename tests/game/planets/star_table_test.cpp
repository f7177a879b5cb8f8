/*
 * Checks the table of stars against what the rest of the game takes for granted: its order, its
 * numbers, its names, the spacing on the map and the coordinates quoted in the texts. The tests
 * only read the table and share a few small helpers for distance and for telling ordinary stars
 * from story places. The last one pins a digest of the data, so an edit that passes all the others
 * is still noticed.
 */
#include "game/adventure/hyperspace.h"
#include "game/planets/star_table.h"
#include "support/star_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace ovn {
namespace {

/// Far enough apart, on one axis, for a pixel each on the star map.
constexpr int kLeastGap = 45;

int Gap(POINT a, POINT b)
{
    // The larger of the two differences, since a gap on one axis is enough to tell two stars
    // apart: 10 across and 45 down is a gap of 45.
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

bool IsOrdinary(const STAR_DESC& star)
{
    return star.index == SpecialSystem::None;
}

auto OrdinaryStarsWithin(int radius, POINT centre)
{
    return std::ranges::count_if(HyperspaceStars(), [&](const STAR_DESC& star) {
        return IsOrdinary(star) && std::hypot(star.x - centre.x, star.y - centre.y) <= radius;
    });
}

TEST(StarTable, IsOrderedAndBoundedForSearching)
{
    for (const auto stars : {HyperspaceStars(), QuasispaceStars()}) {
        EXPECT_TRUE(std::ranges::is_sorted(stars, {}, &STAR_DESC::y));
        for (const STAR_DESC& star : stars)
            EXPECT_TRUE(star.x > 0 && star.x <= 9999 && star.y > 0 && star.y <= 9999);
    }
    // Each of the two runs of stars is followed by an entry with the sentinel's y, so a search
    // that goes up in y stops without counting.
    EXPECT_EQ(starmap_array[kStarCount].y, kStarSentinelPosition);
    EXPECT_EQ(starmap_array.back().y, kStarSentinelPosition);
}

TEST(StarTable, HasEveryStoryPlaceAndItsShareOfEachKindOfStar)
{
    std::array<int, 6> colors{};
    std::array<int, 3> sizes{};
    std::map<SpecialSystem, int> places;
    for (const STAR_DESC& star : HyperspaceStars()) {
        // at() throws for a color or size outside the array, so a bad value fails the test and
        // does not write past the end.
        ++colors.at(static_cast<std::size_t>(star.color));
        ++sizes.at(static_cast<std::size_t>(star.size));
        if (!IsOrdinary(star))
            ++places[star.index];
    }
    // Both lists add up to the same 502 stars, so a change to one star's color or size has to move
    // two numbers.
    EXPECT_EQ(colors, (std::array{85, 102, 102, 105, 53, 55}));
    EXPECT_EQ(sizes, (std::array{469, 24, 9}));
    // The number of Trap serves as the count of story places; None is not among them.
    EXPECT_EQ(places.size(), static_cast<std::size_t>(SpecialSystem::Trap));
    for (const auto& [place, count] : places)
        EXPECT_EQ(count, place == SpecialSystem::RainbowWorld ? 10 : 1);
}

TEST(StarTable, NoOrdinaryStarHidesAnother)
{
    for (const STAR_DESC& star : HyperspaceStars()) {
        const auto crowd = std::ranges::count_if(HyperspaceStars(), [&](const STAR_DESC& other) {
            return Gap(star.position(), other.position()) < kLeastGap;
        });
        // The star counts itself, at a gap of 0, so 1 means that it stands alone. Story places may
        // lie close to others.
        EXPECT_TRUE(crowd == 1 || !IsOrdinary(star)) << star.x << ", " << star.y;
    }
}

TEST(StarTable, EveryStarHasANameOfItsOwn)
{
    std::map<GameText, std::vector<int>> constellations;
    for (const STAR_DESC& star : HyperspaceStars())
        constellations[star.name].push_back(static_cast<int>(star.prefix));

    for (auto& [name, prefixes] : constellations) {
        EXPECT_LT(name, GameText::Portal);
        std::ranges::sort(prefixes);
        // A star alone in its constellation has prefix 0. Otherwise the sorted prefixes must run
        // 1, 2, 3 without a gap or a repeat: 1, 2, 2 fails at the third, where 3 is expected.
        int expected = prefixes.size() == 1 ? 0 : 1;
        for (const int prefix : prefixes)
            EXPECT_EQ(prefix, expected++) << "in constellation " << static_cast<int>(name);
    }
}

TEST(StarTable, ANewCaptainHasFuelForSeveralReturnTrips)
{
    const auto home = std::ranges::find(starmap_array, SpecialSystem::Vuz, &STAR_DESC::index);
    ASSERT_EQ(home->name, GameText::StarSol);
    EXPECT_GE(OrdinaryStarsWithin(500, home->position()), 5);
}

// Directions are given as the star map shows them, "Old Oven, 629.1 : 220.8", and a player who
// follows one must find that star there. Only the doors of the Backstairs go without a name.
TEST(StarTable, EveryPlaceThatTheWordsGiveIsAStarOfTheNameBesideIt)
{
    const auto words = GameWords();
    ASSERT_FALSE(words.empty());
    std::map<std::pair<int, int>, std::string> names;
    for (const STAR_DESC& star : HyperspaceStars())
        names[{star.x, star.y}] = FullName(star, words);
    // Places that the texts may give although no star of hyperspace is there.
    std::vector<POINT> doors{kPortalInHyperspace};
    for (const STAR_DESC& star : QuasispaceStars())
        doors.push_back(star.position());

    const std::regex place(R"((\d{3})\.(\d) : (\d{3})\.(\d))");
    const std::filesystem::path root = OVN_SOURCE_DIR "/assets";
    int places = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".texts")
            continue;
        std::ifstream file(entry.path());
        int row = 0;
        for (std::string line; std::getline(file, line);) {
            ++row;
            for (std::sregex_iterator it(line.begin(), line.end(), place), end; it != end; ++it) {
                const auto& match = *it;
                // The map shows tenths, the table whole units: "629.1 : 220.8" is x = 629 * 10 + 1
                // = 6291 and y = 2208.
                const int x = std::stoi(match[1]) * 10 + std::stoi(match[2]);
                const int y = std::stoi(match[3]) * 10 + std::stoi(match[4]);
                SCOPED_TRACE(std::filesystem::relative(entry.path(), root).string() + ":" +
                             std::to_string(row) + " " + match.str());
                ++places;
                // The name is looked for in the same line of the file as the coordinates, so a
                // text that breaks between the two fails.
                if (const auto star = names.find({x, y}); star != names.end())
                    EXPECT_NE(line.find(star->second), std::string::npos) << star->second;
                else
                    EXPECT_NE(std::ranges::find(doors, POINT{x, y}), doors.end()) << "no star";
            }
        }
    }
    // Without this the test would pass when no text file or no coordinates were found.
    EXPECT_GT(places, 100);
}

// A change here spoils every saved game, and may make a system whose planets never fit.
TEST(StarTable, NeverChanges)
{
    // The unsigned sum wraps at 32 bits. Multiplying by 31 before each part makes the order count
    // as well, so two stars that change places alter the digest too.
    std::uint32_t digest = 0;
    for (const STAR_DESC& star : starmap_array) {
        for (const std::uint32_t part :
             {star.seed(), static_cast<std::uint32_t>(star.color),
              static_cast<std::uint32_t>(star.size), static_cast<std::uint32_t>(star.index)})
            digest = digest * 31 + part;
    }
    EXPECT_EQ(digest, 3315420070U);
}

} // namespace
} // namespace ovn
