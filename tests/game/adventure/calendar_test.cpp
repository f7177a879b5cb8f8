/*
 * Checks the game calendar and the story that its events drive. Tests set the date, queue events
 * or run them at once through `EventHandler`, then move the clock by days or ticks and look at the
 * resulting story flags and fleets. The clock, fleets and story are global, so the fixture starts
 * a new adventure before each test.
 */
#include "game/adventure/saves/saved_games.h"
#include "game/battle/allies.h"
#include "support/unseen_adventure.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

class Calendar : public testing::Test {
protected:
    Calendar() { StartUnseenAdventure(); }

    // Moves on a day at a time until the flagship is lost. The year limit ends the search if that
    // never happens, and the date returned is then in 2170.
    static GameDate DayOfDefeat()
    {
        while (GlobData.sis.crew != kFlagshipLost && GlobData.clock.date.year < 2170)
            MoveGameClockDays(1);
        return GlobData.clock.date;
    }

    GAME_CLOCK& clock = GlobData.clock;
};

TEST_F(Calendar, OffsetsRunOverMonthEndsAndLeapDays)
{
    // 2200 is no leap year, being divisible by 100 but not by 400. Six months after 31 August is
    // 31 February, which runs two days past the 29th to 2 March. From 1 December 2155, 31 days and
    // the 366 of 2156 reach 1 January 2157, and the last 3 of the 400 lead to the 4th.
    const std::tuple<GameDate, DateOffset, GameDate> cases[] = {
        {{2156, 2, 28}, {.days = 1}, {2156, 2, 29}},  {{2155, 2, 28}, {.days = 1}, {2155, 3, 1}},
        {{2200, 2, 28}, {.days = 1}, {2200, 3, 1}},   {{2400, 2, 28}, {.days = 1}, {2400, 2, 29}},
        {{2155, 8, 31}, {.months = 6}, {2156, 3, 2}}, {{2155, 12, 1}, {.days = 400}, {2157, 1, 4}},
    };
    for (const auto& [today, offset, expected] : cases) {
        clock.date = today;
        EXPECT_EQ(DateFromToday(offset), expected) << today.year;
    }
}

TEST_F(Calendar, EventsQueueByDateAndThenByArrival)
{
    InitGameClock();
    // A date already past is refused. Had it been queued, it would stand at the head in place of
    // `first`.
    EXPECT_EQ(AddEventOn({2155, 2, 16}, PORTAL_OPEN_EVENT), nullptr);
    const GAME_EVENT* second = AddEvent({.days = 2}, PORTAL_CLOSE_EVENT);
    const GAME_EVENT* third = AddEvent({.days = 2}, PORTAL_OPEN_EVENT);
    const GAME_EVENT* first = AddEvent({.days = 1}, VIDEZI_STATE_EVENT);
    EXPECT_TRUE(clock.event_q.head == first && first->succ == second && second->succ == third);

    // An event due today is handled at once instead of queued, so there is no link to return and
    // its effect shows straight away.
    EXPECT_EQ(AddEvent({}, VIDEZI_STATE_EVENT), nullptr);
    EXPECT_EQ(Story.waddingSearch.get(), WaddingSearch::Found);
    // Fills the queue until it takes no more, which is at 18 events.
    while (AddEvent({.years = 1}, VIDEZI_STATE_EVENT)) {
    }
    EXPECT_EQ(CountLinks(clock.event_q), 18);
}

TEST_F(Calendar, ADayKeepsItsShareWhenTheRateChanges)
{
    const auto tick = [](int times) {
        while (times-- > 0)
            GameClockTick();
    };
    // These ticks use up none of the day. At rate 5 a day then has 120 ticks, and 60 of them are
    // half of it. At rate 30 that half is 360 of 720, so 359 ticks leave one, and a whole tick
    // must still remain after the change back to rate 5.
    tick(1000);
    SetGameClockRate(5);
    tick(60);
    SetGameClockRate(30);
    tick(359);
    SetGameClockRate(5);
    EXPECT_EQ(clock.date, kFirstDate);
    tick(1);
    EXPECT_EQ(clock.date.day, 18);
    EXPECT_EQ(clock.tick_count, 120);
}

TEST_F(Calendar, LeftAloneTheGalaxyIsCleared)
{
    const std::uint16_t zuzStrength = FindFleet(Race::Zuz)->strength;
    while (clock.date < GameDate{2159, 2, 17}) {
        ASSERT_FALSE(Story.clearanceBegun);
        MoveGameClockDays(1);
        // The portal opens on three days of each month, but not in the first February.
        const bool due =
            clock.date.day >= 17 && clock.date.day <= 19 && clock.date >= GameDate{2155, 3, 1};
        ASSERT_EQ(GS_PORTAL_OPEN.get(), due);
    }
    EXPECT_EQ(Story.probeLevel.get(), 4);
    EXPECT_EQ(FindFleet(Race::Zuz)->strength, zuzStrength);
    EXPECT_EQ(FindFleet(Race::DudoVi)->destination, FindFleet(Race::Zivizi)->location);

    MoveGameClockDays(100);
    const auto midway = SerializeGame();
    const GameDate end = DayOfDefeat();
    EXPECT_TRUE(Story.clearanceComplete);
    EXPECT_EQ(AllianceWith(Race::Zuz), Alliance::Gone);

    // Replaying from the save must lose the flagship on the same day, so whatever the story's
    // course depends on has to be in the save.
    StartUnseenAdventure();
    ASSERT_TRUE(RestoreGame(midway));
    EXPECT_EQ(DayOfDefeat(), end);
}

TEST_F(Calendar, TheRazurCampaignCostsHalfTheFleetAndBuysAYear)
{
    const FLEET_INFO& razur = *FindFleet(Race::Razur);
    const int strength = razur.strength;
    EventHandler(RAZUR_VEROZ_CAMPAIGN_EVENT);
    MoveGameClockDays(21);
    EXPECT_EQ(razur.location, (POINT{7208, 7000}));
    // The fleet is 21 days on its way, stays 160 days and needs another 21 to reach its last
    // place.
    MoveGameClockDays(160 + 21);
    EXPECT_NEAR(razur.strength, strength / 2.0, 2);
    EXPECT_EQ(razur.location, (POINT{8534, 8797}));
    EXPECT_EQ(Story.razurVerozCampaign.get(), 6);

    while (!Story.clearanceBegun)
        MoveGameClockDays(1);
    EXPECT_EQ(clock.date, (GameDate{2160, 2, 17}));
}

TEST_F(Calendar, MigrationsAndWarsRunTheirCourse)
{
    for (const StoryEvent event : {ZIVAV_MIGRATION_EVENT, RAVUVUZID_CAMPAIGN_EVENT,
                                   VIDIZIR_CAMPAIGN_EVENT, VUDAD_MIGRATION_EVENT})
        EventHandler(event);
    MoveGameClockDays(89);
    EXPECT_EQ(Story.ravuvuzidCampaign.get(), 4);
    EXPECT_TRUE(Story.vudadAmbushed && !Story.helixUnguarded);
    EXPECT_EQ(FindFleet(Race::Vudad)->location, (POINT{6392, 2200}));

    MoveGameClockDays(130);
    EXPECT_TRUE(Story.helixUnguarded && Story.zivavRejoinedRorar);
    for (const Race race : {Race::Zivav, Race::Vidizir, Race::Ravuvuzid})
        EXPECT_EQ(AllianceWith(race), Alliance::Gone);
}

TEST_F(Calendar, ADyingFleetDoesNotWrapRound)
{
    FLEET_INFO& fleet = *FindFleet(Race::Daz);
    fleet.strength = 3;
    // As an unsigned 16-bit number, 3 - 5 would be 65534 instead of stopping at zero.
    fleet.growth = -5;
    MoveGameClockDays(1);
    EXPECT_EQ(fleet.strength, 0);
}

TEST_F(Calendar, NothingHappensToAPlaceWhileThePlayerIsThere)
{
    VisitStar(SpecialSystem::ZedereHome);
    EventHandler(ZEDERE_WITHDRAW_EVENT);
    // The event puts itself off by a week while the player is there: from day 0 to 7, and from 7
    // to 14. The player then leaves, so nothing happens on day 13 and the withdrawal comes on day
    // 14.
    MoveGameClockDays(7);
    VisitStar(SpecialSystem::Vuz);
    MoveGameClockDays(6);
    EXPECT_FALSE(Story.zedereWithdrawn);
    MoveGameClockDays(1);
    EXPECT_TRUE(Story.zedereWithdrawn);
}

} // namespace
} // namespace ovn
