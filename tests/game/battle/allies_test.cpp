/*
 * Checks how escorts are added, valued and removed, and how alliances treat fleets that are gone
 * or absent. The functions work on the queues in GlobData, where the fixture lists just three
 * fleets.
 */
#include "game/battle/allies.h"
#include "game/state/glob_data.h"

#include <gmock/gmock.h>

#include <set>

namespace ovn {
namespace {

class Allies : public testing::Test {
protected:
    Allies()
    {
        InitGlobData();
        for (const Race race : {Race::Videzi, Race::Dared, Race::Earthling})
            AppendLink(GlobData.race_q, {.species = SpeciesOf(race), .crew_level = 18});
    }

    ~Allies() override { InitGlobData(); }
};

TEST_F(Allies, EscortsFillTheLowestFreeBaysWithCaptainsOfTheirOwn)
{
    AddEscorts(Race::Earthling, 2);
    AddEscorts(Race::Videzi, 1);
    AddEscorts(Race::Earthling, 1);
    RemoveEscorts(Race::Videzi);
    EXPECT_FALSE(HasEscorts(Race::Videzi));
    // Of the 12 bays, 0, 1 and 3 are taken, and 2 was freed by the removal. The 20 asked for are
    // therefore cut to 9, in bay 2 and bays 4 to 11.
    EXPECT_EQ(AddEscorts(Race::Dared, 20), 9);
    EXPECT_EQ(FreeEscortBays(), 0);
    EXPECT_EQ(EscortValue(), 3 * 1100 + 9 * 3000);

    std::set<std::pair<Race, int>> captains;
    for (int bay = 0; const SHIP_FRAGMENT& escort : GlobData.escort_q) {
        EXPECT_EQ(escort.race, bay < 2 || bay == 3 ? Race::Earthling : Race::Dared);
        // The increment belongs to this check, so the race has to be compared before it.
        EXPECT_EQ(escort.slot, bay++);
        EXPECT_TRUE(captains.emplace(escort.race, escort.captain).second);
    }
    EXPECT_EQ(SetEscortCrewComplement(Race::Dared, 1, 7), 2);
    EXPECT_EQ(SetEscortCrewComplement(Race::Dared, 1, 7), 4);
}

TEST_F(Allies, ARaceThatIsGoneStaysGone)
{
    FindFleet(Race::Dared)->alliance = Alliance::Gone;
    FindFleet(Race::Videzi)->strength = 44;
    // Zuz has no entry in the fleet queue, so the calls must also cope with finding none.
    for (const Race race : {Race::Videzi, Race::Dared, Race::Zuz}) {
        FormAlliance(race);
        EXPECT_EQ(IsAllied(race), race == Race::Videzi);
        EXPECT_EQ(RevealFleet(race), race == Race::Videzi);
        EXPECT_EQ(KnownFleetStrength(race), race == Race::Videzi ? 1 : 0);
    }
    EXPECT_EQ(AddEscorts(Race::Zuz, 1), 0);
}

} // namespace
} // namespace ovn
