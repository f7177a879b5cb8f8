// How the races greet a captain who keeps coming back, and how they part in the ending's out-takes.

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

using Greetings = ScriptTest;

/// A greeting counter: where the race is met, and the first phrase of each visit in turn.
struct Visits {
    const char* situation;
    Conversation conversation;
    std::function<void()> setUp;
    Phrases greetings;
};

void MetAt(int place)
{
    EncounterFlags.set(place);
}

void Allied(Race race, int place)
{
    FormAlliance(race);
    MetAt(place);
}

TEST_F(Greetings, EachCounterStepsThroughItsPhrasesAndStaysOnTheLast)
{
    using Razur = razur::Phrase;
    using Veroz = veroz::Phrase;
    using Zuz = zuz::Phrase;
    using Zivav = zivav::Phrase;
    using Vidizir = vidizir::Phrase;
    using Ravuvuzid = ravuvuzid::Phrase;
    using Doved = doved::Phrase;

    const auto razurAtWar = [](int campaign) {
        return [campaign] {
            Allied(Race::Razur, 0);
            Story.razurVerozCampaign.set(campaign);
        };
    };
    const auto verozAtWar = [](int campaign) {
        return [campaign] {
            Allied(Race::Veroz, 0);
            Story.razurVerozCampaign.set(campaign);
        };
    };
    const auto zuzMetBefore = [](Attitude attitude, int place) {
        return [=] {
            Story.zuzMet.set();
            Story.zuzAttitude.set(attitude);
            if (attitude == Attitude::Friendly)
                FormAlliance(Race::Zuz);
            MetAt(place);
        };
    };
    const auto zivavAre = [](Attitude attitude, int place) {
        return [=] {
            Story.zivavAttitude.set(attitude);
            Story.spindleTaken.set();
            MetAt(place);
        };
    };
    const auto dovedUnderTheVoice = [](auto more) {
        return [more] {
            Story.dovedCompelled.set();
            more();
        };
    };

    const std::vector<Visits> table = {
        {"Razur in space",
         Conversation::Razur,
         [] {},
         {Razur::Hello, Razur::HelloAgain, Razur::HelloAgain}},
        {"Razur at home",
         Conversation::Razur,
         [] { MetAt(kMetAtHome); },
         {Razur::Welcome, Razur::WelcomeAgain, Razur::WelcomeThird, Razur::WelcomeLast,
          Razur::WelcomeLast}},
        {"Razur guards",
         Conversation::Razur,
         [] { MetAt(kMetAtSite); },
         {Razur::SiteHello, Razur::SiteHelloAgain, Razur::SiteHelloAgain}},
        {"hostile Razur in space",
         Conversation::Razur,
         [] { Story.razurHostile.set(); },
         {Razur::NotAtHome, Razur::NotAtHomeAgain, Razur::NotAtHomeAgain}},
        {"hostile Razur at home",
         Conversation::Razur,
         [] {
             Story.razurHostile.set();
             MetAt(kMetAtHome);
         },
         {Razur::HomeHostile, Razur::HomeHostileAgain, Razur::HomeHostileAgain}},
        {"hostile Razur guards",
         Conversation::Razur,
         [] {
             Story.razurHostile.set();
             MetAt(kMetAtSite);
         },
         {Razur::SiteHostile, Razur::SiteHostileAgain, Razur::SiteHostileAgain}},
        {"allied Razur at home",
         Conversation::Razur,
         [] { Allied(Race::Razur, kMetAtHome); },
         {Razur::AllyWelcome, Razur::AllyWelcomeAgain, Razur::AllyWelcomeThird,
          Razur::AllyWelcomeLast, Razur::AllyWelcomeLast}},
        {"Razur marching",
         Conversation::Razur,
         razurAtWar(1),
         {Razur::Marching, Razur::MarchingAgain, Razur::MarchingAgain}},
        {"Razur fighting",
         Conversation::Razur,
         razurAtWar(4),
         {Razur::Fighting, Razur::FightingAgain, Razur::FightingAgain}},
        {"Razur returning",
         Conversation::Razur,
         razurAtWar(6),
         {Razur::Returning, Razur::ReturningAgain, Razur::ReturningAgain}},

        {"Veroz in space",
         Conversation::Veroz,
         [] {},
         {Veroz::Hello, Veroz::HelloAgain, Veroz::HelloAgain}},
        {"Veroz at home",
         Conversation::Veroz,
         [] { MetAt(kMetAtHome); },
         {Veroz::Welcome, Veroz::WelcomeBack, Veroz::WelcomeBack}},
        {"hostile Veroz at home",
         Conversation::Veroz,
         [] {
             Story.verozHostile.set();
             MetAt(kMetAtHome);
         },
         {Veroz::Snub, Veroz::SnubAgain, Veroz::SnubAgain}},
        {"allied Veroz at home",
         Conversation::Veroz,
         [] { Allied(Race::Veroz, kMetAtHome); },
         {Veroz::AllyWelcome, Veroz::AllyWelcomeAgain, Veroz::AllyWelcomeThird,
          Veroz::AllyWelcomeLast, Veroz::AllyWelcomeLast}},
        {"Veroz marching",
         Conversation::Veroz,
         verozAtWar(1),
         {Veroz::Marching, Veroz::MarchingAgain, Veroz::MarchingAgain}},
        {"Veroz fighting",
         Conversation::Veroz,
         verozAtWar(2),
         {Veroz::Fighting, Veroz::FightingAgain, Veroz::FightingAgain}},
        {"Veroz returning",
         Conversation::Veroz,
         verozAtWar(5),
         {Veroz::Returning, Veroz::ReturningAgain, Veroz::ReturningAgain}},

        {"Zuz in space",
         Conversation::Zuz,
         zuzMetBefore(Attitude::Neutral, 0),
         {Zuz::Hello, Zuz::HelloAgain, Zuz::HelloThird, Zuz::HelloLast, Zuz::HelloLast}},
        {"Zuz at home",
         Conversation::Zuz,
         zuzMetBefore(Attitude::Neutral, kMetAtHome),
         {Zuz::Welcome, Zuz::WelcomeAgain, Zuz::WelcomeThird, Zuz::WelcomeLast, Zuz::WelcomeLast}},
        {"allied Zuz in space",
         Conversation::Zuz,
         zuzMetBefore(Attitude::Friendly, 0),
         {Zuz::AllyHello, Zuz::AllyHelloAgain, Zuz::AllyHelloThird, Zuz::AllyHelloLast,
          Zuz::AllyHelloLast}},
        {"allied Zuz at home",
         Conversation::Zuz,
         zuzMetBefore(Attitude::Friendly, kMetAtHome),
         {Zuz::AllyWelcome, Zuz::AllyWelcomeAgain, Zuz::AllyWelcomeThird, Zuz::AllyWelcomeLast,
          Zuz::AllyWelcomeLast}},
        {"angry Zuz in space",
         Conversation::Zuz,
         zuzMetBefore(Attitude::Angry, 0),
         {Zuz::AngryHello, Zuz::AngryHelloAgain, Zuz::AngryHelloAgain}},
        {"angry Zuz at home",
         Conversation::Zuz,
         zuzMetBefore(Attitude::Angry, kMetAtHome),
         {Zuz::AngryWelcome, Zuz::AngryWelcomeAgain, Zuz::AngryWelcomeAgain}},
        {"Zuz guards",
         Conversation::Zuz,
         zuzMetBefore(Attitude::Neutral, kMetAtSite),
         {Zuz::SiteHello, Zuz::SiteHelloAgain, Zuz::SiteHelloAgain}},
        {"angry Zuz guards",
         Conversation::Zuz,
         zuzMetBefore(Attitude::Angry, kMetAtSite),
         {Zuz::SiteAngry, Zuz::SiteAngryAgain, Zuz::SiteAngryAgain}},
        {"hostile Zuz at home",
         Conversation::Zuz,
         zuzMetBefore(Attitude::Hostile, kMetAtHome),
         {Zuz::Furious, Zuz::FuriousAgain, Zuz::FuriousAgain}},

        {"Zivav in space",
         Conversation::Zivav,
         zivavAre(Attitude::Neutral, 0),
         {Zivav::Hello, Zivav::HelloAgain, Zivav::HelloThird, Zivav::HelloLast, Zivav::HelloLast}},
        {"Zivav at home",
         Conversation::Zivav,
         zivavAre(Attitude::Neutral, kMetAtHome),
         {Zivav::Welcome, Zivav::WelcomeAgain, Zivav::WelcomeThird, Zivav::WelcomeLast,
          Zivav::WelcomeLast}},
        {"friendly Zivav in space",
         Conversation::Zivav,
         zivavAre(Attitude::Friendly, 0),
         {Zivav::FriendHello, Zivav::FriendHello2, Zivav::FriendHello3, Zivav::FriendHello4,
          Zivav::FriendHello5, Zivav::FriendHello6, Zivav::FriendHello7, Zivav::FriendHello8,
          Zivav::FriendHello8}},
        {"friendly Zivav at home with no ships due",
         Conversation::Zivav,
         [=] {
             zivavAre(Attitude::Friendly, kMetAtHome)();
             Story.zivavGiftMonth.set(1);
             Story.zivavGiftYear.set(20);
         },
         {Zivav::FriendWelcome, Zivav::FriendWelcome2, Zivav::FriendWelcome3, Zivav::FriendWelcome4,
          Zivav::FriendWelcome5, Zivav::FriendWelcome6, Zivav::FriendWelcome7,
          Zivav::FriendWelcome8, Zivav::FriendWelcome8}},
        {"angry Zivav",
         Conversation::Zivav,
         zivavAre(Attitude::Angry, kMetAtHome),
         {Zivav::AngryHello, Zivav::AngryHello2, Zivav::AngryHello3, Zivav::AngryHello4,
          Zivav::AngryHello4}},
        {"hostile Zivav",
         Conversation::Zivav,
         zivavAre(Attitude::Hostile, 0),
         {Zivav::Disowned, Zivav::Disowned2, Zivav::Disowned3, Zivav::Disowned4, Zivav::Disowned4}},
        {"migrating Zivav",
         Conversation::Zivav,
         [] { Story.zivavMigration.set(3); },
         {Zivav::OnTheMove, Zivav::OnTheMove2, Zivav::OnTheMove3, Zivav::OnTheMove4,
          Zivav::OnTheMove5, Zivav::OnTheMove6, Zivav::OnTheMove7, Zivav::OnTheMove8,
          Zivav::OnTheMove8}},

        {"Vidizir in space",
         Conversation::Vidizir,
         [] {},
         {Vidizir::Greeting1, Vidizir::Greeting2, Vidizir::Greeting3, Vidizir::Greeting4,
          Vidizir::Greeting5, Vidizir::Greeting5}},
        {"Vidizir at home",
         Conversation::Vidizir,
         [] { MetAt(kMetAtHome); },
         {Vidizir::Home, Vidizir::HomeAgain, Vidizir::HomeAgain}},
        {"Vidizir blockade",
         Conversation::Vidizir,
         [] { MetAt(kMetAtSite); },
         {Vidizir::Blockade, Vidizir::BlockadeAgain, Vidizir::BlockadeAgain}},
        {"Upstairs",
         Conversation::Vidizir,
         [] { MetAt(kMetByHailerAtHome); },
         {Vidizir::Upstairs1, Vidizir::Upstairs2, Vidizir::Upstairs3, Vidizir::Upstairs4,
          Vidizir::Upstairs4}},

        {"Ravuvuzid in space",
         Conversation::Ravuvuzid,
         [] {},
         {Ravuvuzid::Space1, Ravuvuzid::Space2, Ravuvuzid::Space3, Ravuvuzid::Space4,
          Ravuvuzid::Space4}},
        {"Ravuvuzid at home",
         Conversation::Ravuvuzid,
         [] { MetAt(kMetAtHome); },
         {Ravuvuzid::Home1, Ravuvuzid::Home2, Ravuvuzid::Home3, Ravuvuzid::Home4,
          Ravuvuzid::Home4}},
        {"Ravuvuzid guards",
         Conversation::Ravuvuzid,
         [] { MetAt(kMetAtSite); },
         {Ravuvuzid::Site1, Ravuvuzid::Site2, Ravuvuzid::Site2}},
        {"Ravuvuzid robbed",
         Conversation::Ravuvuzid,
         [] { Story.helixTaken.set(); },
         {Ravuvuzid::Thief1, Ravuvuzid::Thief2, Ravuvuzid::Thief2}},
        {"Ravuvuzid at war",
         Conversation::Ravuvuzid,
         [] { Story.vidizirRavuvuzidWar.set(); },
         {Ravuvuzid::AtWar1, Ravuvuzid::AtWar2, Ravuvuzid::AtWar2}},
        {"allied Ravuvuzid at war",
         Conversation::Ravuvuzid,
         [] {
             Story.vidizirRavuvuzidWar.set();
             Story.ravuvuzidAllied.set();
         },
         {Ravuvuzid::AllyAtWar1, Ravuvuzid::AllyAtWar2, Ravuvuzid::AllyAtWar2}},
        {"allied Ravuvuzid keeping quiet",
         Conversation::Ravuvuzid,
         [] {
             Story.ravuvuzidAllied.set();
             Story.ravuvuzidCulture.set(1);
         },
         {Ravuvuzid::Quiet1, Ravuvuzid::Quiet2, Ravuvuzid::Quiet3, Ravuvuzid::Quiet4,
          Ravuvuzid::Quiet4}},

        {"Doved in space",
         Conversation::Doved,
         [] {},
         {Doved::Space1, Doved::Space2, Doved::Space3, Doved::Space4, Doved::Space4}},
        {"Doved at home",
         Conversation::Doved,
         [] { MetAt(kMetAtHome); },
         {Doved::Home1, Doved::Home2, Doved::Home3, Doved::Home4, Doved::Home4}},
        {"dazed Doved",
         Conversation::Doved,
         dovedUnderTheVoice([] {}),
         {Doved::Dazed1, Doved::Dazed2, Doved::Dazed3, Doved::Dazed4, Doved::Dazed4}},
        {"Doved who miss the Polly",
         Conversation::Doved,
         dovedUnderTheVoice([] { Story.pollyAboardGreetings.set(1); }),
         {Doved::Bereft1, Doved::Bereft2, Doved::Bereft3, Doved::Bereft4, Doved::Bereft4}},
        {"Doved hunting the accuser",
         Conversation::Doved,
         dovedUnderTheVoice([] { Story.voiceEncountered.set(); }),
         {Doved::Hunting1, Doved::Hunting2, Doved::Hunting3, Doved::Hunting4, Doved::Hunting4}},
        {"freed Doved in space",
         Conversation::Doved,
         [] { Story.pollyTaken.set(); },
         {Doved::Freed1, Doved::Freed2, Doved::Freed2}},
        {"Doved who gave their ships",
         Conversation::Doved,
         [] { Story.dovedShipsGiven.set(); },
         {Doved::Honouring1, Doved::Honouring2, Doved::Honouring3, Doved::Honouring4,
          Doved::Honouring4}},
    };

    for (const Visits& visits : table) {
        startAgain();
        visits.setUp();
        Phrases greetings;
        for (std::size_t visit = 0; visit < visits.greetings.size(); ++visit) {
            const Phrases said = hail(visits.conversation);
            greetings.push_back(said.empty() ? PhraseId{} : said.front());
        }
        EXPECT_EQ(greetings, visits.greetings) << visits.situation;
    }
}

TEST_F(Greetings, TheOuttakesAreOneWordInPeaceWhateverTheStory)
{
    const std::vector<Visits> table = {
        {"Razur", Conversation::Razur, [] { Story.razurHostile.set(); }, {razur::Phrase::Outtake}},
        {"Veroz", Conversation::Veroz, [] { Story.verozHostile.set(); }, {veroz::Phrase::Outtake}},
        {"Zuz",
         Conversation::Zuz,
         [] { Story.zuzAttitude.set(Attitude::Hostile); },
         {zuz::Phrase::Outtake}},
        {"Zivav",
         Conversation::Zivav,
         [] { Story.zivavAttitude.set(Attitude::Hostile); },
         {zivav::Phrase::Outtake}},
        {"Ravuvuzid",
         Conversation::Ravuvuzid,
         [] { Story.helixTaken.set(); },
         {ravuvuzid::Phrase::Outtake}},
    };
    for (const Visits& visits : table) {
        startAgain();
        visits.setUp();
        GameActivity.set(ACT_VICTORY);
        EXPECT_FALSE(offersAttack(visits.conversation)) << visits.situation;
        EXPECT_EQ(hail(visits.conversation), visits.greetings) << visits.situation;
        EXPECT_TRUE(hasEnded() && !Story.battleFollows) << visits.situation;
    }
}

} // namespace
} // namespace ovn
