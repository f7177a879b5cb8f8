// The Roruze and the Vudad: what burst Cadence, and what was done about it.

#include "assets/conversations/roruze/dialogue.h"
#include "assets/conversations/vudad/dialogue.h"
#include "game/battle/allies.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using CadenceScripts = ScriptTest;

TEST_F(CadenceScripts, TheEggshellLeadsToTheVaultTheLureAndAnAlliance)
{
    using enum roruze::Phrase;
    using Cook = vudad::Phrase;
    EncounterFlags.set(kMetAtHome);
    Story.cadenceStage.set(CadenceStage::BurstWorldSeen);
    hail(Conversation::Vudad);
    answer({Cook::AskAboutBurstWorld, Cook::LeaveHome});

    EXPECT_FALSE(explore(Conversation::Roruze).canEndInBattle);
    hail(Conversation::Roruze);
    answer(
        {IAm, AskToJoin, AskAboutHome, AskAboutCadence, AskAboutConcert, HintAtTruth, TellTruth});
    EXPECT_FALSE(offers(ShowEggshell));
    answer(Leave);

    Story.secondEggshellAboard.set();
    hail(Conversation::Roruze);
    answer({ShowEggshell, OfferRevenge, AskAboutShips});
    EXPECT_FALSE(offers(PromiseShips)) << "Nobody may leave without the ticket";
    answer({AskForWayIn, PromiseShips});
    EXPECT_TRUE(Story.vaultTicketAboard);
    explore(Conversation::Roruze);

    Story.vaultOpened.set();
    explore(Conversation::Roruze);
    hail(Conversation::Roruze);
    answer(LeaveForVudad);

    hail(Conversation::Vudad);
    answer({Cook::Lure, Cook::TellLife, Cook::TellPlace, Cook::TellCrust});
    EXPECT_TRUE(hasEnded());
    EXPECT_TRUE(Story.vudadLured);
    EXPECT_FALSE(Story.battleFollows);

    Story.vudadAmbushed.set();
    explore(Conversation::Roruze);
    EXPECT_EQ(hail(Conversation::Roruze), Phrases({Victory}));
    EXPECT_TRUE(IsAllied(Race::Roruze));
}

TEST_F(CadenceScripts, TheRecipeGivesTheVudadAwayAndStartsAgain)
{
    using enum vudad::Phrase;
    for (int step = 0; step <= 32; ++step) {
        EXPECT_EQ(Story.cadenceStage == CadenceStage::CauseKnown, step > 24);
        hail(Conversation::Vudad);
        EXPECT_EQ(answer(After(FirstSpaceTopic, step % 8)).front(), After(FirstStep, step % 32));
        if (!hasEnded())
            answer(LeaveSpace);
    }
}

TEST_F(CadenceScripts, ThePilotLightCanOnlyBeFoughtForOnceItsGuardHasGone)
{
    EncounterFlags.set(kMetAtSite);
    Story.vudadLureKnown.set();
    EXPECT_FALSE(explore(Conversation::Vudad).canEndInBattle);
    Story.vudadLured.set();
    EXPECT_TRUE(explore(Conversation::Vudad).canEndInBattle);
}

} // namespace
} // namespace ovn
