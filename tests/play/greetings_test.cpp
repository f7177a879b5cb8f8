// How the races greet a captain who keeps coming back: each greeting counter steps through its
// phrases and stays on its last. And how they part in the ending's out-takes.

#include "assets/conversations/doved/dialogue.h"
#include "assets/conversations/ravuvuzid/dialogue.h"
#include "assets/conversations/razur/dialogue.h"
#include "assets/conversations/veroz/dialogue.h"
#include "assets/conversations/vidizir/dialogue.h"
#include "assets/conversations/zivav/dialogue.h"
#include "assets/conversations/zuz/dialogue.h"
#include "game/battle/allies.h"
#include "game/state/activity.h"
#include "support/pilot/script_explorer.h"

#include <functional>

namespace ovn {
namespace {

/// Where the race is met, and in what state of the story.
struct Visits {
    // Printed when the row fails, to tell it from the others in its table.
    const char* situation;
    int place;
    // Its length also sets how many times the race is hailed. The last phrase is listed twice to
    // prove that the counter stops there: {Hello, HelloAgain, HelloAgain} is three visits to two
    // phrases.
    Phrases greetings; ///< The first phrase of each visit in turn.
    // Runs after the game has been started again and before the first hail. By default it changes
    // nothing.
    std::function<void()> story = [] {};
};

class Greetings : public ScriptTest {
protected:
    // Plays each row as a game of its own: reset, set the place, apply the story, then hail once
    // per expected phrase. The openings are collected and compared as one list, so a failure shows
    // the whole sequence and the remaining rows still run.
    void expectGreetings(Conversation conversation, const std::vector<Visits>& table)
    {
        for (const Visits& visits : table) {
            // Without a fresh start, the counters stepped by one row would carry over into the
            // next, and its first visit would not get the first phrase.
            startAgain();
            EncounterFlags.set(visits.place);
            visits.story();
            Phrases greetings;
            for (std::size_t visit = 0; visit < visits.greetings.size(); ++visit) {
                const Phrases said = hail(conversation);
                // Only the opening phrase counts as the greeting. A silent visit is recorded as an
                // empty id, which keeps the later visits in their places and avoids reading the
                // front of an empty list.
                greetings.push_back(said.empty() ? PhraseId{} : said.front());
            }
            EXPECT_EQ(greetings, visits.greetings) << visits.situation;
        }
    }
};

// No bits at all, so the encounter is marked with none of the meeting places.
constexpr int kInSpace = 0;

// These are kept as functions, not run here, because each row must apply its state after its own
// fresh start.
const auto kRazurHostile = [] { Story.razurHostile.set(); };
const auto kRazurAllied = [] { FormAlliance(Race::Razur); };
const auto kVerozAllied = [] { FormAlliance(Race::Veroz); };

/// At a step of the joint campaign of the Razur and the Veroz.
std::function<void()> AtWar(Race race, int campaign)
{
    // Captures by copy, since the function runs long after these parameters are gone. The alliance
    // is with the race being hailed, so each side is met as a friend in the same campaign.
    return [=] {
        FormAlliance(race);
        Story.razurVerozCampaign.set(campaign);
    };
}

TEST_F(Greetings, OfTheRazur)
{
    using enum razur::Phrase;
    // The same place gives different phrases as the story changes: at home there are rows for a
    // neutral, a hostile and an allied captain, each with its own counter. The campaign rows are
    // met in space at steps 1, 4 and 6.
    expectGreetings(
        Conversation::Razur,
        {
            {"in space", kInSpace, {Hello, HelloAgain, HelloAgain}},
            {"at home",
             kMetAtHome,
             {Welcome, WelcomeAgain, WelcomeThird, WelcomeLast, WelcomeLast}},
            {"at the Boiler", kMetAtSite, {SiteHello, SiteHelloAgain, SiteHelloAgain}},
            {"hostile", kInSpace, {NotAtHome, NotAtHomeAgain, NotAtHomeAgain}, kRazurHostile},
            {"hostile at home",
             kMetAtHome,
             {HomeHostile, HomeHostileAgain, HomeHostileAgain},
             kRazurHostile},
            {"hostile at the Boiler",
             kMetAtSite,
             {SiteHostile, SiteHostileAgain, SiteHostileAgain},
             kRazurHostile},
            {"allied at home",
             kMetAtHome,
             {AllyWelcome, AllyWelcomeAgain, AllyWelcomeThird, AllyWelcomeLast, AllyWelcomeLast},
             kRazurAllied},
            {"marching", kInSpace, {Marching, MarchingAgain, MarchingAgain}, AtWar(Race::Razur, 1)},
            {"fighting", kInSpace, {Fighting, FightingAgain, FightingAgain}, AtWar(Race::Razur, 4)},
            {"returning",
             kInSpace,
             {Returning, ReturningAgain, ReturningAgain},
             AtWar(Race::Razur, 6)},
        });
}

TEST_F(Greetings, OfTheVeroz)
{
    using enum veroz::Phrase;
    // The campaign steps are not those used for the Razur: here fighting is checked at step 2 and
    // returning at step 5, against 4 and 6 there. The offended row keeps the home flag set to show
    // that the snub takes precedence over the welcome.
    expectGreetings(
        Conversation::Veroz,
        {
            {"in space", kInSpace, {Hello, HelloAgain, HelloAgain}},
            {"at home", kMetAtHome, {Welcome, WelcomeBack, WelcomeBack}},
            {"offended, even at home",
             kMetAtHome,
             {Snub, SnubAgain, SnubAgain},
             [] { Story.verozHostile.set(); }},
            {"allied at home",
             kMetAtHome,
             {AllyWelcome, AllyWelcomeAgain, AllyWelcomeThird, AllyWelcomeLast, AllyWelcomeLast},
             kVerozAllied},
            {"marching", kInSpace, {Marching, MarchingAgain, MarchingAgain}, AtWar(Race::Veroz, 1)},
            {"fighting", kInSpace, {Fighting, FightingAgain, FightingAgain}, AtWar(Race::Veroz, 2)},
            {"returning",
             kInSpace,
             {Returning, ReturningAgain, ReturningAgain},
             AtWar(Race::Veroz, 5)},
        });
}

/// After the first meeting, whose notice is not a greeting.
std::function<void()> ZuzAre(Attitude attitude)
{
    // The meeting flag is set for every attitude, but only a friendly one also forms the alliance.
    return [=] {
        Story.zuzMet.set();
        Story.zuzAttitude.set(attitude);
        if (attitude == Attitude::Friendly)
            FormAlliance(Race::Zuz);
    };
}

TEST_F(Greetings, OfTheZuz)
{
    using enum zuz::Phrase;
    // Each of these is used by several rows. Sharing them is harmless because they hold nothing
    // but a copied attitude and act on the story only when a row calls them.
    const auto neutral = ZuzAre(Attitude::Neutral);
    const auto allied = ZuzAre(Attitude::Friendly);
    const auto angry = ZuzAre(Attitude::Angry);
    // Neutral, allied and angry captains are each tried both in space and at home, where the
    // phrases differ. A hostile one is tried at home alone, where the home flag must not soften
    // the greeting to a welcome.
    expectGreetings(
        Conversation::Zuz,
        {
            {"in space", kInSpace, {Hello, HelloAgain, HelloThird, HelloLast, HelloLast}, neutral},
            {"at home",
             kMetAtHome,
             {Welcome, WelcomeAgain, WelcomeThird, WelcomeLast, WelcomeLast},
             neutral},
            {"allied",
             kInSpace,
             {AllyHello, AllyHelloAgain, AllyHelloThird, AllyHelloLast, AllyHelloLast},
             allied},
            {"allied at home",
             kMetAtHome,
             {AllyWelcome, AllyWelcomeAgain, AllyWelcomeThird, AllyWelcomeLast, AllyWelcomeLast},
             allied},
            {"angry", kInSpace, {AngryHello, AngryHelloAgain, AngryHelloAgain}, angry},
            {"angry at home",
             kMetAtHome,
             {AngryWelcome, AngryWelcomeAgain, AngryWelcomeAgain},
             angry},
            {"at the depot", kMetAtSite, {SiteHello, SiteHelloAgain, SiteHelloAgain}, neutral},
            {"angry at the depot", kMetAtSite, {SiteAngry, SiteAngryAgain, SiteAngryAgain}, angry},
            {"hostile, even at home",
             kMetAtHome,
             {Furious, FuriousAgain, FuriousAgain},
             ZuzAre(Attitude::Hostile)},
        });
}

/// Once the Spindle has been handed over, which is said before any greeting.
std::function<void()> ZivavAre(Attitude attitude)
{
    // Attitude and Spindle are set together, so a row built on this begins with its greeting on
    // the very first visit.
    return [=] {
        Story.zivavAttitude.set(attitude);
        Story.spindleTaken.set();
    };
}

TEST_F(Greetings, OfTheZivav)
{
    using enum zivav::Phrase;
    const auto friendly = ZivavAre(Attitude::Friendly);
    // Adds a gift date to the friendly state. The home row needs it because it expects plain
    // welcomes from the first visit on, and its name says that no ships may be due.
    const auto noShipsDue = [=] {
        friendly();
        Story.zivavGiftMonth.set(1);
        Story.zivavGiftYear.set(20);
    };
    // The friendly and migrating rows run through eight phrases and so need nine visits to see the
    // last one repeated. The migrating row sets neither attitude nor Spindle: the migration by
    // itself must decide what is said.
    expectGreetings(
        Conversation::Zivav,
        {
            {"in space",
             kInSpace,
             {Hello, HelloAgain, HelloThird, HelloLast, HelloLast},
             ZivavAre(Attitude::Neutral)},
            {"at home",
             kMetAtHome,
             {Welcome, WelcomeAgain, WelcomeThird, WelcomeLast, WelcomeLast},
             ZivavAre(Attitude::Neutral)},
            {"friendly",
             kInSpace,
             {FriendHello, FriendHello2, FriendHello3, FriendHello4, FriendHello5, FriendHello6,
              FriendHello7, FriendHello8, FriendHello8},
             friendly},
            {"friendly at home, with no ships due",
             kMetAtHome,
             {FriendWelcome, FriendWelcome2, FriendWelcome3, FriendWelcome4, FriendWelcome5,
              FriendWelcome6, FriendWelcome7, FriendWelcome8, FriendWelcome8},
             noShipsDue},
            {"angry, even at home",
             kMetAtHome,
             {AngryHello, AngryHello2, AngryHello3, AngryHello4, AngryHello4},
             ZivavAre(Attitude::Angry)},
            {"hostile",
             kInSpace,
             {Disowned, Disowned2, Disowned3, Disowned4, Disowned4},
             ZivavAre(Attitude::Hostile)},
            {"migrating",
             kInSpace,
             {OnTheMove, OnTheMove2, OnTheMove3, OnTheMove4, OnTheMove5, OnTheMove6, OnTheMove7,
              OnTheMove8, OnTheMove8},
             [] { Story.zivavMigration.set(3); }},
        });
}

TEST_F(Greetings, OfTheVidizir)
{
    using enum vidizir::Phrase;
    // The place alone tells these rows apart, so none needs a story. Being hailed at home through
    // a Hailer is a place of its own, with a counter separate from that of an ordinary visit home.
    expectGreetings(Conversation::Vidizir,
                    {
                        {"in space",
                         kInSpace,
                         {Greeting1, Greeting2, Greeting3, Greeting4, Greeting5, Greeting5}},
                        {"at home", kMetAtHome, {Home, HomeAgain, HomeAgain}},
                        {"at the blockade", kMetAtSite, {Blockade, BlockadeAgain, BlockadeAgain}},
                        {"by a Hailer at home",
                         kMetByHailerAtHome,
                         {Upstairs1, Upstairs2, Upstairs3, Upstairs4, Upstairs4}},
                    });
}

TEST_F(Greetings, OfTheRavuvuzid)
{
    using enum ravuvuzid::Phrase;
    // Shared by the row for war alone and the row that adds an alliance to it.
    const auto atWar = [] { Story.vidizirRavuvuzidWar.set(); };
    expectGreetings(Conversation::Ravuvuzid,
                    {
                        {"in space", kInSpace, {Space1, Space2, Space3, Space4, Space4}},
                        {"at home", kMetAtHome, {Home1, Home2, Home3, Home4, Home4}},
                        {"at the Helix", kMetAtSite, {Site1, Site2, Site2}},
                        {"robbed of the Helix",
                         kMetAtSite,
                         {Thief1, Thief2, Thief2},
                         [] { Story.helixTaken.set(); }},
                        {"at war", kInSpace, {AtWar1, AtWar2, AtWar2}, atWar},
                        {"allied at war",
                         kInSpace,
                         {AllyAtWar1, AllyAtWar2, AllyAtWar2},
                         [=] {
                             // Both flags are needed for this row: war without the alliance has
                             // its own phrases above, and the alliance without war is met in the
                             // row below.
                             atWar();
                             Story.ravuvuzidAllied.set();
                         }},
                        {"allied and keeping quiet",
                         kInSpace,
                         {Quiet1, Quiet2, Quiet3, Quiet4, Quiet4},
                         [] {
                             // The war is left unset here, because an ally at war is greeted with
                             // other phrases.
                             Story.ravuvuzidAllied.set();
                             Story.ravuvuzidCulture.set(1);
                         }},
                    });
}

/// Under the Voice, and then as the story goes on.
std::function<void()> Compelled(const std::function<void()>& more)
{
    // Copies the function it was given. The rows pass temporaries, which are destroyed before
    // `expectGreetings` gets round to calling the result, if not sooner.
    return [=] {
        Story.dovedCompelled.set();
        more();
    };
}

TEST_F(Greetings, OfTheDoved)
{
    using enum doved::Phrase;
    // The compelled rows build on one another: compulsion alone gives the dazed phrases, and one
    // further fact moves them to the missing or the hunting ones. The freed and gift rows leave
    // the compulsion unset.
    expectGreetings(
        Conversation::Doved,
        {
            {"in space", kInSpace, {Space1, Space2, Space3, Space4, Space4}},
            {"at home", kMetAtHome, {Home1, Home2, Home3, Home4, Home4}},
            {"dazed", kInSpace, {Dazed1, Dazed2, Dazed3, Dazed4, Dazed4}, Compelled([] {})},
            {"missing the Polly",
             kInSpace,
             {Bereft1, Bereft2, Bereft3, Bereft4, Bereft4},
             Compelled([] { Story.pollyAboardGreetings.set(1); })},
            {"hunting the accuser",
             kInSpace,
             {Hunting1, Hunting2, Hunting3, Hunting4, Hunting4},
             Compelled([] { Story.voiceEncountered.set(); })},
            {"freed", kInSpace, {Freed1, Freed2, Freed2}, [] { Story.pollyTaken.set(); }},
            {"after their gift",
             kInSpace,
             {Honouring1, Honouring2, Honouring3, Honouring4, Honouring4},
             [] { Story.dovedShipsGiven.set(); }},
        });
}

TEST_F(Greetings, TheOuttakesAreOneWordInPeaceWhateverTheStory)
{
    // One race's parting line, with a state of the story that would otherwise bring out a
    // different greeting.
    struct Outtake {
        Conversation conversation;
        PhraseId line;
        std::function<void()> story;
    };
    // The states are chosen to be unfriendly: most repeat the hostile rows above. The Zuz are not
    // marked as met either, so their first-meeting notice must give way to the out-take too.
    const std::vector<Outtake> table = {
        {Conversation::Razur, razur::Phrase::Outtake, kRazurHostile},
        {Conversation::Veroz, veroz::Phrase::Outtake, [] { Story.verozHostile.set(); }},
        {Conversation::Zuz, zuz::Phrase::Outtake, [] { Story.zuzAttitude.set(Attitude::Hostile); }},
        {Conversation::Zivav, zivav::Phrase::Outtake, ZivavAre(Attitude::Hostile)},
        {Conversation::Ravuvuzid, ravuvuzid::Phrase::Outtake, [] { Story.helixTaken.set(); }},
    };
    for (const Outtake& outtake : table) {
        startAgain();
        outtake.story();
        GameActivity.set(ACT_VICTORY);
        // A scoped enumeration does not print by itself, so the failure messages show its number.
        const int script = static_cast<int>(outtake.conversation);
        EXPECT_FALSE(offersAttack(outtake.conversation)) << script;
        // Compares everything said, not just the opening phrase as `expectGreetings` does: one
        // line and nothing after it.
        EXPECT_EQ(hail(outtake.conversation), Phrases({outtake.line})) << script;
        // The talk must be over without any reply from the player, and must not leave a battle
        // pending.
        EXPECT_TRUE(hasEnded() && !Story.battleFollows) << script;
    }
}

} // namespace
} // namespace ovn
