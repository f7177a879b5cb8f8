/*
 * Checks the records kept for stars, worlds and ship groups, and the rolls that create new groups.
 * Group tests write sets through `PutGroupInfo` and read them back through `GetGroupInfo`, which
 * fills the global queues of groups and ships. Those queues carry over from call to call, so the
 * tests empty the ship queue between steps. Some tests also look into the state files' bytes or
 * damage them on purpose.
 */
#include "game/adventure/records/group_rolls.h"
#include "game/adventure/records/ship_groups.h"
#include "game/battle/allies.h"
#include "game/battle/angles.h"
#include "libs/bytes/byte_reader.h"
#include "support/unseen_adventure.h"

#include <gtest/gtest.h>

namespace ovn {
namespace {

class Records : public testing::Test {
protected:
    Records() { StartUnseenAdventure(); }

    /// Each group has as many ships as its number.
    static std::uint32_t Store(std::uint32_t set, int groups)
    {
        // The ship queue isn't emptied between rounds, so group 3 is stored with three ships whose
        // crews are 1, 2 and 3. The first call may turn `kNewGroupSet` into the reference of a
        // real set, which the later calls must use.
        for (int number = 1; number <= groups; ++number) {
            CloneShipFragment(Race::Daz, GlobData.npc_ship_q, number);
            set = PutGroupInfo(set, number);
        }
        ReinitQueue(GlobData.npc_ship_q);
        return set;
    }

    static std::vector<int> Flying()
    {
        std::vector<int> numbers;
        for (const IP_GROUP& group : GlobData.ip_group_q)
            numbers.push_back(group.group_number);
        return numbers;
    }
};

TEST_F(Records, StarSearchFindsWhatAFullScanWould)
{
    for (const POINT at : {POINT{1752, 1450}, {9999, 9999}, {0, 0}, {5000, 19998}}) {
        const STAR_DESC* found = nullptr;
        for (const STAR_DESC& star : HyperspaceStars()) {
            if (std::abs(star.x - at.x) <= 504 && std::abs(star.y - at.y) <= 400) {
                // The search goes on from the star found last, so `found` has to be carried over.
                // It must yield the same stars as the scan in the same order, with the limits
                // themselves included.
                ASSERT_EQ(found = FindStar(found, at, 504, 400), &star);
            }
        }
        EXPECT_EQ(FindStar(found, at, 504, 400), nullptr);
    }
    // Quasispace has its own star table, so a position from hyperspace finds nothing there.
    GS_QUASI_STATE.set(QuasiState::Quasispace);
    EXPECT_EQ(FindStar(nullptr, {6134, 5900}, 0, 0), &QuasispaceStars().back());
    EXPECT_EQ(FindStar(nullptr, {1752, 1450}, 0, 0), nullptr);
}

TEST_F(Records, AStateFileHasNoStaleBytesAndNoWildSize)
{
    STATE_FILE file;
    EXPECT_TRUE(file.write(2, AsBytes("a")));
    // In 32 bits this offset plus two bytes wraps round to 1 and would look small. Refused writes
    // leave the file as it was, while the accepted one filled the gap before it with zeros.
    EXPECT_FALSE(file.write(0xFFFFFFFF, AsBytes("ab")));
    EXPECT_FALSE(file.write(1 << 20, AsBytes("a")));
    EXPECT_EQ(file.data, (std::vector<std::uint8_t>{0, 0, 'a'}));
}

TEST_F(Records, EachWorldKeepsItsOwnNodes)
{
    const WorldAddress moon = {{1, 3}, 1, 1};
    EXPECT_EQ(GetPlanetInfo(moon), RetrievedNodes{});
    PutPlanetInfo(moon, {7, 8, 9});
    // A table of 502 four-byte entries comes first. The star's block of 72 bytes was added by the
    // first write, and this moon's first node lies 48 bytes into it.
    EXPECT_EQ(state_files.star_info.length(), 502 * 4 + 72u);
    EXPECT_EQ(ByteReader(state_files.star_info.from(502 * 4 + 48)).u32(), 7u);
    EXPECT_EQ(GetPlanetInfo(moon), (RetrievedNodes{7, 8, 9}));
    EXPECT_EQ(GetPlanetInfo({{1, 3}, 1}), RetrievedNodes{});
    // The address holds no star of its own: the same one at another star leads to other, still
    // empty, nodes.
    VisitStar(SpecialSystem::Colony);
    EXPECT_EQ(GetPlanetInfo(moon), RetrievedNodes{});
}

TEST_F(Records, ARandomSetLastsAWeekAtItsOwnStar)
{
    EXPECT_FALSE(GetGroupInfo(kRandomGroupSet, kAllGroups));
    Store(kRandomGroupSet, 2);
    // The seventh day is the last on which the set is valid.
    MoveGameClockDays(7);
    EXPECT_TRUE(GetGroupInfo(kRandomGroupSet, kAllGroups));
    MoveGameClockDays(1);
    EXPECT_FALSE(GetGroupInfo(kRandomGroupSet, kAllGroups));

    PutGroupInfo(kRandomGroupSet, kAllGroups);
    EXPECT_TRUE(GetGroupInfo(kRandomGroupSet, kAllGroups)) << "an empty system stays empty";
    VisitStar(SpecialSystem::Colony);
    EXPECT_FALSE(GetGroupInfo(kRandomGroupSet, kAllGroups));
}

TEST_F(Records, LossesAndDeparturesLastInBothKindsOfSet)
{
    for (const std::uint32_t kind : {kRandomGroupSet, kNewGroupSet}) {
        // The reference is also stored globally, because the flying groups are asked for below
        // with `kRandomGroupSet` whichever kind of set is in play.
        const std::uint32_t set = GlobData.battle_group_ref = Store(kind, 4);
        ASSERT_TRUE(GetGroupInfo(set, kAllGroups));
        GlobData.ip_group_q.head->in_system = false;
        GlobData.ip_group_q.tail->location = {-12, 34};

        ASSERT_TRUE(GetGroupInfo(set, 2));
        // Emptying the queue stands for the loss of all of group 2's ships. Group 1 was marked as
        // gone from the system, so 3 and 4 remain.
        ReinitQueue(GlobData.npc_ship_q);
        ASSERT_TRUE(GetGroupInfo(kRandomGroupSet, kFlyingGroups));
        EXPECT_EQ(Flying(), (std::vector{3, 4}));
        EXPECT_EQ(GlobData.ip_group_q.tail->location, (POINT{-12, 34}));

        ASSERT_TRUE(GetGroupInfo(set, 3));
        // Takes away the ship with a crew of 1. When group 3 is loaded again it must have two
        // ships, the first with a crew of 2.
        EraseLink(GlobData.npc_ship_q, *GlobData.npc_ship_q.head);
        GetGroupInfo(kRandomGroupSet, kFlyingGroups);
        GetGroupInfo(set, kAllGroups);
        EXPECT_EQ(Flying(), (std::vector{3, 4}));
        GetGroupInfo(set, 3);
        EXPECT_EQ(CountLinks(GlobData.npc_ship_q), 2);
        EXPECT_EQ(GlobData.npc_ship_q.head->crew_level, 2);
        ReinitQueue(GlobData.npc_ship_q);
    }
}

TEST_F(Records, DamagedGroupsAreSkipped)
{
    Store(kRandomGroupSet, 3);
    std::vector<std::uint8_t>& file = state_files.random_groups.data;
    // The count now exceeds the three stored groups, and the other two changes spoil one group
    // each, so the third must still load.
    file[0] = 255;   // The count of groups.
    file[268] = 24;  // The first one's race.
    file[19] = 0x7F; // The second one's offset.
    GetGroupInfo(kRandomGroupSet, kAllGroups);
    EXPECT_EQ(Flying(), std::vector{3});

    const auto before = file;
    // Group 2 has a broken offset, and 9 and 65 were not stored. Writing to them must not change a
    // byte.
    for (const int number : {2, 9, 65})
        PutGroupInfo(kRandomGroupSet, number);
    EXPECT_EQ(file, before);
}

TEST_F(Records, HomeSystemsArePatrolledUnlessTheFleetIsAtWar)
{
    VisitStar(SpecialSystem::VerozHome);
    BuildGroups();
    EXPECT_EQ(Flying(), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_EQ(GlobData.ip_group_q.head->race, Race::Veroz);

    EventHandler(RAZUR_VEROZ_CAMPAIGN_EVENT);
    MoveGameClockDays(21);
    for (int roll = 0; roll < 50; ++roll) {
        const std::optional<Patrol> patrol = RollPatrol(*CurStarDescPtr);
        // Another race's patrol or none at all is fine, as long as the absent fleet sends none.
        EXPECT_TRUE(!patrol || patrol->race != Race::Veroz);
    }
}

TEST_F(Records, GroupsStartAtAPlanetOrGuardIt)
{
    // With a single planet there is no second one to travel to, so a group either stays or guards.
    const std::array planets = {POINT{3000, -2000}};
    int guards = 0;
    for (int roll = 0; roll < 60; ++roll) {
        IP_GROUP group;
        PlaceGroup(group, planets);
        const bool isGuard = group.task == kTaskGuard;
        EXPECT_TRUE(isGuard || group.task == kTaskStay) << "there is nowhere to wander to";
        // Planets are numbered from 1 here, and 0 means that the group is at none.
        EXPECT_EQ(group.system_location, isGuard ? 0 : 1);
        // Counts guards at a distance of 1600 from the planet, with 2 allowed for rounding. About
        // a third of the 60 rolls should give one.
        guards += isGuard && std::abs(Length(group.location - planets[0]) - 1600) <= 2 ? 1 : 0;
    }
    EXPECT_NEAR(guards, 20, 10);
}

} // namespace
} // namespace ovn
