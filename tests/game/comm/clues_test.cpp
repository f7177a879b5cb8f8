// The game can be won by a player who only reads what it says. Each fact on the way to the end is
// told by a phrase that a player hears in time, and a direction in it names the star and gives its
// place as the star map shows it. The conversations' own tests cover when each phrase is said.

#include "game/adventure/flagship/messages.h"
#include "game/adventure/hyperspace.h"
#include "game/planets/star_table.h"
#include "support/star_names.h"
#include "support/text_sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace ovn {
namespace {

using enum SpecialSystem;

/// A star named on the map, or a place in the Backstairs, which the map shows without a name.
using Place = std::variant<std::monostate, SpecialSystem, POINT>;

struct Clue {
    const char* fact;
    const char* texts;  ///< Under assets.
    const char* phrase; ///< Its name, or its number in a lander's report.
    Place place;
    std::vector<std::string> words;
};

/// Each fact that the road to the end needs, in the order a player comes to them.
const std::vector<Clue> kClues = {
    // Home, and the first errands there.
    {"the base needs radioactives",
     "conversations/commander/first_meeting.texts",
     "FirstGreeting",
     {},
     {"Doorstep", "radioactives"}},
    {"where the home system has them",
     "conversations/commander/first_meeting.texts",
     "WhereRadioactivesAre",
     {},
     {"Mercury", "Io", "Jupiter"}},
    {"the moon base must be visited",
     "conversations/commander/first_meeting.texts",
     "TallyPostFirst",
     {},
     {"Moon", "Land on Luna"}},
    {"the way home", "conversations/commander/starbase.texts", "AboutFuel", Vuz, {"home"}},
    // The deadline, and who sells the rest.
    {"the Clearance, and the year",
     "conversations/ozevari/dialogue.texts",
     "News",
     {},
     {"17 February 2159", "Razur to war", "a year"}},
    {"where the Pedlars are",
     "conversations/commander/starbase.texts",
     "AboutWhatNext",
     Ozevari2,
     {"Ozevari Pedlars"}},
    // The Backstairs, and the Polly.
    {"the Hatch and its days",
     "conversations/ozevari/dialogue.texts",
     "NewsHatch",
     kPortalInHyperspace,
     {"17th to the 19th"}},
    {"the Videzi beyond it",
     "conversations/ozevari/dialogue.texts",
     "NewsHatch",
     kVideziHome,
     {"Videzi"}},
    {"the Doved have the Polly",
     "conversations/ozevari/dialogue.texts",
     "NewsPolly",
     DovedHome,
     {"Doved", "Polly"}},
    // The Wadding.
    {"the Wadding's moon",
     "conversations/ozevari/dialogue.texts",
     "NewsPolly",
     WaddingSite,
     {"Wadding", "second planet's third moon", "friends"}},
    {"the Zuz, and their secret",
     "conversations/ozevari/dialogue.texts",
     "LoreZuz",
     ZuzHome,
     {"Varozeruvi", "enemies"}},
    {"allies may ask for it",
     "conversations/zuz/dialogue.texts",
     "FamilyOnly",
     ZuzHome,
     {"Allies only"}},
    // The Hailer, and the Vidizir.
    {"the Hailer's moon",
     "conversations/ozevari/dialogue.texts",
     "NewsHailer",
     ErudavRuins,
     {"Hailer", "first planet's moon"}},
    {"the Vidizir's gods, and the Dared",
     "conversations/ozevari/dialogue.texts",
     "NewsHailer",
     VidizirHome,
     {"gods", "Dared world", "told to go"}},
    // The urn, and the Boiler.
    {"the Razur", "conversations/ozevari/dialogue.texts", "LoreRazur", RazurHome, {"Razur"}},
    {"the Veroz and the urn",
     "conversations/ozevari/dialogue.texts",
     "LoreRazur",
     VerozHome,
     {"Veroz", "urn"}},
    {"who holds the parts",
     "conversations/ozevari/dialogue.texts",
     "LoreVeroz",
     {},
     {"three parts", "Zivav", "Zivizi", "Ravuvuzid"}},
    {"the Spindle",
     "conversations/ozevari/dialogue.texts",
     "LoreZivav",
     ZivavHome,
     {"Glass Spindle"}},
    {"the Infuser",
     "conversations/ozevari/dialogue.texts",
     "LoreZivizi",
     ZiviziHome,
     {"Rosy Infuser"}},
    {"the Helix",
     "conversations/ozevari/dialogue.texts",
     "LoreRavuvuzid",
     HelixSite,
     {"Aqua Helix", "first planet"}},
    {"when the Helix is unguarded",
     "conversations/ravuvuzid/dialogue.texts",
     "NoLanding",
     {},
     {"Chief", "a war"}},
    {"a part is fitted from the devices menu",
     "discoveries/reports/aquahelix.texts",
     "0",
     {},
     {"fit it from the devices menu"}},
    {"the Boiler's moon",
     "conversations/ozevari/dialogue.texts",
     "NewsBoiler",
     BoilerSite,
     {"Boiler", "planet six, moon two", "urn"}},
    // The Roruze, the Vudad and the Pilot Light.
    {"the Roruze, and what burst their world",
     "conversations/ozevari/dialogue.texts",
     "LoreRoruze",
     RoruzeHome,
     {"first planet", "Vudad egg"}},
    {"the proof",
     "conversations/ozevari/dialogue.texts",
     "LoreRoruze",
     FirstEggshell,
     {"shell", "first planet"}},
    {"the vault's moon",
     "conversations/ozevari/dialogue.texts",
     "LoreVault",
     Vault,
     {"First planet, first moon", "ticket"}},
    {"the trick",
     "conversations/roruze/dialogue.texts",
     "ShipsReturned",
     VudadHome,
     {"Vudad", "perfect unbaked world", "Pilot Light"}},
    {"the Pilot Light's world",
     "conversations/ozevari/dialogue.texts",
     "LoreVudad",
     PilotLightSite,
     {"Pilot Light", "first planet", "lure"}},
    // The Dared, and the refit.
    {"the Dared, and their warming",
     "conversations/ozevari/dialogue.texts",
     "Lore",
     DaredHome,
     {"second planet", "Pilot Light in orbit"}},
    {"the bomb and the Voice",
     "conversations/dared/dialogue.texts",
     "PartsMissing",
     {},
     {"bomb", "Voice"}},
    {"the refit's cost",
     "conversations/dared/dialogue.texts",
     "Estimate",
     {},
     {"ten module slots"}},
    {"the bomb is not to be set off",
     "discoveries/reports/razurbomb.texts",
     "0",
     {},
     {"devices menu", "last thing"}},
    // The Va-Zuder.
    {"the last star, and the Polly",
     "conversations/dared/dialogue.texts",
     "Directions",
     VaZuder,
     {"fifth planet has one moon", "use the Polly"}},
    {"the tumblers first",
     "conversations/dared/dialogue.texts",
     "TumblersFirst",
     {},
     {"Eight tumblers", "escorts"}},
    {"then the flagship",
     "conversations/commander/starbase.texts",
     "RefitFinished",
     VaZuder,
     {"fifth planet's moon", "Break the eight tumblers", "flagship into the keyhole"}},
};

/// The entries of a texts file, each as one line, by name, or by number if it has none.
std::map<std::string, std::string> Entries(const std::string& path)
{
    std::map<std::string, std::string> entries;
    for (content::TextEntry& entry : ReadTextSource(path)) {
        std::ranges::replace(entry.text, '\n', ' ');
        entries[entry.name.empty() ? std::to_string(entry.number) : entry.name] = entry.text;
    }
    return entries;
}

/// What a direction to the place must say, worked out from the star table.
std::vector<std::string> Direction(const Place& place, const std::map<int, std::string>& words)
{
    if (const auto* door = std::get_if<POINT>(&place))
        return {CoordinatesToString(*door)};
    if (const auto* system = std::get_if<SpecialSystem>(&place)) {
        const auto stars = HyperspaceStars();
        const auto star = std::ranges::find(stars, *system, &STAR_DESC::index);
        if (star == stars.end())
            return {"no star holds this place"};
        return {FullName(*star, words) + ", " + CoordinatesToString(star->position())};
    }
    return {};
}

TEST(Clues, EveryFactOnTheWayToTheEndIsToldWithItsDirections)
{
    const auto words = GameWords();
    ASSERT_FALSE(words.empty());
    std::map<std::string, std::map<std::string, std::string>> files;
    for (const Clue& clue : kClues) {
        SCOPED_TRACE(std::string(clue.fact) + ": " + clue.texts + " " + clue.phrase);
        if (!files.contains(clue.texts))
            files[clue.texts] = Entries(clue.texts);
        const auto& entries = files[clue.texts];
        const auto entry = entries.find(clue.phrase);
        ASSERT_NE(entry, entries.end()) << "no such phrase";
        auto expected = clue.words;
        std::ranges::copy(Direction(clue.place, words), std::back_inserter(expected));
        for (const std::string& part : expected)
            EXPECT_TRUE(entry->second.find(part) != std::string::npos)
                << '"' << part << "\" is not in \"" << entry->second << '"';
    }
}

} // namespace
} // namespace ovn
