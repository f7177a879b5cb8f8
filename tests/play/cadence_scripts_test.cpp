// The Roruze and the Vudad: what burst Cadence, and what was done about it.

#include "assets/conversations/roruze/dialogue.h"
#include "assets/conversations/vudad/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/flagship/window_frame.h"
#include "game/battle/allies.h"
#include "game/state/glob_data.h"
#include "libs/math/random.h"
#include "libs/sound/track_player.h"
#include "support/pilot/conversation_moves.h"
#include "support/pilot/hyperspace_moves.h"
#include "support/pilot/script_explorer.h"
#include "support/pilot/system_moves.h"

namespace ovn {
namespace {

using CadenceScripts = ScriptTest;

// Follows the story in order, since each part sets the flags that open the next answers: the burst
// world, the eggshell, the ticket, the vault and then the lure.
TEST_F(CadenceScripts, TheEggshellLeadsToTheVaultTheLureAndAnAlliance)
{
    using enum roruze::Phrase;
    using Cook = vudad::Phrase;
    StartNewGame(pilot);
    EncounterFlags.set(kMetAtHome);
    Story.cadenceStage.set(CadenceStage::BurstWorldSeen);
    hail(Conversation::Vudad);
    answer({Cook::AskAboutBurstWorld, Cook::LeaveHome});

    EXPECT_FALSE(explore(Conversation::Roruze).canEndInBattle);
    hail(Conversation::Roruze);
    answer(
        {IAm, AskToJoin, AskAboutHome, AskAboutCadence, AskAboutConcert, HintAtTruth, TellTruth});
    // The topic stays hidden until the second eggshell is aboard, which the test arranges below
    // before hailing again.
    EXPECT_FALSE(offers(ShowEggshell));
    answer(Leave);

    Story.secondEggshellAboard.set();
    hail(Conversation::Roruze);
    answer({ShowEggshell, OfferRevenge, AskAboutShips});
    EXPECT_FALSE(offers(PromiseShips)) << "Nobody may leave without the ticket";
    answer({AskForWayIn, PromiseShips});
    EXPECT_TRUE(Story.vaultTicketAboard);
    explore(Conversation::Roruze);

    Story.vaultOpened.set();
    explore(Conversation::Roruze);
    hail(Conversation::Roruze);
    answer(LeaveForVudad);

    hail(Conversation::Vudad);
    answer({Cook::Lure, Cook::TellLife, Cook::TellPlace, Cook::TellCrust});
    EXPECT_TRUE(hasEnded());
    EXPECT_TRUE(Story.vudadLured);
    EXPECT_FALSE(Story.battleFollows);

    // Their fleet sails for the world that they were told of, waits there, and goes home the
    // poorer.
    constexpr int kSailing = 30;
    constexpr int kWaiting = 14;
    // Worked out before any time passes: 44 days from today. The strength is noted here too, as
    // the ambush will lower it.
    const GameDate due = DateFromToday({.days = kSailing + kWaiting});
    const int strength = FindFleet(Race::Vudad)->strength;
    EncounterFlags.clear();
    ASSERT_NO_FATAL_FAILURE(JumpIntoEmptySpace(pilot));
    ASSERT_TRUE(pilot.waitUntil([] { return Story.vudadAmbushed.get(); }, 1h));
    // The wait stops when the flag is set, so this pins the ambush to the exact day and not merely
    // to some day after it.
    EXPECT_EQ(GlobData.clock.date, due);
    // More than a third must be lost; with integer division, a strength of 100 has to fall below
    // 66.
    EXPECT_LT(FindFleet(Race::Vudad)->strength, strength * 2 / 3);
    explore(Conversation::Roruze);
    EXPECT_EQ(hail(Conversation::Roruze), Phrases({Victory}));
    EXPECT_TRUE(IsAllied(Race::Roruze));
}

// Two cycles run side by side: the topics repeat after 8 and the recipe after 32. The last pass,
// step 32, therefore meets the first topic and the first recipe step again. The cause becomes
// known through the answer at step 24, so the check at the top first sees it at step 25.
TEST_F(CadenceScripts, TheRecipeGivesTheVudadAwayAndStartsAgain)
{
    using enum vudad::Phrase;
    for (int step = 0; step <= 32; ++step) {
        EXPECT_EQ(Story.cadenceStage == CadenceStage::CauseKnown, step > 24);
        hail(Conversation::Vudad);
        EXPECT_EQ(answer(After(FirstSpaceTopic, step % 8)).front(), After(FirstStep, step % 32));
        // A topic can end the talk by itself, and then there is no answer left to give.
        if (!hasEnded())
            answer(LeaveSpace);
    }
}

TEST_F(CadenceScripts, ATopicBoilsOverWhenTheDrawIsAmongTheLowest76Of256)
{
    using enum vudad::Phrase;
    // Tries seeds from 1 upwards until the first number drawn has the wanted low byte. It uses a
    // generator of its own, so the search does not disturb the game's.
    const auto seedBefore = [](std::uint32_t lowByte) {
        for (std::uint32_t seed = 1;; ++seed) {
            RandomContext dice{seed};
            if ((RandomContext_Random(dice) & 0xFF) == lowByte)
                return seed;
        }
    };
    // Both sides of the limit and both ends of the range: 75 still boils over and 76 does not.
    for (const std::uint32_t draw : {0U, 75U, 76U, 255U}) {
        SCOPED_TRACE(draw);
        // The topic must take the first number drawn after this, so another draw between seeding
        // and answering would upset the expected results.
        pilot.run([&] { ZEB_SeedRandom(seedBefore(draw)); });
        hail(Conversation::Vudad);
        // The topic on offer moves on between rounds, so it is looked up rather than fixed.
        const Phrases reply = answer(After(FirstSpaceTopic, Story.vudadSpaceTopic.get()));
        EXPECT_EQ(reply.back(), PhraseId(draw < 76 ? SpaceBattle : RecipeAside));
        EXPECT_EQ(Story.battleFollows && hasEnded(), draw < 76);
        if (!hasEnded())
            answer(LeaveSpace);
    }
}

TEST_F(CadenceScripts, ThePilotLightCanOnlyBeFoughtForOnceItsGuardHasGone)
{
    // Knowing of the lure is not enough; a fight becomes possible once the lure has worked.
    EncounterFlags.set(kMetAtSite);
    Story.vudadLureKnown.set();
    EXPECT_FALSE(explore(Conversation::Vudad).canEndInBattle);
    Story.vudadLured.set();
    EXPECT_TRUE(explore(Conversation::Vudad).canEndInBattle);
}

/// The portrait's lower half, below the subtitles.
constexpr RECT kFloor = {kSpaceWindow.x, kSpaceWindow.y + kPortraitHeight / 2, kPortraitWidth,
                         kPortraitHeight / 2};

// A plain mean of the three channels, good for comparing one area with itself over time.
int Brightness(const Picture& picture)
{
    const COLOR average = picture.average();
    return (average.r + average.g + average.b) / 3;
}

TEST_F(CadenceScripts, TheLampsGoDownForTheDanceAndComeUpAfterIt)
{
    using enum roruze::Phrase;
    Story.roruzeSentToVault.set();
    Story.vaultOpened.set();
    pilot.launch([] { InitCommunication(Conversation::Roruze); });
    ASSERT_NO_FATAL_FAILURE(WaitForAnswers(pilot));
    pilot.screenshot("roruze-ships-returned");
    // Later readings are compared with this one. If it is 100, lit means above 90 and dimmed below
    // 75; the gap between leaves room for movement in the picture.
    const int lit = Brightness(pilot.screen().part(kFloor));

    GiveAnswers(pilot, {AskToDance});
    // Checks during a given track show that the lamps wait for the spoken line: they stay up
    // through track 1 and stay down through track 2, and rise in track 3.
    ASSERT_TRUE(pilot.waitUntil([] { return PlayingTrack() == 1; }));
    pilot.wait(1s);
    EXPECT_GT(Brightness(pilot.screen().part(kFloor)), lit * 9 / 10) << "She answers first.";
    ASSERT_NO_FATAL_FAILURE(WaitForAnswers(pilot));
    pilot.wait(2s);
    pilot.screenshot("roruze-dance");
    const int dimmed = Brightness(pilot.screen().part(kFloor));
    EXPECT_LT(dimmed, lit * 3 / 4);

    GiveAnswers(pilot, {SitOut});
    ASSERT_TRUE(pilot.waitUntil([] { return PlayingTrack() == 2; }));
    pilot.wait(1s);
    EXPECT_LT(Brightness(pilot.screen().part(kFloor)), lit * 3 / 4) << "She calls for them first.";
    ASSERT_TRUE(pilot.waitUntil([] { return PlayingTrack() == 3; }));
    pilot.wait(3s);
    pilot.screenshot("roruze-lamps-up");
    EXPECT_GT(Brightness(pilot.screen().part(kFloor)), lit * 9 / 10);
    WaitForParting(pilot);
    EXPECT_TRUE(Story.roruzeDanceDone);
}

} // namespace
} // namespace ovn
