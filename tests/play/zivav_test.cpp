/*
 * Plays conversations with the Zivav and checks both the phrases they speak and what is left in
 * the story and the fleet afterwards: ships given, a migration turned back, questions and gossip
 * used up. Most tests put the story into a given state, hail, answer and compare, and carry on in
 * the same story from one hail to the next. Where the moment at which something happens matters,
 * the conversation is launched through the pilot instead and watched while it runs.
 */
#include "assets/conversations/zivav/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/battle/allies.h"
#include "game/comm/screen.h"
#include "game/comm/scripts.h"
#include "game/state/glob_data.h"
#include "support/pilot/conversation_moves.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using ZivavScript = ScriptTest;
using enum zivav::Phrase;

TEST_F(ZivavScript, EveryPathHolds)
{
    for (const int place : {0, kMetAtHome}) {
        for (const auto attitude :
             {Attitude::Neutral, Attitude::Angry, Attitude::Hostile, Attitude::Friendly}) {
            Story.encounterFlags.set(place);
            Story.zivavAttitude.set(attitude);
            // Of the four attitudes only Hostile closes every peaceful way out, at home and away
            // alike.
            EXPECT_EQ(explore(Conversation::Zivav).canEndInPeace, attitude != Attitude::Hostile);
        }
    }
    // With a migration under way the question is turned round: no path may lead to a battle,
    // wherever they are met.
    Story.zivavMigration.set(1);
    Story.zivavMigrationPending.set();
    for (const int place : {0, kMetAtHome}) {
        Story.encounterFlags.set(place);
        EXPECT_FALSE(explore(Conversation::Zivav).canEndInBattle);
    }
}

TEST_F(ZivavScript, GivesTheSpindleOnceAndShipsOnceAYear)
{
    // Sets the date directly instead of letting days pass, and marks the meeting as one at home
    // again before each hail.
    const auto visit = [this](GameDate date) {
        GlobData.clock.date = date;
        Story.encounterFlags.set(kMetAtHome);
        return hail(Conversation::Zivav);
    };
    const int bays = FreeEscortBays();
    EXPECT_EQ(visit({2156, 1, 30}), Phrases({TakeTheSpindle, Welcome}));
    answer({IAm, Please});
    EXPECT_TRUE(Story.spindleAboard);
    // The first gift is four ships, counted in bays and not by name. The baseline is taken before
    // any visit, so the yearly gift at the end brings the total to eight.
    EXPECT_EQ(FreeEscortBays(), bays - 4);

    EXPECT_EQ(visit({2156, 2, 1}), Phrases({ClearanceWarning, FriendWelcome}));
    answer(LeaveHome);
    // These two visits sit on either side of the limit. The ships came on 30 January 2156; on 27
    // January 2157 there is only a greeting, and on 28 January the next four arrive, so the year
    // is counted as slightly shorter than the calendar's.
    EXPECT_EQ(visit({2157, 1, 27}), Phrases({FriendWelcome2}));
    answer(LeaveHome);
    EXPECT_EQ(visit({2157, 1, 28}), Phrases({MoreShips}));
    EXPECT_EQ(FreeEscortBays(), bays - 8);
}

TEST_F(ZivavScript, TheFirstShipsAreAnnouncedBeforeTheyJoin)
{
    // With the spindle already taken, the visit goes straight to the matter of the ships.
    Story.spindleTaken.set();
    Story.encounterFlags.set(kMetAtHome);
    // CommData must be filled before HailAlien is launched, since the conversation is run from it.
    // Launching it leaves the test free to look at the fleet while the Zivav are still talking.
    pilot.run([] { CommData = init_zivav_comm(); });
    pilot.launch(HailAlien);
    GiveAnswers(pilot, {IAm, Please});
    const auto announced = [] { return GetTrackSubtitle() == PhraseText(FirstShips); };
    EXPECT_TRUE(pilot.waitUntil(announced, 1min));
    // The announcement is on the screen at this moment, yet the fleet is unchanged. The ships are
    // there once the parting is over.
    EXPECT_FALSE(HasEscorts(Race::Zivav));
    WaitForParting(pilot);
    EXPECT_TRUE(HasEscorts(Race::Zivav));
}

TEST_F(ZivavScript, ShipsThatFindNoRoomWaitForTheNextVisit)
{
    Story.zivavAttitude.set(Attitude::Friendly);
    Story.zivavHomeVisits.set(1);
    Story.spindleTaken.set();
    Story.encounterFlags.set(kMetAtHome);
    // Every free bay is filled, so the gift that is due has nowhere to go.
    AddEscorts(Race::Earthling, FreeEscortBays());
    EXPECT_EQ(hail(Conversation::Zivav), Phrases({NoRoomForMore}));
    // A gift that could not be delivered is not entered as given. Otherwise the year would start
    // to run and the next visit, made as soon as there is room, would bring nothing.
    EXPECT_EQ(Story.zivavGiftMonth.get(), 0);

    RemoveEscorts(Race::Earthling);
    EXPECT_EQ(hail(Conversation::Zivav), Phrases({MoreShips}));
    EXPECT_TRUE(HasEscorts(Race::Zivav));
}

TEST_F(ZivavScript, OnlyAWorryTurnsTheMigrantsBackAndEachPleaIsMadeOnce)
{
    // One thing the captain can say to the migrants, what they reply, and whether it makes them
    // stay.
    struct Plea {
        zivav::Phrase answer;
        zivav::Phrase reply;
        bool turnsBack;
    };
    for (const Plea plea :
         {Plea{AnyFireguard, TheFireguard, true}, Plea{NeedYou, WeKnewIt, true},
          Plea{TheyWillShoot, BeenInPieces, false}, Plea{ForbidIt, OrderIndeed, false}}) {
        startAgain();
        // The event takes effect without the clock being moved on, as the assertion after it
        // confirms: the migration stands at 1 before anyone is hailed.
        pilot.run([] { AddEvent({}, ZIVAV_MIGRATION_EVENT); });
        ASSERT_EQ(Story.zivavMigration.get(), 1);
        hail(Conversation::Zivav);
        EXPECT_EQ(answer(plea.answer), Phrases({plea.reply}));
        // A worry moves the migration from 1 to 2. A plea that does not persuade leaves it at 1.
        EXPECT_EQ(Story.zivavMigration.get(), plea.turnsBack ? 2 : 1)
            << static_cast<int>(plea.answer);

        // Stage 3 is one in which SafeJourney is on offer again, so the talk has reached the place
        // for pleas, and the one missing there is missing because it was used.
        Story.zivavMigration.set(3);
        hail(Conversation::Zivav);
        EXPECT_FALSE(offers(plea.answer));
        EXPECT_TRUE(offers(SafeJourney));
    }
}

TEST_F(ZivavScript, ThePackingQuestionIsAskedOnceAMigrationAndRunsOutAfterThree)
{
    Story.zivavMigrationPending.set();
    Story.encounterFlags.set(kMetAtHome);
    const std::pair<zivav::Phrase, zivav::Phrase> questions[] = {
        {WhyPacking, TurnedBack}, {PackingAgain, TurnedBackAgain}, {StillPacking, TurnedBackAgain}};
    for (const auto& [question, reply] : questions) {
        hail(Conversation::Zivav);
        EXPECT_EQ(answer(question), Phrases({reply}));
        // A second hail within the same migration, to show that the question stays spent when the
        // conversation is opened anew.
        hail(Conversation::Zivav);
        EXPECT_FALSE(offers(question)) << "Once a migration.";
        // Lowering this flag is what makes the next question available, as a new migration would.
        // After three rounds it is lowered once more, and still none of the three comes back.
        Story.zivavMigrationAskedAbout.clear();
    }
    hail(Conversation::Zivav);
    for (const auto& [question, reply] : questions)
        EXPECT_FALSE(offers(question)) << static_cast<int>(question);
}

TEST_F(ZivavScript, FriendsGossipOnePieceAVisitUntilTheyHaveNoMore)
{
    Story.zivavAttitude.set(Attitude::Friendly);
    // The last entry is a reply too: on the fourth visit the question is still offered and is
    // answered with NoMoreGossip. Only from the fifth visit on is it gone, while advice can still
    // be asked for.
    for (const zivav::Phrase piece : {SecondSentence, RorarGossip, RoruzeGossip, NoMoreGossip}) {
        hail(Conversation::Zivav);
        ASSERT_TRUE(offers(AnyGossip));
        EXPECT_EQ(answer(AnyGossip), Phrases({piece}));
        EXPECT_FALSE(offers(AnyGossip)) << "One piece a visit.";
        EXPECT_EQ(Story.kalvexNoteRumour, Rumour::Heard);
    }
    hail(Conversation::Zivav);
    EXPECT_FALSE(offers(AnyGossip));
    EXPECT_TRUE(offers(AnyAdvice));
}

} // namespace
} // namespace ovn
