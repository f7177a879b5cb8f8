/*
 * Plays through the talks with the starbase commander and checks which phrases he speaks, which
 * answers are on offer and what the talk does to the ship and the story. A test first sets story
 * marks, the clock or the ship's state, then hails him, gives answers and compares the phrases
 * returned. A hail starts a new talk, while the story lives on between hails, which is how the
 * tests tell news that is told once from topics that come back. The last test uses the real
 * conversation screen and counts coloured pixels.
 */
#include "assets/conversations/commander/starbase.h"
#include "game/battle/allies.h"
#include "game/state/glob_data.h"
#include "libs/math/random.h"
#include "libs/sound/audio.h"
#include "support/pilot/conversation_moves.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using enum starbase::Phrase;

// The constructor puts the story past the alliance with the starbase and dates the bulletins from
// 25 February. The first one falls due eight days later: 2155 is no leap year, so that is 5 March.
class StarbaseTalk : public ScriptTest {
protected:
    StarbaseTalk()
    {
        Story.starbaseAllied.set();
        Story.bulletinStartMonth.set(2);
        Story.bulletinStartDay.set(25);
        speechVolumeScale = 1.0F;
    }

    /// The bulletins of a talk that is then ended, without the phrases that lead in to them.
    Phrases news()
    {
        // With the greeting marked as done, the hail goes on to the news.
        Story.commanderGreeted.set();
        Phrases said = hail(Conversation::Commander);
        answer(Goodbye);
        // Relies on the order of the phrase list: whatever is numbered up to and including
        // NextItem counts as lead-in and is dropped. A bulletin placed before it would vanish from
        // the result.
        std::erase_if(said, [](PhraseId id) { return id.number <= PhraseId(NextItem).number; });
        return said;
    }

    // Returns the phrases that the last three answers bring, without those of the hail. It can be
    // called again after the ship has changed, since it starts a new talk.
    Phrases review()
    {
        hail(Conversation::Commander);
        return answer({HaveQuestions, AskMission, AskReadiness});
    }

    // Keeps the total mass in step with the amounts. The amount is set while the mass is added to,
    // so the element must be empty beforehand.
    void load(std::size_t element, std::uint16_t units)
    {
        sis.element_amounts[element] = units;
        sis.element_mass += units;
    }

    // Refers to the game's own data, so what a test writes here is seen by the next talk.
    SIS_STATE& sis = GlobData.sis;
};

TEST_F(StarbaseTalk, TheTallyPostIsPaidForOnce)
{
    Story.tallyPostAboard.set();
    speechVolumeScale = 0.0F;
    hail(Conversation::Commander);
    EXPECT_NE(speechText().find("order of: Latchkey."), std::string::npos);
    answer(Goodbye);
    // The second talk has nothing to tell, and the 2500 units checked next show that the first one
    // paid once.
    EXPECT_EQ(hail(Conversation::Commander), Phrases({NoNews}));
    EXPECT_EQ(sis.resource_units, 2500U);
    // The bulletins are now dated from another day than the 25th set by the fixture.
    EXPECT_EQ(Story.bulletinStartDay.get(), 17);
}

TEST_F(StarbaseTalk, BulletinsAreToldOnceWhenDueAndNeverWhenObsolete)
{
    GlobData.clock.date = {2155, 3, 4};
    EXPECT_EQ(news(), Phrases{});
    GlobData.clock.date = {2155, 3, 5};
    EXPECT_EQ(news(), Phrases({SnoringOnPluto}));

    // By now far more time has passed than the bulletins above needed, yet three are told; what
    // the story has overtaken must stay out.
    GlobData.clock.date = {2156, 1, 1};
    Story.ozevariMet.set();
    Story.crewSold.set(101);
    EXPECT_EQ(news(), Phrases({SignalFromCrumb, ProbesMultiply, CrewSoldAnger}));
    // The same date and story again: what was told a moment ago is not told twice.
    EXPECT_EQ(news(), Phrases{});
}

TEST_F(StarbaseTalk, TheNewsOpensWithThePhraseThatTheLowByteOfADrawPicks)
{
    Story.commanderGreeted.set();
    GlobData.clock.date = {2156, 1, 1};
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U}) {
        RandomContext dice;
        // A separate generator with the same seed foretells the game's first draw. It matches as
        // long as the talk draws nothing else before it picks the opening.
        RandomContext_SeedRandom(dice, seed);
        // Taking the low byte first matters: a draw of 256 has a low byte of 0 and picks opening
        // 0, while 256 modulo 7 would pick opening 4.
        const int opening = static_cast<int>(RandomContext_Random(dice) & 0xFF) % 7;
        pilot.run([seed] { ZEB_SeedRandom(seed); });
        const Phrases said = hail(Conversation::Commander);
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.front(), PhraseId(After(FirstNewsOpening, opening))) << seed;
    }
}

TEST_F(StarbaseTalk, TheVideziGiftWaitsForRoomAndIsNotRepeatedWithTheNews)
{
    Story.hingeTraded.set();
    // The bays are filled up, so the gift has no room and must not even be mentioned.
    AddEscorts(Race::Zuz, kMaxEscorts);
    EXPECT_EQ(news(), Phrases{});

    RemoveEscorts(Race::Zuz);
    // Noted before the hail, so that the difference of three covers both the hail and the repeated
    // news. A gift handed over a second time would make it six.
    const int freeBays = FreeEscortBays();
    hail(Conversation::Commander);
    EXPECT_EQ(answer(NewsAgain), Phrases({VideziSentShips}));
    EXPECT_EQ(FreeEscortBays(), freeBays - 3);
}

TEST_F(StarbaseTalk, SalesArePaidInFullAndJudgedByTheirSize)
{
    load(0, 999);
    hail(Conversation::Commander);
    EXPECT_EQ(answer(HaveMinerals).front(), FirstSmallSale);
    EXPECT_FALSE(offers(HaveMinerals));

    load(2, 10);
    // At 25 units each these bring 65550, more than sixteen bits can hold, so a sum kept in too
    // small a type would show. The ten units above bring 3 each, which makes 30.
    load(7, 2622);
    // The key stays down through the sale, which is what shortens the counting checked below.
    pilot.press(kSpecial);
    hail(Conversation::Commander);
    const auto start = pilot.now();
    EXPECT_EQ(answer(HaveMinerals).front(), FirstLargeSale);
    EXPECT_LT(pilot.now() - start, 2s) << "A key cuts the counting short.";
    EXPECT_EQ(sis.resource_units, 999U + 30 + 65550);
    EXPECT_EQ(sis.element_mass, 0);
}

TEST_F(StarbaseTalk, DevicesAreDiscussedOnce)
{
    Story.secondEggshellAboard.set();
    Story.hearthrugAboard.set();
    hail(Conversation::Commander);
    EXPECT_EQ(answer(HaveDevices), Phrases({WorkshopReports, AboutEggshell, NextDevice,
                                            AboutHearthrug, HearthrugRecording, EndOfReports}));
    // The other eggshell comes aboard after the subject has been dealt with, and it must not bring
    // the topic back.
    Story.firstEggshellAboard.set();
    hail(Conversation::Commander);
    EXPECT_FALSE(offers(HaveDevices));
}

TEST_F(StarbaseTalk, TopicsComeBackWhenTheirMenuIsEnteredAnew)
{
    hail(Conversation::Commander);
    answer({HaveQuestions, AskHistory, AskOldDays, AskNote});
    // AskNote has been used and is missing from this list until the menu is entered anew.
    EXPECT_EQ(offered(), Phrases({AskVantrel, AskLodgers, EnoughOldDays}));
    answer(EnoughOldDays);
    EXPECT_FALSE(offers(AskOldDays));
    // Leaving the history menu and coming back restores its topic, and with it the note inside.
    answer({EnoughHistory, AskHistory, AskOldDays});
    EXPECT_TRUE(offers(AskNote));
}

TEST_F(StarbaseTalk, TheReviewFollowsThePlayersProgress)
{
    // The tests below climb from a bare ship upwards, each review building on the equipment of the
    // one before.
    sis.module_slots.fill(NO_MODULE);
    sis.module_slots[0] = MOD_TRACKER;
    EXPECT_EQ(review(), Phrases({ReviewBegins, NotFitToLeave, NeedThrusters, NeedJets, NeedGuns,
                                 NeedFuel, NeedCargoBay, NeedCharger, GoAndMine}));

    sis.drive_slots.fill(MOD_THRUSTER);
    sis.jet_slots.fill(MOD_JETS);
    sis.fuel = 15000;
    // Fills slots 1 to 4 and leaves the tracker in slot 0 alone.
    std::ranges::copy(std::array{MOD_WEAPON_1, MOD_CARGO_BAY, MOD_REGENERATOR, MOD_REGENERATOR},
                      &sis.module_slots[1]);
    EXPECT_EQ(review(), Phrases({ReviewBegins, ShipWillDo, NeedAllies}));

    // Two alliances and three escorts together satisfy the review, so it turns from needs to
    // wishes.
    FormAlliance(Race::Zuz);
    FormAlliance(Race::Zedere);
    AddEscorts(Race::Zuz, 3);
    EXPECT_EQ(review(), Phrases({ReviewBegins, ShipWillDo, AlliesWillDo, FleetWillDo, RoomToImprove,
                                 WantGuns, WantCrew, WantLanders, WantDefence}));

    // The finished bomb outranks the wishes for improvement, although the ship still lacks what
    // they named.
    BombStage.set(RefitStage::Complete);
    EXPECT_EQ(review(), Phrases({ReviewBegins, ShipIsReady, ShipIsAKey, NeedFinalFleet}));
}

TEST_F(StarbaseTalk, EveryQuestionLeadsSomewhere)
{
    // The script is explored without and with speech, as the volume may change which phrases are
    // used.
    for (const float volume : {0.0F, 1.0F}) {
        speechVolumeScale = volume;
        const ScriptCoverage coverage = explore(Conversation::Commander);
        EXPECT_TRUE(coverage.canEndInPeace);
        for (int reply = PhraseId(AskAway).number; reply <= PhraseId(WarClosed).number; ++reply) {
            const bool isSpare = reply == PhraseId(After(LeagueClosed)).number;
            // Exactly one of the two must hold: an ordinary reply has to be reached somewhere, and
            // the spare one, right after LeagueClosed, must not be.
            EXPECT_NE(coverage.phrases.contains(reply), isSpare) << reply;
        }
    }
}

TEST_F(StarbaseTalk, ALongSpeechIsSummarisedOnSeveralScreens)
{
    constexpr RECT kPortrait = {7, 10, kPortraitWidth, kPortraitHeight};
    constexpr COLOR kPaper = {0, 41, 0};
    constexpr COLOR kPrompt = {0, 189, 0};
    // Takes a new picture at each call, so it can serve as a loop condition while the screens
    // change.
    const auto count = [&](COLOR color) { return pilot.screen().part(kPortrait).count(color); };

    GlobData.clock.date = {2156, 1, 1};
    EncounterFlags.set(kMetAtStarbase);
    load(5, 300);
    pilot.launch([] { InitCommunication(Conversation::Commander); });
    WaitForAnswers(pilot);
    pilot.tap(kCancel);
    pilot.screenshot("talk-summary");
    int screens = 1;
    // The prompt shows that more text follows. The last screen has none, so the loop stops there
    // without closing it, and the paper can still be counted.
    for (; count(kPrompt) != 0; ++screens)
        pilot.tap(kSelect);
    EXPECT_GT(screens, 1);
    EXPECT_GT(count(kPaper), 10000) << "The last screen is shown too.";
    pilot.tap(kSelect);
    EXPECT_LT(count(kPaper), 100);

    GiveAnswers(pilot, {HaveMinerals});
    // Long enough for the sale to be on screen when the picture is taken.
    pilot.wait(1800ms);
    pilot.screenshot("talk-sale");
    GiveAnswers(pilot, {Goodbye});
    pilot.wait(1s);
    pilot.screenshot("talk-starbase");
    WaitForParting(pilot);
    // The 300 units loaded above were sold at 6 each.
    EXPECT_EQ(sis.resource_units, 1800U);
}

} // namespace
} // namespace ovn
