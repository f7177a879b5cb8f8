// The Veroz, the Razur and the urn that lies between them.

#include "assets/conversations/razur/dialogue.h"
#include "assets/conversations/veroz/dialogue.h"
#include "game/battle/allies.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using VuziziScripts = ScriptTest;
using Razur = razur::Phrase;
using Veroz = veroz::Phrase;

TEST_F(VuziziScripts, EveryPathHolds)
{
    for (const int place : {0, kMetAtHome, kMetAtSite}) {
        for (const auto stage : {VuziziStage::NotHeld, VuziziStage::Mended, VuziziStage::Perfect}) {
            Story.encounterFlags.set(place);
            Story.vuziziStage.set(stage);
            EXPECT_TRUE(explore(Conversation::Razur).canEndInBattle);
            EXPECT_FALSE(explore(Conversation::Veroz).canEndInBattle);
        }
    }
    FormAlliance(Race::Razur);
    FormAlliance(Race::Veroz);
    for (const int place : {0, kMetAtHome}) {
        for (const int campaign : {0, 1, 2, 5}) {
            Story.encounterFlags.set(place);
            Story.razurVerozCampaign.set(campaign);
            EXPECT_FALSE(explore(Conversation::Razur).canEndInBattle);
            EXPECT_FALSE(explore(Conversation::Veroz).canEndInBattle);
        }
    }
}

TEST_F(VuziziScripts, OnlyTheWholeUrnMakesAllies)
{
    hail(Conversation::Veroz);
    answer({Veroz::AnyNeighbours, Veroz::DidYouBreakIt, Veroz::LetMeMendIt, Veroz::YouVandals});
    EXPECT_EQ(Story.vuziziStage.get(), VuziziStage::Broken);
    EXPECT_TRUE(Story.verozHostile);

    hail(Conversation::Razur);
    EXPECT_EQ(answer(Razur::HaveTheUrn), Phrases({Razur::LetOneSee, Razur::PartsMissing}));
    EXPECT_FALSE(IsAllied(Race::Razur));

    Story.vuziziStage.set(VuziziStage::Perfect);
    hail(Conversation::Razur);
    answer(Razur::HaveTheUrn);
    EXPECT_TRUE(IsAllied(Race::Razur) && IsAllied(Race::Veroz));
    EXPECT_FALSE(Story.verozHostile);
    EXPECT_EQ(Story.razurVerozCampaign.get(), 1);
}

TEST_F(VuziziScripts, HostileRazurHoldTheirFireOnlyForTheWholeUrn)
{
    Story.razurHostile.set();
    for (const auto stage : {VuziziStage::NotHeld, VuziziStage::Mended, VuziziStage::Perfect}) {
        Story.vuziziStage.set(stage);
        EXPECT_EQ(explore(Conversation::Razur).canEndInPeace, stage == VuziziStage::Perfect);
    }
}

TEST_F(VuziziScripts, AlliesWhoStayAtHomeGiveAsManyShipsAsFit)
{
    FormAlliance(Race::Veroz);
    AddEscorts(Race::Earthling, FreeEscortBays() - 2);
    for (const Veroz reply : {Veroz::HereAreShips, Veroz::NoRoom}) {
        Story.encounterFlags.set(kMetAtHome);
        hail(Conversation::Veroz);
        EXPECT_EQ(answer(Veroz::LendShips), Phrases({Veroz::ShipsGladly, reply}));
        EXPECT_EQ(FreeEscortBays(), 0);
    }
}

} // namespace
} // namespace ovn
