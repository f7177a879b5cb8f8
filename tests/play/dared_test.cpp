// The Dared, from under their sheet to the refit of the flagship.

#include "assets/conversations/dared/dialogue.h"
#include "game/adventure/universe.h"
#include "game/battle/allies.h"
#include "game/planets/system_layout.h"
#include "game/state/glob_data.h"
#include "support/pilot/conversation_moves.h"
#include "support/pilot/script_explorer.h"
#include "support/pilot/system_moves.h"

namespace ovn {
namespace {

using DaredScript = ScriptTest;
using enum dared::Phrase;

// Explores the script from many story states and gathers the phrases in a set, so one heard in
// several states counts once. A phrase that no state leads to leaves the total short.
TEST_F(DaredScript, EveryPhraseCanBeReached)
{
    std::set<int> phrases;
    const auto exploreAll = [&] {
        ScriptCoverage coverage = explore(Conversation::Dared);
        EXPECT_FALSE(coverage.canEndInBattle);
        phrases.merge(coverage.phrases);
    };
    // The first three visits are made with nothing aboard, and the last with everything the script
    // asks about.
    for (int visit = 0; visit < 4; ++visit) {
        const bool equipped = visit == 3;
        startAgain();
        Story.pollyAboard.set(equipped);
        Story.boilerAboard.set(equipped);
        Story.pilotLightAboard.set(equipped);
        Story.vaZuderKnown.set(equipped);
        Story.daredVisits.set(visit);
        exploreAll();
        // Within a visit the flags pile up: the script is explored as it stands, then with the
        // Dared emerging, then free, then with the refit complete. Only startAgain() at the top of
        // the loop takes them back.
        Story.daredEmerging.set();
        exploreAll();
        Story.daredFree.set();
        exploreAll();
        Story.bombStage.set(RefitStage::Complete);
        // After the refit only two values are tried, so the visits 0, 1, 2 and 3 give 0, 1, 0 and
        // 1.
        Story.daredVisits.set(visit % 2);
        Story.daredTopic.set(visit % 2);
        exploreAll();
    }
    // These two are added by hand before the count. The total has to be changed whenever the
    // script gains or loses a phrase.
    for (const PhraseId piece : Phrases({OfThe, IAmEnd}))
        phrases.insert(piece.number);
    EXPECT_EQ(phrases.size(), 78U);
}

// Three calls in one story, each relying on what the last one left. The boiler set for the second
// call is still aboard in the third, where Polly completes the parts.
TEST_F(DaredScript, AdvisesThenThawsThenStripsAndRefitsTheShip)
{
    hail(Conversation::Dared);
    answer({NeedAdvice, HowToWin, EnoughAdvice});
    EXPECT_FALSE(offers(NeedAdvice));
    answer(ColdGoodbye);

    Story.daredEmerging.set();
    Story.boilerAboard.set();
    EXPECT_EQ(hail(Conversation::Dared), Phrases({Warm, WeOweYou}));
    EXPECT_EQ(answer(FreeEarth),
              Phrases({ThePlan, TheLockIs, VoiceNeeded, BombAboard, PartsMissing}));
    answer(BackWithParts);

    Story.pollyAboard.set();
    Story.starbaseAllied.set();
    hail(Conversation::Dared);
    answer(CutTheKey);
    const SIS_STATE& sis = GlobData.sis;
    EXPECT_TRUE(Story.bombStage == RefitStage::Begun && !Story.boilerAboard);
    EXPECT_TRUE(IsAllied(Race::Dared));
    // With the starbase as an ally the ship is stripped: no crew, and nothing in slot 15. The next
    // test has no such ally and keeps both.
    EXPECT_EQ(sis.crew, 0);
    EXPECT_EQ(sis.module_slots[9], MOD_BOMB_PART_3);
    EXPECT_EQ(sis.module_slots[15], NO_MODULE);
    EXPECT_EQ(LogToUniverse({sis.log_x, sis.log_y}), kHomeStar);
}

TEST_F(DaredScript, WithoutAStarbaseTheSixForemostModulesAreKept)
{
    auto& slots = GlobData.sis.module_slots;
    slots.fill(NO_MODULE);
    // Each module's value is the number of its slot, so that a moved module shows where it came
    // from. Slots 3 to 10 hold eight modules, two more than are kept.
    for (std::size_t slot = 3; slot <= 10; ++slot)
        slots[slot] = static_cast<Module>(slot);
    Story.daredFree.set();
    Story.pollyAboard.set();
    Story.boilerAboard.set();
    hail(Conversation::Dared);
    answer(CutTheKey);
    // The six kept modules end up together in the highest slots: slot 10 holds the module from
    // slot 5, and slot 15 the one from slot 10. Those from slots 3 and 4 are gone.
    for (std::size_t slot = 10; slot < slots.size(); ++slot)
        EXPECT_EQ(slots[slot], static_cast<Module>(slot - 5));
    EXPECT_NE(GlobData.sis.crew, 0);
}

// Plays the refit in a whole game, since the script tests can't show where the ship flies
// afterwards.
TEST(DaredRefit, SendsTheFlagshipOnAtEarth)
{
    Pilot pilot;
    StartNewGame(pilot);
    Story.daredFree.set();
    Story.pollyAboard.set();
    Story.boilerAboard.set();
    JumpTo(pilot, StarOf(SpecialSystem::DaredHome), WorldPlace{1});
    GiveAnswers(pilot, {CutTheKey});
    WaitForParting(pilot);
    ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
    EXPECT_EQ(CurStarDescPtr->position(), kHomeStar);
    // Views of planets are numbered one above the planet, so this is the space around Earth and
    // not the whole system.
    EXPECT_EQ(ShownView(*pSolarSysState), kEarth + 1);
    pilot.wait(1s);
    pilot.screenshot("dared-refit-home");
    pilot.hold(kUp, 3s);
    EXPECT_TRUE(IsFlyingInSystem()) << "It leaves Earth without going into orbit.";
}

} // namespace
} // namespace ovn
