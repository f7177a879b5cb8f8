/*
 * Checks travel through hyperspace: which fleets turn up, what a battle leaves behind, and how the
 * star map's cursor and name search behave. The fleet tests place the flagship, run the daily
 * encounter check or `StepFleets`, and inspect the global encounter queue. Daily meetings are
 * random, so they are counted over many days and compared with a tolerance. The battle tests fill
 * the ship queues by hand and then call the function that settles the result.
 */
#include "game/adventure/encounter.h"
#include "game/adventure/escort_pick.h"
#include "game/adventure/hyperspace.h"
#include "game/adventure/hyperspace/roaming_fleets.h"
#include "game/adventure/hyperspace/scenery.h"
#include "game/adventure/star_map/map_view.h"
#include "game/adventure/star_map/star_search.h"
#include "game/battle/allies.h"
#include "game/battle/battle.h"
#include "game/battle/display_list.h"
#include "game/shell/game_text.h"
#include "game/state/story.h"
#include "support/battle_harness.h"
#include "support/unseen_adventure.h"

#include <gtest/gtest.h>

#include <set>

namespace ovn {
namespace {

class RoamingFleets : public testing::Test {
protected:
    RoamingFleets()
    {
        StartUnseenAdventure();
        InitDisplayList();
        GameActivity.set(ACT_HYPERSPACE | ACTF_BATTLE_ON);
        Story.starbaseAllied.set();
        // With fuel aboard the flagship isn't stranded, which would bring the traders by itself.
        GlobData.sis.fuel = 1000;
    }

    static int FleetsOf(Race race)
    {
        return static_cast<int>(std::ranges::count(GlobData.encounter_q, race, &ENCOUNTER::race));
    }

    /// On how many of 1000 days the race finds a flagship that stands at `place`.
    static int DaysFoundBy(Race race, POINT place = kHomeStar)
    {
        PlaceFlagship(UniverseToLog(place));
        int days = 0;
        for (int day = 0; day < 1000; ++day) {
            // Fleets of the day before must go, or they would be counted again.
            ReinitQueue(GlobData.encounter_q);
            check_hyperspace_encounter();
            // Adds up fleets rather than days, which is the same as long as a race sends at most
            // one fleet per check.
            days += FleetsOf(race);
        }
        return days;
    }

    QUEUE<ENCOUNTER>& fleets = GlobData.encounter_q;
};

TEST_F(RoamingFleets, ARaceIsMetInsideItsSphereOnly)
{
    const FLEET_INFO& doved = *FindFleet(Race::Doved);
    // The sphere's radius is 5.5 times the fleet's strength, and the edge itself is outside: one
    // step further in the race comes on about 30% of days, on the edge not at all.
    const int radius = doved.strength * 11 / 2;
    EXPECT_NEAR(DaysFoundBy(Race::Doved, doved.location + POINT{radius - 1, 0}), 300, 50);
    EXPECT_EQ(DaysFoundBy(Race::Doved, doved.location + POINT{radius, 0}), 0);
}

TEST_F(RoamingFleets, TradersComeToTheStrandedAndWhenCalledButOneAtATime)
{
    EXPECT_EQ(DaysFoundBy(Race::Ozevari), 0);
    // The second call comes while the first fleet is still in the queue. It is used up like the
    // first but adds no second fleet.
    for (int call = 0; call < 2; ++call) {
        GS_OZEVARI_CALL.set();
        check_hyperspace_encounter();
        EXPECT_EQ(FleetsOf(Race::Ozevari), 1);
        EXPECT_TRUE(GS_OZEVARI_COMING && !GS_OZEVARI_CALL);
    }
    GlobData.sis.fuel = 0;
    EXPECT_NEAR(DaysFoundBy(Race::Ozevari), 300, 50);
    // Hostile traders stay away even though the tank is still empty.
    Story.ozevariMood.set(OzevariMood::Hostile);
    EXPECT_EQ(DaysFoundBy(Race::Ozevari), 0);
}

TEST_F(RoamingFleets, AFleetWhoseSphereIsOutOfReachIsDropped)
{
    PlaceFlagship(UniverseToLog(kHomeStar));
    // The flagship is far outside the first sphere and at the centre of the second. Neither entry
    // is given a location or a ship count, and the surviving one must have both after the step.
    AppendLink(fleets, {.origin = {9000, 9000}, .radius = 100, .race = Race::Doved});
    AppendLink(fleets, {.origin = kHomeStar, .radius = 100, .race = Race::Zuz});
    StepFleets();
    ASSERT_EQ(CountLinks(fleets), 1);
    EXPECT_EQ(fleets.head->race, Race::Zuz);
    EXPECT_LE(Length(fleets.head->location - kHomeStar), 100);
    EXPECT_GE(fleets.head->ship_count, 1);
}

TEST(Aftermath, OnlyTheDestroyedAreStruckOffAndRavuvuzidLossesAddUp)
{
    const BattleStage stage;
    StartUnseenAdventure();
    GameActivity.set(ACT_HYPERSPACE);
    ReinitQueue(GlobData.escort_q);
    AddEscorts(Race::Zuz, 2);
    const int escorts = CountLinks(GlobData.escort_q);
    GlobData.escort_q.tail->crew_level = 0;
    Story.ravuvuzidShipsDestroyed.set(22);
    // Each round destroys two ships and spares the one with a crew of 5. The count goes from 22 to
    // 24, and then stops at 25 instead of reaching 26.
    for (const int total : {24, 25}) {
        ReinitQueue(GlobData.npc_ship_q);
        for (const int crew : {0, 5, 0})
            CloneShipFragment(Race::Ravuvuzid, GlobData.npc_ship_q)->crew_level = ToWord(crew);
        GS_BATTLE_FOLLOWS.set();
        battle_counter = {0, 1};
        EXPECT_EQ(UninitEncounter(), total);
        EXPECT_EQ(CountLinks(GlobData.npc_ship_q), 1);
    }
    // The escort without a crew is struck off once, in the first round, and the second round takes
    // no other.
    EXPECT_EQ(CountLinks(GlobData.escort_q), escorts - 1);
    EXPECT_EQ(GlobData.sis.resource_units, 0u);
}

TEST(Aftermath, AnEndlessFleetSendsItsShipAgainWithAFullCrew)
{
    StartUnseenAdventure();
    CloneShipFragment(Race::Kalvex, GlobData.npc_ship_q, kEndlessFleet);
    STARSHIP& ship = *AppendLink(race_q[kAlienSide], STARSHIP{.side = kAlienSide, .max_crew = 42});
    // One side has no ships left to count. Asking for its next ship must return the same one, fill
    // its crew to the maximum of 42 and raise the count again.
    battle_counter = {1, 0};
    EXPECT_EQ(GetEncounterStarShip(&ship, kAlienSide), &ship);
    EXPECT_EQ(ship.crew_level, 42);
    EXPECT_TRUE(BothSidesHaveShips());
}

TEST(StarMapView, TheCursorMovesAPixelAStepAtEveryZoomAndStaysInTheUniverse)
{
    EXPECT_TRUE(kMapWindow.contains(MapView().toDisplay({0, 0})));
    EXPECT_TRUE(kMapWindow.contains(MapView().toDisplay({kMaxUniverse, kMaxUniverse})));
    for (int zoom = 0; zoom <= kClosestMapZoom; ++zoom) {
        const MapView view{zoom, {3000, 3000}};
        for (const POINT step : {POINT{1, -1}, POINT{-1, 1}}) {
            POINT cursor = view.origin;
            for (int i = 1; i <= 50; ++i) {
                // Each step starts from the result of the last, so a rounding error in the
                // conversion would add up and show within 50 steps.
                cursor = view.stepFrom(cursor, step);
                ASSERT_EQ(view.toDisplay(cursor), view.toDisplay(view.origin) + step * i);
            }
        }
        // Both parts of this step lead out of the universe, because y grows downwards on the
        // display but upwards on the map.
        EXPECT_EQ(view.stepFrom({0, 0}, {-1, 1}), POINT{});
    }
}

TEST(StarMapSearch, EveryStarIsFoundByItsNameAndAConstellationIsSteppedThrough)
{
    const BattleStage content(BattleArt::Shipped);
    for (const STAR_DESC& star : HyperspaceStars())
        ASSERT_EQ(StarSearch(GetClusterName(star)).match(), &star) << GetClusterName(star);
    // Blank text matches nothing rather than the first star, and neither does an unknown name with
    // a further word.
    for (const char* text : {"", "  ", "qqq", "qqq s"})
        EXPECT_EQ(StarSearch(text).match(), nullptr);

    StarSearch search(" sCULL");
    // The completion keeps the leading blank as typed and corrects the case.
    EXPECT_EQ(search.completion(), " Scullery");
    const GameText name = search.match()->name;
    std::set<const STAR_DESC*> offered;
    // Stepping wraps round within the constellation, so 20 steps offer each of its stars as long
    // as it has no more than that.
    for (int i = 0; i < 20; ++i) {
        search.MatchNextStar();
        offered.insert(search.match());
    }
    EXPECT_EQ(std::ssize(offered), std::ranges::count(HyperspaceStars(), name, &STAR_DESC::name));
}

} // namespace
} // namespace ovn
