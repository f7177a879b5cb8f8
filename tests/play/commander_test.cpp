/*
 * Plays the first meeting with the commander, from the greeting through two errands and a raid to
 * the alliance. The slow test steers a whole game with a Pilot, so that flight, landing, battle
 * and talk have to fit together. The others hail the script directly and set the story's flags and
 * the ship's stores by hand in place of the errands, which lets them check single answers and, at
 * the end, how much of the script can be reached.
 */
#include "assets/conversations/commander/first_meeting.h"
#include "assets/conversations/commander/starbase.h"
#include "game/battle/allies.h"
#include "game/planets/orbit.h"
#include "game/state/glob_data.h"
#include "support/pilot/conversation_moves.h"
#include "support/pilot/lander_moves.h"
#include "support/pilot/script_explorer.h"
#include "support/pilot/system_moves.h"

namespace ovn {
namespace {

using enum commander::Phrase;
using FirstMeeting = ScriptTest;

constexpr Conversation kTarrow = Conversation::Commander;
// Index into the ship's element amounts, shared by the tests that hand the cargo over.
constexpr std::size_t kRadioactives = 6;

TEST(OpeningSlow, TwoErrandsAndARaidWinDoorstepOver)
{
    constexpr WorldPlace kDoorstep = {2, 0};
    constexpr WorldPlace kLuna = {2, 1};
    constexpr WorldPlace kIo = {4, 0};
    Pilot pilot;
    StartNewGame(pilot);
    const auto travelTo = [&](WorldPlace place) {
        // The Kalvex drone may stop the flagship on its way, and so may a world that it grazes.
        for (int tries = 0; tries < 10 && !FlyTo(pilot, place); ++tries) {
            pilot.wait(4s);
            PlanetIsLoaded() ? LeaveOrbit(pilot) : TakeLeave(pilot);
            ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
        }
    };
    // A failed assertion in here leaves just the lambda, so the test checks for the fetched goods
    // itself after each call.
    const auto fetch = [&](WorldPlace world, ScanType scan) {
        travelTo(world);
        pilot.wait(4s);
        ScanWorld(pilot);
        ASSERT_TRUE(Land(pilot, FindNode(scan, 0)->location));
        ASSERT_TRUE(Collect(pilot, scan, 0));
        TakeOff(pilot);
        pilot.tap(kCancel);
        LeaveOrbit(pilot);
    };

    travelTo(kDoorstep);
    GiveAnswers(pilot, {WhatBarge, WhereToLook});
    pilot.wait(1s);
    pilot.screenshot("talk-opening");
    GiveAnswers(pilot, {WeWillFetchThem});
    WaitForParting(pilot);
    ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));

    fetch(kIo, kMineralScan);
    ASSERT_GT(GlobData.sis.element_amounts[kRadioactives], 0);
    travelTo(kDoorstep);
    GiveAnswers(pilot, {HereTheyAre, IAmCaptain, WeMeanToFight, JoinUs, OffToLuna});
    WaitForParting(pilot);
    ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
    EXPECT_TRUE(Story.radioactivesDelivered);

    fetch(kLuna, kEnergyScan);
    ASSERT_TRUE(Story.tallyPostAboard);
    // The computer fights the ships' battles, as the test gives no battle commands. This and the
    // escorts must be in place before the answer that brings on the raid.
    GlobData.options.computer_pilot = true;
    pilot.run([] { AddEscorts(Race::Earthling, 6); });
    travelTo(kDoorstep);
    GiveAnswers(pilot, {PostWasEmpty});
    const auto isTalking = [](std::string_view stem) {
        return Dialogue::isRunning() && CommData.stem == stem;
    };
    // The commander's talk alone is not enough: an answer has to be highlighted before the next
    // one can be given.
    const auto raidIsOver = [&] { return isTalking("commander") && HighlightedAnswer(); };
    // Looks once a second, up to 600 times, and acts on what it finds: it leaves the raiders'
    // talk, and presses select when no talk is running. While the commander is still speaking it
    // just waits.
    for (int tries = 0; tries < 600 && !pilot.waitUntil(raidIsOver, 1s); ++tries) {
        if (isTalking("vidizir"))
            TakeLeave(pilot);
        else if (!Dialogue::isRunning())
            pilot.tap(kSelect); // Sends in a ship, or dismisses the report.
    }
    GiveAnswers(pilot, {WeLiftTheSheet, NameOpenHouse});
    EXPECT_TRUE(pilot.waitUntil([] { return GlobData.sis.resource_units >= 2500; }, 2min));
    pilot.wait(4s);
    pilot.screenshot("talk-allied");

    using Base = starbase::Phrase;
    // Noted after the alliance's payment has arrived, so the later rise comes from selling the
    // minerals.
    const auto funds = GlobData.sis.resource_units;
    GiveAnswers(pilot,
                {Base::HaveMinerals, Base::HaveQuestions, Base::AskMission, Base::AskWhatNext,
                 Base::AskReadiness, Base::EnoughMission, Base::NoMoreQuestions, Base::Goodbye});
    WaitForParting(pilot);
    EXPECT_EQ(GlobData.sis.element_mass, 0);
    EXPECT_GT(GlobData.sis.resource_units, funds);
}

TEST_F(FirstMeeting, TheErrandsLeadToTheAlliance)
{
    EXPECT_EQ(hail(kTarrow), Phrases({FirstGreeting}));
    answer({WeAreTheBarge, OnlyJoking, WhereToLook});
    EXPECT_EQ(offered(), Phrases({WeWillFetchThem}));
    answer(WeWillFetchThem);

    GlobData.sis.element_amounts[kRadioactives] = 3;
    EXPECT_EQ(hail(kTarrow), Phrases({BackAgain}));
    answer({ExplainFirst, HereTheyAre, WhatOfEarth});
    // Handing the cargo over does not take it out of the hold; the amount stays at 3.
    EXPECT_EQ(GlobData.sis.element_amounts[kRadioactives], 3);
    EXPECT_EQ(offered(), Phrases({WhoAreKalvex, IAmCaptain})) << "The topic in hand comes first.";
    answer({IAmCaptain, WeMeanToFight, JoinUs, OffToLuna});

    Story.tallyPostTaken.set();
    hail(kTarrow);
    EXPECT_EQ(CommData.colormap, 0);
    EXPECT_EQ(answer({GreatBattle, HundredsOfThem}), Phrases({NoMedals, RaiderComing}));
    EXPECT_TRUE(Story.starbaseRaid);

    // With the raid flag set by the last talk, hailing again stands for coming back after the
    // battle.
    hail(kTarrow);
    answer(WeFindFriends);
    EXPECT_EQ(answerText(NameHousehold), "Captain Wren's Household.");
    answer(NameHousehold);
    EXPECT_TRUE(Story.starbaseAllied && !Story.starbaseRaid);
    EXPECT_EQ(Story.allianceName.get(), kAllianceNamedForCaptain);
}

TEST_F(FirstMeeting, AStrandedCaptainIsHelpedEveryTime)
{
    SIS_STATE& sis = GlobData.sis;
    // The second round uses the wording for a captain who has been helped before, and the same
    // help must come again: one lander, 500 units of fuel, from 199 to 699, and four crew.
    for (const auto& [lander, fuel] :
         {std::pair{NeedLander, NeedFuel}, {NeedAnotherLander, NeedMoreFuel}}) {
        sis.landers = 0;
        sis.fuel = 199;
        sis.crew = 30;
        hail(kTarrow);
        // The question belongs to a first meeting, so it may be missing in the second round.
        if (offers(WhatBarge))
            answer(WhatBarge);
        answer({lander, fuel});
        EXPECT_EQ(sis.landers, 1);
        EXPECT_EQ(sis.fuel, 699U);
        EXPECT_EQ(sis.crew, 34);
        EXPECT_EQ(offered().size(), 2U);
    }
}

TEST_F(FirstMeeting, EveryPhraseCanBeReached)
{
    std::set<int> reached;
    // Each of the 128 numbers is a set of seven yes-or-no facts, one to a bit. For instance 37,
    // binary 0100101, means greeted, post taken, and no fuel or landers.
    for (int facts = 0; facts < 1 << 7; ++facts) {
        const auto holds = [facts](int fact) { return (facts >> fact & 1) != 0; };
        startAgain();
        Story.commanderGreeted.set(holds(0));
        Story.radioactivesDelivered.set(holds(1));
        Story.tallyPostTaken.set(holds(2));
        Story.starbaseRaid.set(holds(3));
        // True becomes 1, so the hold has either a single unit or none.
        GlobData.sis.element_amounts[kRadioactives] = holds(4);
        if (holds(5))
            GlobData.sis.fuel = GlobData.sis.landers = 0;
        for (const StoryFlag repeat :
             {Story.spareFuelGiven, Story.spareLanderGiven, Story.commanderFarewellSaid})
            repeat.set(holds(6));
        ScriptCoverage coverage = explore(kTarrow);
        EXPECT_FALSE(coverage.canEndInBattle);
        // Moves over the phrases that are new and leaves duplicates behind, which is why the
        // coverage is not constant.
        reached.merge(coverage.phrases);
    }
    // All but a spare one and four that only end other answers.
    EXPECT_EQ(reached.size(), 93U);
}

} // namespace
} // namespace ovn
