/*
 * Talks to the Rorar, their strikers and the races tied to them, and checks what each conversation
 * leaves behind in story flags, escorts, fleet strengths and dates. The tests work on the global
 * Story, GlobData and GameActivity: they set the state that a talk depends on, hail, answer, and
 * read the result from the same globals. State builds up within a test, so the order of the hails
 * is part of what is checked. The first three tests set up their situations directly, while the
 * last starts a new game and also flies, letting the calendar bring about the alliance that its
 * later steps need.
 */
#include "assets/conversations/daz/dialogue.h"
#include "assets/conversations/rorar/dialogue.h"
#include "assets/conversations/rorar/rebels.h"
#include "assets/conversations/rorezezu/dialogue.h"
#include "game/adventure/calendar/game_clock.h"
#include "game/adventure/starbase/shipyard_rules.h"
#include "game/battle/allies.h"
#include "game/comm/dialogue.h"
#include "game/planets/generate/story_places.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "support/pilot/hyperspace_moves.h"
#include "support/pilot/script_explorer.h"
#include "support/pilot/system_moves.h"

#include <gmock/gmock.h>

#include <map>

namespace ovn {
namespace {

using RorarScripts = ScriptTest;

TEST_F(RorarScripts, OnlyARorezezuInTheEscortStartsTheStrike)
{
    using enum rorar::Phrase;
    Story.rorezezuVisits.set(1);
    Story.zivavSpaceGreetings.set(1);
    Story.zivavHomeVisits.set(1);
    // Only the meeting at home is expected to rule out peace. The one elsewhere is explored
    // without a demand on how it may end.
    const auto exploreBothPlaces = [&] {
        Story.encounterFlags.set(kMetAtHome);
        EXPECT_FALSE(explore(Conversation::Rorar).canEndInPeace);
        Story.encounterFlags.clear();
        explore(Conversation::Rorar);
    };
    exploreBothPlaces();

    hail(Conversation::Rorar);
    answer({OneIsAlight, TakeMyWord});
    EXPECT_TRUE(Story.battleFollows && !Story.rorarOnStrike);

    // One ship is enough to turn the claim into proof: the same argument that ended in battle
    // above now ends in a strike.
    AddEscorts(Race::Rorezezu, 1);
    hail(Conversation::Rorar);
    answer({StillAlight, LookOutside});
    EXPECT_TRUE(!Story.battleFollows && Story.rorarOnStrike);
    EXPECT_GT(FindFleet(Race::RorarRebel)->strength, 0);

    exploreBothPlaces();
    EXPECT_FALSE(explore(Conversation::RorarRebels).canEndInBattle);
}

TEST_F(RorarScripts, TheStrikersGiveShipsOnceAMonth)
{
    using enum rorar_rebels::Phrase;
    const struct {
        GameDate date;
        PhraseId reply;
        int baysLeft;
    } requests[] = {
        {{.year = 2155, .month = 12, .day = 31}, FourShips, 7},
        {{.year = 2156, .month = 1, .day = 27}, TooSoon, 7},
        {{.year = 2156, .month = 1, .day = 28}, FourShips, 3},
        {{.year = 2157, .month = 1, .day = 1}, SomeShips, 0},
        {{.year = 2158, .month = 1, .day = 1}, NoRoom, 0},
    };
    // The rows run in order on the same bays and the same last gift. From 31 December, 27 January
    // is 27 days on and too soon, while 28 January is 28 days on and is granted, so the refusal
    // the day before does not restart the wait. The second gift takes the free bays from 7 to 3,
    // the third fills those 3, and the last finds none.
    for (const auto& request : requests) {
        GlobData.clock.date = request.date;
        hail(Conversation::RorarRebels);
        EXPECT_EQ(answer(NeedShips), Phrases({request.reply}));
        EXPECT_EQ(FreeEscortBays(), request.baysLeft);
        answer(Goodbye);
    }
}

TEST_F(RorarScripts, ASingleFreeBayAtTheFinalBattleMakesNoAlliance)
{
    // Fills every bay but one. The strikers take that one, which leaves none for the Zivav, and
    // without their ships there is no alliance.
    AddEscorts(Race::Earthling, FreeEscortBays() - 1);
    GameActivity.set(ACT_FINAL_BATTLE);
    hail(Conversation::RorarRebels);
    EXPECT_TRUE(hasEnded() && HasEscorts(Race::RorarRebel));
    EXPECT_FALSE(HasEscorts(Race::Zivav) || IsAllied(Race::Zivav));
}

// Ombry's Tapers persuade the Rorezezu to come back; his people's ship in the escort brings the
// Rorar out on strike; and the strikers follow the flagship into the last battle. The calendar, in
// flight, does what lies between.
TEST_F(RorarScripts, TheTapersBringBackTheRorezezuWhoseShipBringsOutTheStrikers)
{
    StartNewGame(pilot);
    // Empties the bays of the starting escort, because the counts of 7 free bays and of the final
    // escorts below depend on it.
    RemoveEscorts(Race::Earthling);

    // The lander has caught the Hearthrug, and Ombry lets the Tapers go for it.
    Story.hearthrugAboard.set();
    Story.encounterFlags.set(kMetAtSite);
    hail(Conversation::Daz);
    answer({daz::Phrase::WhyCivil, daz::Phrase::WhatCollection, daz::Phrase::WhatIsMissing,
            daz::Phrase::IHaveIt, daz::Phrase::HandOver});
    ASSERT_TRUE(Story.hearthrugDelivered);
    Story.tapersAboard.set(); // As the lander takes them from his planet.
    Story.encounterFlags.clear();

    {
        using enum rorezezu::Phrase;
        // Each argument takes a hail of its own, and the third hail opens the talk about the
        // Tapers.
        for (const auto argument : {LookAtMe, CountMyLegs}) {
            hail(Conversation::Rorezezu);
            answer(argument);
        }
        hail(Conversation::Rorezezu);
        answer({WipeYourWindow, IAm, WeLost, IHaveTapers, SixAsleep, TakeThem});
        ASSERT_TRUE(Story.tapersDelivered && !Story.battleFollows);
    }
    // Taken on the day of the delivery, before any flight moves the calendar, as is the crew cost
    // that the alliance is to lower by 2.
    const GameDate due = DateFromToday({.months = 2});
    const int crewCost = GlobData.crew_cost;

    {
        using enum rorar::Phrase;
        hail(Conversation::Rorar);
        answer(OneIsAlight);
        EXPECT_THAT(offered(), testing::ElementsAre(TakeMyWord, YouDoNotDeserveIt))
            << "no Rorezezu ship in the escort yet";
    }

    ASSERT_NO_FATAL_FAILURE(JumpIntoEmptySpace(pilot));
    const auto isDue = [due] { return GlobData.clock.date >= due; };
    // Stops on the eve of the due date, to show that the alliance does not come early. If it is
    // due on 1 March, this first holds on the last day of February.
    ASSERT_TRUE(pilot.waitUntil([due] { return DateFromToday({.days = 1}) >= due; }, 2h));
    EXPECT_FALSE(IsAllied(Race::Rorezezu));
    ASSERT_TRUE(pilot.waitUntil(isDue, 10min));
    EXPECT_TRUE(IsAllied(Race::Rorezezu));
    EXPECT_EQ(GlobData.crew_cost, crewCost - 2);
    ASSERT_THAT(AlliedRaces(), testing::Contains(Race::Rorezezu));
    GlobData.sis.resource_units = EscortPrice(Race::Rorezezu);
    pilot.run([] { ASSERT_TRUE(BuyEscort(Race::Rorezezu, 0)); });

    // Read before the strike, which changes it. Both fleets end at two thirds of this, multiplied
    // before dividing: 101 gives 202 / 3 = 67.
    const int loyalStrength = FindFleet(Race::Rorar)->strength;
    {
        using enum rorar::Phrase;
        hail(Conversation::Rorar);
        answer({StillAlight, LookOutside});
        EXPECT_TRUE(Story.rorarOnStrike && !Story.battleFollows);
    }
    EXPECT_EQ(FindFleet(Race::RorarRebel)->strength, 2 * loyalStrength / 3);
    EXPECT_EQ(FindFleet(Race::Rorar)->strength, 2 * loyalStrength / 3);
    EXPECT_GT(KnownFleetStrength(Race::RorarRebel), 0);

    hail(Conversation::RorarRebels);
    answer(rorar_rebels::Phrase::NeedShips);
    ASSERT_EQ(FreeEscortBays(), 7);

    // Beating the last guards calls the strikers in, before the battle begins.
    Story.guardsDismissed.set();
    Story.battleFollows.set();
    ASSERT_NO_FATAL_FAILURE(JumpTo(pilot, StarOf(SpecialSystem::VaZuder), kVaZuderPlace));
    ReinitQueue(GlobData.npc_ship_q); // Their guards are gone, so an attack wins at once.
    pilot.tap(kDown);
    pilot.press(kSelect);
    // The stem is checked too, so that another race's conversation cannot pass for the strikers'
    // arrival.
    ASSERT_TRUE(pilot.waitUntil([] { return Dialogue::isRunning() && CommData.stem == "rorar"; }));
    pilot.release(kSelect);
    pilot.wait(3s);
    pilot.screenshot("rorar-flying-picket");
    ASSERT_TRUE(pilot.waitUntil([] { return !Dialogue::isRunning(); }, 10min));
    EXPECT_EQ(GameActivity.code(), ACT_FINAL_BATTLE);
    std::map<Race, int> escorts;
    for (const SHIP_FRAGMENT& escort : GlobData.escort_q)
        ++escorts[escort.race];
    // One Rorezezu ship and the four from the earlier gift were aboard. The 7 free bays split into
    // 4 and 3, which makes 12 ships in all.
    EXPECT_EQ(escorts,
              (std::map<Race, int>{
                  {Race::Zivav, 3}, {Race::Rorezezu, 1}, {Race::Rorar, 4}, {Race::RorarRebel, 4}}))
        << "The strikers fill seven bays, with one more of their own than of the Zivav.";
}

} // namespace
} // namespace ovn
