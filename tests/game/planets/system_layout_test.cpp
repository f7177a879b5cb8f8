/*
 * Lays out star systems in a fresh adventure and checks what is generated, how a saved place is
 * restored, and how ships and groups then move. The base fixture owns the system state and
 * publishes it through pSolarSysState, so the tests and the game functions work on the same
 * object. A test lays out a star or arrives at a special system first, then changes GlobData or
 * Story and reads back the outcome. The course tests build on this with a single group that is
 * flown frame by frame.
 */
#include "game/planets/system_layout.h"

#include "game/adventure/encounter.h"
#include "game/adventure/records/ship_groups.h"
#include "game/battle/angles.h"
#include "game/battle/velocity.h"
#include "game/planets/draws.h"
#include "game/planets/generate/generators.h"
#include "game/planets/generate/sites.h"
#include "game/planets/group_course.h"
#include "game/planets/helm.h"
#include "game/planets/solar_system.h"
#include "game/planets/system_flight.h"
#include "game/planets/system_view.h"
#include "game/state/story.h"
#include "support/unseen_adventure.h"

#include <gmock/gmock.h>

#include <set>

namespace ovn {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct SystemLayout : testing::Test {
    // Emplaced anew by each layOut(), so references into an earlier layout, such as its planets,
    // are dead after the next one.
    std::optional<SOLARSYS_STATE> state;

    SystemLayout() { StartUnseenAdventure(); }
    // The state dies with the fixture, so the global pointer must not outlive it.
    ~SystemLayout() override { pSolarSysState = nullptr; }

    // Returns the world that the saved place orbits, or null when the ship is not in orbit.
    PLANET_DESC* layOut(const STAR_DESC& star)
    {
        CurStarDescPtr = &star;
        pSolarSysState = &state.emplace();
        // The generators are picked by the star's index and must be in place before LoadSolarSys()
        // fills in the system.
        state->generatorTable = &getGenerateFunctions(star.index);
        return LoadSolarSys();
    }

    void arriveAt(SpecialSystem system)
    {
        // VisitStar() comes first because the layout below reads CurStarDescPtr.
        VisitStar(system);
        GlobData.battle_group_ref = kRandomGroupSet;
        GlobData.ip_location = {0, 2 * kWidestZoom};
        layOut(*CurStarDescPtr);
        FrameSystem(*state);
        state->generatorTable->initNpcs(*state);
    }

    /// All that is generated of the star's planets and moons.
    std::vector<std::uint32_t> survey(const STAR_DESC& star)
    {
        std::vector<std::uint32_t> facts;
        const auto note = [&](const PLANET_DESC& body) {
            // SeedAt() serves here to fold a pair of numbers into one, so that each body adds four
            // comparable values.
            facts.insert(facts.end(), {body.seed, body.type, SeedAt(body.location),
                                       SeedAt({body.radius, body.moonCount})});
        };
        layOut(star);
        for (PLANET_DESC& planet : PlanetsOf(*state)) {
            note(planet);
            // The moons shown belong to the planet loaded last, so they are noted before the next
            // planet is loaded.
            LoadInnerSystem(*state, planet);
            std::ranges::for_each(ShownMoons(*state), note);
        }
        return facts;
    }
};

TEST_F(SystemLayout, EverySystemComesOutTheSameTwiceAndLeavesTheSeedAlone)
{
    for (const STAR_DESC& star : HyperspaceStars()) {
        const std::uint32_t seed = CurrentRandomSeed();
        const auto first = survey(star);
        ASSERT_EQ(CurrentRandomSeed(), seed);
        ASSERT_FALSE(first.empty());
        // Moves the global seed on, so the second survey starts from a different one and must
        // still give the same facts.
        ZEB_Random();
        ASSERT_EQ(survey(star), first) << StarIndex(star);
    }
}

TEST_F(SystemLayout, FollowsTheSequenceThatTheStoryIsFittedTo)
{
    layOut(starmap_array[63]);
    std::vector<std::pair<int, int>> planets;
    for (const PLANET_DESC& planet : PlanetsOf(*state))
        planets.emplace_back(planet.type, planet.radius);
    EXPECT_THAT(planets,
                ElementsAre(Pair(20, 1566), Pair(16, 3404), Pair(41, 5949), Pair(40, 7661)));

    layOut(starmap_array[474]);
    EXPECT_EQ(SystemPlanetCount(), 9);
    EXPECT_EQ(state->planets[5].type, 52);
    EXPECT_EQ(state->planets[5].moonCount, 2);
}

TEST_F(SystemLayout, AnImpossibleSavedPlaceBecomesTheNearestRealOne)
{
    // Planets and orbits are counted from one. Planet 3 accepts orbits 1 and 3, but orbit 4 leaves
    // the ship in the planet's view without an orbit. Planet 10 and planet 0 both fall back to the
    // outer view, 0.
    const struct {
        std::uint8_t planet;
        std::uint8_t orbit;
        int view;
        bool orbits;
    } cases[] = {
        {3, 3, 3, true}, {3, 1, 3, true}, {3, 4, 3, false}, {10, 1, 0, false}, {0, 2, 0, false}};
    for (const auto& saved : cases) {
        GlobData.ip_planet = saved.planet;
        GlobData.in_orbit = saved.orbit;
        EXPECT_EQ(layOut(*CurStarDescPtr) != nullptr, saved.orbits);
        EXPECT_EQ(ShownView(*state), saved.view);
        // Loading uses up the saved orbit, whether or not it was a real one.
        EXPECT_EQ(GlobData.in_orbit, 0);
    }
}

TEST_F(SystemLayout, AMoonIsNamedAfterItsPlanet)
{
    // Orbit 1 is the planet itself, so orbit 3 is its second moon, B. The battle type is still
    // that of planet 6, the 52 found at index 5 in the test above.
    GlobData.ip_planet = 6;
    GlobData.in_orbit = 3;
    PLANET_DESC* const moon = layOut(starmap_array[474]);
    state->currentWorld = moon;
    GlobData.sis.planet_name = "Planet VI";
    EXPECT_EQ(GetPlanetOrMoonName(), "Planet VI-B");
    EXPECT_EQ(Story.battlePlanetType, 52);
}

TEST(SystemView, DrawsTheSunAmongThePlanetsWhereAnExchangeSortPutsIt)
{
    // Gives planets that differ only in height and returns their indices from back to front, with
    // kSunEntry for the sun. Heights 0, 474 and -5171 put planet 2 first and planet 1 last.
    const auto orderOf = [](std::initializer_list<int> heights) {
        std::vector<PLANET_DESC> planets;
        for (const int y : heights)
            planets.push_back({.location = {0, y}});
        return DrawingOrder(planets);
    };
    // A world level with the sun may go behind it, or in front.
    EXPECT_THAT(orderOf({0, 474, -5171}), ElementsAre(2, 0, kSunEntry, 1));
    EXPECT_THAT(orderOf({-5, 0, 3, 0}), ElementsAre(0, kSunEntry, 1, 3, 2));
    EXPECT_THAT(orderOf({}), ElementsAre(kSunEntry));
}

TEST_F(SystemLayout, TheHelmReachesTopSpeedAndOverridesTheAutopilot)
{
    layOut(*CurStarDescPtr);
    EXPECT_EQ(state->turnWait, 13);
    GlobData.autopilot = {1, 1};
    // Thirty frames of empty input are enough to settle at top speed; a single turn key then
    // clears the autopilot.
    for (int frame = 0; frame < 30; ++frame)
        Steer(*state, {});
    EXPECT_EQ(GetCurrentVelocityComponents(GlobData.velocity), (POINT{0, -56}));

    Steer(*state, {.turn = 1});
    EXPECT_EQ(GlobData.autopilot, kNowhere);
}

// The record reference kept in Story must be set on the first visit and unchanged on the second,
// which shows that the groups are taken up again and not made twice.
TEST_F(SystemLayout, SixteenGroupsRingTheVaZuderOnEveryVisit)
{
    std::vector<std::uint32_t> records;
    for (int visit = 0; visit < 2; ++visit) {
        arriveAt(SpecialSystem::VaZuder);
        records.push_back(Story.vaZuderGuardGroups.get());
        std::set<int> posts;
        for (const IP_GROUP& group : GlobData.ip_group_q) {
            posts.insert(group.orbit_position);
            EXPECT_EQ(group.race, group.orbit_position % 4 == 0 ? Race::DudoVi : Race::Kalvex);
            EXPECT_NEAR(Length(group.location - planetOuterLocation(4)), kGuardRing, 2);
        }
        // A set drops duplicates, so a size of 16 means that no two groups share a post.
        EXPECT_EQ(posts.size(), 16U);
        ASSERT_TRUE(GetGroupInfo(GlobData.battle_group_ref, 16));
        EXPECT_EQ(CountLinks(GlobData.npc_ship_q), 14);
        state->generatorTable->uninitNpcs(*state);
    }
    EXPECT_NE(records[0], 0U);
    EXPECT_EQ(records[0], records[1]);
}

TEST_F(SystemLayout, NubTakesTallowsPlaceOnlyForTheTapers)
{
    // Visits the system, empties the queue of group 1 to stand for its defeat, and lets
    // reinitNpcs() draw the consequences. Returns the captain met, or 0 when nobody was there.
    const auto killWhoeverIsThere = [&] {
        arriveAt(SpecialSystem::RorezezuHome);
        int captain = 0;
        if (GlobData.battle_group_ref != 0 && GetGroupInfo(GlobData.battle_group_ref, 1)) {
            captain = GlobData.npc_ship_q.head->captain;
            ReinitQueue(GlobData.npc_ship_q);
            state->generatorTable->reinitNpcs(*state);
        }
        state->generatorTable->uninitNpcs(*state);
        return captain;
    };
    EXPECT_EQ(killWhoeverIsThere(), 21);
    EXPECT_TRUE(Story.tallowDead);
    // With 21 dead the place stays empty until the tapers are aboard. Then 22 appears, once.
    EXPECT_EQ(killWhoeverIsThere(), 0);
    Story.tapersAboard.set();
    EXPECT_EQ(killWhoeverIsThere(), 22);
    EXPECT_EQ(killWhoeverIsThere(), 0);
}

// Velocity and course wait live in the fixture, so successive fliesUntil() calls continue one
// flight.
struct GroupCourse : SystemLayout {
    IP_GROUP* group = nullptr;
    VELOCITY_DESC velocity;
    std::uint8_t courseWait = 0;

    GroupCourse()
    {
        arriveAt(SpecialSystem::Vuz);
        // Clears the groups that came with the system, leaving the test's own as the sole one in
        // the queue.
        ReinitQueue(GlobData.ip_group_q);
        group = AppendLink(GlobData.ip_group_q, {.race = Race::Zuz, .in_system = true});
        group->location = {9000, -9000};
    }

    bool fliesUntil(const std::function<bool()>& done)
    {
        // The limit keeps a lost group from looping forever. The condition is asked again at the
        // end, so success on the last frame counts.
        for (int frame = 0; frame < 20000 && !done(); ++frame)
            FlyGroup(*group, velocity, courseWait);
        return done();
    }
};

// Views are numbered one above the planet index. The group enters the view of Mars, comes close,
// leaves for the outer view and enters the view of its new destination.
TEST_F(GroupCourse, AWandererCirclesOnePlanetAfterAnother)
{
    group->task = kTaskWander | kTaskHeedless;
    group->destination = kMars + 1;
    EXPECT_TRUE(fliesUntil([&] { return group->system_location == kMars + 1; }));
    EXPECT_TRUE(fliesUntil([&] { return Length(group->location) <= 2400; }));
    EXPECT_TRUE(fliesUntil([&] { return group->system_location == kOuterView; }));
    EXPECT_TRUE(fliesUntil([&] { return group->system_location != kOuterView; }));
    EXPECT_EQ(group->system_location, group->destination);
}

TEST_F(GroupCourse, AChaserFollowsIntoAnInnerViewAndThenTakesUpItsOldCourse)
{
    group->destination = kPluto + 1;
    state->sun.location = planetOuterLocation(kSaturn);
    LoadInnerSystem(*state, state->planets[kSaturn]);
    GlobData.ip_location = {3000, 500};

    // The destination stays Pluto during the chase, which is what lets the group resume its old
    // course on Return.
    NotifyOthers(Race::Zuz, GroupOrder::Chase);
    EXPECT_TRUE(fliesUntil([&] {
        return group->system_location == kSaturn + 1 &&
               Length(group->location - GlobData.ip_location) < 300;
    }));
    NotifyOthers(Race::Zuz, GroupOrder::Return);
    EXPECT_TRUE(fliesUntil([&] { return group->system_location == kPluto + 1; }));

    SendAway(*group);
    EXPECT_TRUE(fliesUntil([&] { return !group->in_system; }));
}

} // namespace
} // namespace ovn
