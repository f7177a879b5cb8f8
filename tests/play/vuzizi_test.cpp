// The Veroz, the Razur and the urn that lies between them.

#include "assets/conversations/razur/dialogue.h"
#include "assets/conversations/veroz/dialogue.h"
#include "game/adventure/menus/devices.h"
#include "game/battle/allies.h"
#include "support/pilot/script_explorer.h"

namespace ovn {
namespace {

using VuziziScripts = ScriptTest;
using Razur = razur::Phrase;
using Veroz = veroz::Phrase;

TEST_F(VuziziScripts, EveryPathHolds)
{
    // Nine combinations of place and urn, before any alliance: the Razur can always come to blows,
    // the Veroz never.
    for (const int place : {0, kMetAtHome, kMetAtSite}) {
        for (const auto stage : {VuziziStage::NotHeld, VuziziStage::Mended, VuziziStage::Perfect}) {
            Story.encounterFlags.set(place);
            Story.vuziziStage.set(stage);
            EXPECT_TRUE(explore(Conversation::Razur).canEndInBattle);
            EXPECT_FALSE(explore(Conversation::Veroz).canEndInBattle);
        }
    }
    // Allies are tried in eight more states, by place and stage of the campaign, and now neither
    // race may end in battle.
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
    // Calling them vandals at the end makes the Veroz hostile, and the urn changes hands broken.
    answer({Veroz::AnyNeighbours, Veroz::DidYouBreakIt, Veroz::LetMeMendIt, Veroz::YouVandals});
    EXPECT_EQ(Story.vuziziStage.get(), VuziziStage::Broken);
    EXPECT_TRUE(Story.verozHostile);

    hail(Conversation::Razur);
    // A broken urn is looked at and found wanting, without an alliance.
    EXPECT_EQ(answer(Razur::HaveTheUrn), Phrases({Razur::LetOneSee, Razur::PartsMissing}));
    EXPECT_FALSE(IsAllied(Race::Razur));

    // Once it is whole, the same answer allies both races, makes up for the insult and starts the
    // campaign at stage 1.
    Story.vuziziStage.set(VuziziStage::Perfect);
    hail(Conversation::Razur);
    answer(Razur::HaveTheUrn);
    EXPECT_TRUE(IsAllied(Race::Razur) && IsAllied(Race::Veroz));
    EXPECT_FALSE(Story.verozHostile);
    EXPECT_EQ(Story.razurVerozCampaign.get(), 1);
}

TEST_F(VuziziScripts, OffendedVerozForgetTheCaptainAndPartWithoutAFight)
{
    EXPECT_FALSE(offersAttack(Conversation::Veroz));
    hail(Conversation::Veroz);
    Story.encounterFlags.set(kMetAtHome);
    hail(Conversation::Veroz);
    answer({Veroz::AnyNeighbours, Veroz::DidYouBreakIt, Veroz::LetMeMendIt});
    EXPECT_EQ(answer(Veroz::YouVandals), Phrases({Veroz::Wounded}));
    // The insult alone brings no battle, though it makes attacking them a choice at the next
    // meeting in space.
    EXPECT_FALSE(Story.battleFollows);

    Story.encounterFlags.set(0);
    // The snub has a first and a later wording. Both end the talk at once, so there is nothing to
    // answer.
    for (const Veroz greeting : {Veroz::Snub, Veroz::SnubAgain}) {
        EXPECT_TRUE(offersAttack(Conversation::Veroz));
        EXPECT_EQ(hail(Conversation::Veroz), Phrases({greeting}));
        EXPECT_TRUE(hasEnded());
        EXPECT_FALSE(Story.battleFollows);
    }
}

TEST_F(VuziziScripts, TheVerozGiveOneHintForEachPartFitted)
{
    // One visit: the question that is open at this stage, the hint it brings, and the part fitted
    // afterwards to open the next question.
    struct Hint {
        Veroz question;
        Veroz answer;
        Device nextPart;
    };
    hail(Conversation::Veroz);
    // The friendly last answer matters here; the other one would make the Veroz hostile and stop
    // the hints.
    answer(
        {Veroz::AnyNeighbours, Veroz::DidYouBreakIt, Veroz::LetMeMendIt, Veroz::AccidentsHappen});
    // Each part fitted moves on to the next row. The last row asks about the finished urn, so its
    // device only fills the field and nothing is checked after it.
    for (const Hint hint : {Hint{Veroz::WhereAreParts, Veroz::SpindleHint, Device::Spindle},
                            Hint{Veroz::TwoPartsLeft, Veroz::InfuserHint, Device::Infuser},
                            Hint{Veroz::OnePartLeft, Veroz::HelixHint, Device::Helix},
                            Hint{Veroz::UrnIsWhole, Veroz::DoNotLetUsTouch, Device::Helix}}) {
        hail(Conversation::Veroz);
        EXPECT_EQ(answer(hint.question), Phrases({hint.answer}));
        // The question must be gone twice: within the same talk, and in a new one before the next
        // part is fitted.
        EXPECT_FALSE(offers(hint.question));
        hail(Conversation::Veroz);
        EXPECT_FALSE(offers(hint.question)) << "Not until another part is fitted.";
        pilot.run([&] { UseDevice(hint.nextPart); });
    }
}

TEST_F(VuziziScripts, TheBoilerGuardsOnlyTakeNoteOfTheUrn)
{
    Story.vuziziStage.set(VuziziStage::Perfect);
    Story.encounterFlags.set(kMetAtSite);
    hail(Conversation::Razur);
    // The answer that makes allies elsewhere is only noted at the site: no alliance, no urn
    // returned. It is not offered there a second time.
    EXPECT_EQ(answer(Razur::HaveTheUrn), Phrases({Razur::NotHere}));
    EXPECT_FALSE(IsAllied(Race::Razur) || Story.vuziziReturned);
    hail(Conversation::Razur);
    EXPECT_FALSE(offers(Razur::HaveTheUrn));
}

TEST_F(VuziziScripts, AlliesAtHomeGiveNewsOfTheFleetTwiceOnceItFights)
{
    FormAlliance(Race::Razur);
    Story.encounterFlags.set(kMetAtHome);
    Story.razurVerozCampaign.set(1);
    // While the fleet is on its way the news can be asked for on each visit, with the same reply.
    for (int visit = 0; visit < 2; ++visit) {
        hail(Conversation::Razur);
        EXPECT_EQ(answer(Razur::NewsOfFleet), Phrases({Razur::FleetOnItsWay}));
    }
    // Now each visit has its own reply, and after the second one the question is withdrawn.
    Story.razurVerozCampaign.set(2);
    for (const Razur news : {Razur::FleetEngaged, Razur::FleetWorn}) {
        hail(Conversation::Razur);
        EXPECT_EQ(answer(Razur::NewsOfFleet), Phrases({news}));
    }
    hail(Conversation::Razur);
    EXPECT_FALSE(offers(Razur::NewsOfFleet));
    EXPECT_FALSE(offers(Razur::LendShips)) << "Not while the war is on.";
}

TEST_F(VuziziScripts, HostileRazurHoldTheirFireOnlyForTheWholeUrn)
{
    Story.razurHostile.set();
    for (const auto stage : {VuziziStage::NotHeld, VuziziStage::Mended, VuziziStage::Perfect}) {
        Story.vuziziStage.set(stage);
        // Comparing with the stage checks both directions: peace is possible with the perfect urn,
        // and impossible without one or with a mended one.
        EXPECT_EQ(explore(Conversation::Razur).canEndInPeace, stage == VuziziStage::Perfect);
    }
}

TEST_F(VuziziScripts, AlliesWhoStayAtHomeGiveAsManyShipsAsFit)
{
    FormAlliance(Race::Veroz);
    // Leaves exactly two bays free. The first request fills them and the second finds no room, so
    // the count is 0 after both.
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
