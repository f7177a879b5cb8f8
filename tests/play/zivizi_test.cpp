#include "assets/conversations/zivizi/dialogue.h"
#include "game/adventure/flagship/capacity.h"
#include "game/battle/allies.h"
#include "game/state/glob_data.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using ZiviziScript = ScriptTest;
using enum zivizi::Phrase;

TEST_F(ZiviziScript, EveryPathHolds)
{
    Story.erudavHailerAboard.set();
    for (const int place : {0, kMetAtHome, kMetAtSite}) {
        Story.encounterFlags.set(place);
        EXPECT_EQ(explore(Conversation::Zivizi).canEndInBattle, place == kMetAtSite);
    }
}

TEST_F(ZiviziScript, SellingCrewMakesRecruitsDearer)
{
    for (const auto& [soldBefore, rise] : {std::array{0, 0}, {10, 7}, {160, 15}, {251, 0}}) {
        startAgain();
        Story.encounterFlags.set(kMetAtHome);
        Story.crewSold.set(soldBefore);
        GlobData.sis.crew = 100;
        const int cost = GlobData.crew_cost;
        hail(Conversation::Zivizi);
        answer({WantToBuy, ShowMe, BuyWarship, BuyInfuser, DoneBuying, Goodbye});
        EXPECT_EQ(GlobData.sis.crew, 0);
        EXPECT_TRUE(HasEscorts(Race::Zivizi));
        EXPECT_FALSE(Story.infuserAboard);
        EXPECT_EQ(GlobData.crew_cost, cost + rise);
    }
}

TEST_F(ZiviziScript, ACurioBuysTheInfuserOrItsUsualRate)
{
    Story.encounterFlags.set(kMetAtHome);
    Story.tapersAboard.set();
    Story.erudavHailerAboard.set();
    GlobData.sis.fuel = 0;
    hail(Conversation::Zivizi);
    answer({WantToSell, SellTapers, InfuserInstead, SellHailer});
    EXPECT_TRUE(Story.infuserAboard);
    EXPECT_FALSE(Story.tapersAboard || Story.erudavHailerAboard || HasEscorts(Race::Zivizi));
    EXPECT_EQ(static_cast<int>(GlobData.sis.fuel), GetFuelTankCapacity());
}

} // namespace
} // namespace ovn
