#include "assets/conversations/ozevari/dialogue.h"
#include "game/adventure/flagship/capacity.h"
#include "game/state/glob_data.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using OzevariScript = ScriptTest;
using enum ozevari::Phrase;

TEST_F(OzevariScript, EveryPathHolds)
{
    Story.ozevariMet.set();
    for (const auto mood :
         {OzevariMood::Normal, OzevariMood::Offended, OzevariMood::Angry, OzevariMood::Hostile}) {
        Story.ozevariMood.set(mood);
        EXPECT_TRUE(explore(Conversation::Ozevari).canEndInBattle);
    }
}

TEST_F(OzevariScript, KeepsExactAccounts)
{
    GlobData.sis.bio_mass = 3;
    GlobData.sis.fuel = static_cast<std::uint32_t>(GetFuelTankCapacity() - 950);
    Story.rainbowWorldsFound.set(4);
    hail(Conversation::Ozevari);
    answer({WhatAreYou, LetsTrade, WantToSell, SellData, SellRainbows});
    EXPECT_EQ(OzevariCredit.get(), 506);
    answer({WantToBuy, BuyFuel, TwentyFiveUnits, FillUp, BuyInformation, BuyNews,
            DoneWithInformation});
    EXPECT_EQ(static_cast<int>(GlobData.sis.fuel), GetFuelTankCapacity());
    answer({BuyTechnology, BuyIt, BuyIt, BuyIt}); // The third is too dear.
    EXPECT_EQ(OzevariCredit.get(), 121);
    EXPECT_EQ(GlobData.module_costs[MOD_WEAPON_2], 80);
    EXPECT_TRUE(Story.landerFastEngines);
    EXPECT_EQ(GlobData.module_costs[MOD_POINT_DEFENSE], 0);
}

TEST_F(OzevariScript, ARescueLeavesTanksAndNeededQuarters)
{
    GlobData.sis.fuel = 0;
    const int tanks = GetFuelTankCapacity();
    hail(Conversation::Ozevari);
    answer({WhatAreYou, LetsTrade, Quote});
    EXPECT_EQ(GlobData.sis.fuel, 0U);
    answer(AcceptRescue);
    EXPECT_GE(GlobData.sis.fuel, 200U);
    EXPECT_EQ(GetFuelTankCapacity(), tanks);
    EXPECT_GE(GetCrewPodCapacity(), GlobData.sis.crew);
}

} // namespace
} // namespace ovn
