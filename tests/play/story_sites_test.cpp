// The story's star systems: what the lander finds in them, and who is at home.

#include "game/adventure/encounter.h"
#include "game/adventure/universe.h"
#include "game/battle/battle.h"
#include "game/planets/generator_table.h"
#include "game/planets/lander/landing.h"
#include "game/planets/orbit.h"
#include "game/planets/solar_system.h"
#include "game/state/activity.h"
#include "game/state/glob_data.h"
#include "game/state/story.h"
#include "support/pilot/conversation_moves.h"
#include "support/pilot/system_moves.h"

#include <gmock/gmock.h>

#include <set>

namespace ovn {
namespace {

using enum SpecialSystem;
using Flags = std::vector<StoryFlag>;

// Both values are changed, and the tests count on the effect: a jump to the race's home then ends
// in orbit instead of at a reception.
void WipeOut(Race race)
{
    FLEET_INFO& fleet = *FindFleet(race);
    fleet.alliance = Alliance::Gone;
    fleet.strength = 0;
}

struct StorySites : testing::Test {
    Pilot pilot;

    void SetUp() override { StartNewGame(pilot); }

    static void wipeOutEveryRace()
    {
        for (int race = 0; race < kRaceCount; ++race)
            WipeOut(static_cast<Race>(race));
    }

    /// The entry that the next report will show; empty for none.
    static std::string nextReport()
    {
        // Needs a solar system to be loaded, and tells of the world last put into its state, so
        // read it in orbit and before leaving.
        const WORLD_INFO& info = pSolarSysState->worldInfo;
        return std::string(info.reportTable ? info.reportTable->text(info.reportIndex) : "");
    }

    static std::string report(std::string_view key, int entry)
    {
        return std::string(LoadStringTableInstance(key)->text(entry));
    }

    static int countEnergyNodes()
    {
        // Asks the generator afresh for the current world, so the count follows what the story
        // says has been taken, not what an earlier landing left in its list.
        SOLARSYS_STATE& state = *pSolarSysState;
        return static_cast<int>(
            callGenerateForScanType(state, *state.currentWorld, kEnergyScan).size());
    }

    /// From the orbit's menu to the same again: lands, stays on the node until the report has been
    /// read, and takes off.
    void landOn(int node, ScanType scan = kEnergyScan)
    {
        // Each landing starts from the same state. Without the refill the long loop over the finds
        // would use up crew and fuel, and the loss of crew in the test of Radivo is counted from
        // this 50.
        pSolarSysState->worldInfo.analysis = {};
        GlobData.sis.crew = 50;
        GlobData.sis.fuel = 10 * kFuelScale;
        pilot.tap({kSelect, kDown, kSelect, kSelect});
        // The description exists before the lander is down, so the end of the descent has to be
        // awaited as well.
        ASSERT_TRUE(pilot.waitUntil([] { return planetSideDesc && !planetSideDesc->inTransit; }));
        // The other nodes go, so that nothing else on the surface can be picked up or get in the
        // way. Numbers are looked at together with the scan, since two scans can both have a node
        // 0.
        std::erase_if(planetSideDesc->nodes.list, [&](const SurfaceNode& each) {
            return each.scan != scan || each.number != node;
        });
        // Guards the calls of front() below, which need a node in the list.
        ASSERT_EQ(planetSideDesc->nodes.list.size(), 1U);
        // With no hit points left and the lander put right on top of it, the node is taken without
        // a shot or a drive.
        planetSideDesc->nodes.list.front().hitPoints = 0;
        planetSideDesc->location = planetSideDesc->nodes.list.front().location;
        pilot.wait(3s);
        pilot.screenshot("site-report");
        // Each cancel may turn a page or take off; the description becomes null once the lander
        // has left. The limit of 20 keeps a report that never ends from hanging the test.
        for (int page = 0; page < 20 && planetSideDesc; ++page) {
            pilot.tap(kCancel);
            pilot.wait(1s);
        }
        ASSERT_FALSE(planetSideDesc);
        pilot.wait(2s);
        // One more cancel, after the return to orbit, brings back the menu from which the next
        // landing or departure starts.
        pilot.tap(kCancel);
        pilot.wait(1s);
    }

    /// Until the choice between talk and battle, or the talk itself, is waiting for the player.
    void beReceivedAt(SpecialSystem system, WorldPlace place)
    {
        // Set before the jump. A test that wants to part without a battle clears it again, as the
        // one about the last guards does.
        Story.battleFollows.set();
        JumpTo(pilot, StarOf(system), place);
        // A failed assertion leaves only this helper, not the test, which is why callers wrap it
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_FALSE(PlanetIsLoaded());
        ASSERT_FALSE(GlobData.npc_ship_q.empty());
    }

    void revisit(SpecialSystem system, WorldPlace place)
    {
        // Going away and coming back has the world generated anew, which shows whether the story
        // remembers what was done there.
        LeaveOrbit(pilot);
        JumpTo(pilot, StarOf(system), place);
    }
};

// One row of the table of finds: where to land, what is reported there before and after, and what
// the landing changes in the story.
struct Find {
    SpecialSystem system;
    WorldPlace place;
    std::string_view report;
    // The flags that the landing must set. Since the whole state is compared, a flag missing here
    // fails the test as surely as one too many.
    Flags sets;
    // Energy nodes still found on a second visit; 0 where the device was the only one.
    int nodesLeft = 0;
    int entry = 0;
    // The report shown on a second visit. No value means that there must be none, which is
    // different from 0, the table's first entry.
    std::optional<int> entryAfter{};
    // For changes that are not flags, such as a stage. It does nothing by default, so the test can
    // call it for each row.
    std::function<void()> alsoChanges = [] {};
};

std::vector<Find> Finds()
{
    // The numbers that end a row are nodesLeft, entry and entryAfter. The wreck's 1, 0, 1 means
    // that one node stays, that entry 0 is reported at first and entry 1 on return.
    const auto& s = Story;
    return {
        {Vuz, kLuna, "text.moonbase", {s.tallyPostTaken, s.tallyPostAboard}},
        {ErudavRuins, {0, 0}, "text.erudavcaster", {s.erudavHailerTaken, s.erudavHailerAboard}},
        {ZedereHome, {0, 0}, "text.dovedcaster", {s.dovedHailerTaken, s.dovedHailerAboard}, 0, 1},
        {Ombry, {0}, "text.maidens", {s.tapersTaken, s.tapersAboard}},
        {HelixSite, {0}, "text.aquahelix", {s.helixTaken, s.helixAboard, s.helixUnguarded}},
        {BoilerSite, {5, 1}, "text.razurbomb", {s.boilerTaken, s.boilerAboard, s.ziviziHostile}},
        {PilotLightSite, {0}, "text.sundevice", {s.pilotLightTaken, s.pilotLightAboard}},
        {FirstEggshell, {0}, "text.eggcase", {s.firstEggshellAboard}},
        {SecondEggshell, {0}, "text.eggcase", {s.secondEggshellAboard}},
        {ThirdEggshell, {0}, "text.eggcase", {s.thirdEggshellAboard}},
        {WaddingSite, {1, 2}, "text.ovizedevice", {s.waddingTaken, s.waddingAboard}},
        {Wreck, {6}, "text.kalvexwreck", {s.hingeTaken, s.hingeAboard}, 1, 0, 1},
        {ZivavHome, {0}, "text.spindle", {s.spindleTaken, s.spindleAboard}, 16, 0, 1},
        {ZiviziHome, {0}, "text.sphere", {s.infuserTaken, s.infuserAboard}, 16, 0, 1},
        {VerozHome,
         {0},
         "text.vuzizi",
         {},
         16,
         0,
         1,
         [] { Story.vuziziStage.set(VuziziStage::Broken); }},
        {VarozeruviRuins, {1}, "text.varozeruviruins", {}, 16, 0, 1},
        {ErudavRuins, {0}, "text.erudavruins", {}, 16, 0, 0},
        {Vault, {0, 0}, "text.roruzevault", {s.vaultSeen}, 1, 0, 0},
    };
}

TEST_F(StorySites, EachGivesItsReportAndItsDeviceOnceSlow)
{
    // Some finds lie on home worlds, where their owners would otherwise receive the flagship
    // instead of letting it orbit.
    wipeOutEveryRace();
    for (const Find& find : Finds()) {
        SCOPED_TRACE(find.report);
        ASSERT_NO_FATAL_FAILURE(JumpTo(pilot, StarOf(find.system), find.place));
        const PLANET_DESC& world = *pSolarSysState->currentWorld;
        ASSERT_LT(find.place.planet, SystemPlanetCount());
        // A row without a moon counts as -1, which is below any number of moons, and so passes.
        ASSERT_LT(find.place.moon.value_or(-1), planetOf(*pSolarSysState, world).moonCount);
        EXPECT_EQ(nextReport(), report(find.report, find.entry));

        // The expected state is made in place: copy the state, apply the row's changes to the real
        // one, then swap the copy back and keep the changed one. Comparing everything after the
        // landing also catches changes that the row does not name.
        const auto before = GlobData.GameState;
        for (const StoryFlag flag : find.sets)
            flag.set();
        find.alsoChanges();
        const auto expected = std::exchange(GlobData.GameState, before);
        ASSERT_NO_FATAL_FAILURE(landOn(0));
        revisit(find.system, find.place);
        // This flag is not in the table, so it must be cleared before the states are compared.
        Story.landerDispatched.clear();

        EXPECT_EQ(GlobData.GameState, expected);
        EXPECT_EQ(countEnergyNodes(), find.nodesLeft);
        EXPECT_EQ(nextReport(), find.entryAfter ? report(find.report, *find.entryAfter) : "");
        LeaveOrbit(pilot);
    }
}

TEST_F(StorySites, TheTicketOpensTheVaultForGood)
{
    Story.vaultTicketAboard.set();
    JumpTo(pilot, StarOf(Vault), kFirstMoon);
    // With the ticket aboard the vault reports entry 1, where the table above expects entry 0
    // without it. Once opened it reports entry 2, although the ticket is gone.
    EXPECT_EQ(nextReport(), report("text.roruzevault", 1));
    landOn(0);
    EXPECT_TRUE(Story.vaultOpened);
    EXPECT_FALSE(Story.vaultTicketAboard);
    revisit(Vault, kFirstMoon);
    EXPECT_EQ(nextReport(), report("text.roruzevault", 2));
}

TEST_F(StorySites, TheHearthrugIsCaughtLikeAnyOtherBeast)
{
    JumpTo(pilot, StarOf(HearthrugSite), kFirstPlanet);
    // Another beast of the same world comes first, to show that it does not count as the
    // Hearthrug, which is node 0.
    landOn(1, kLifeScan);
    EXPECT_FALSE(Story.hearthrugAboard);
    revisit(HearthrugSite, kFirstPlanet);
    landOn(0, kLifeScan);
    EXPECT_TRUE(Story.hearthrugAboard);
}

TEST_F(StorySites, RadivoFlattensEightAndThenCalls)
{
    JumpTo(pilot, StarOf(Vuz), WorldPlace{kPluto});
    landOn(0);
    // The landing began with the 50 that landOn puts aboard, and eight are lost.
    EXPECT_EQ(GlobData.sis.crew, 42);
    EXPECT_NE(Story.radivoStage, RadivoStage::Asleep);
}

TEST_F(StorySites, TheKeyCuttersHaveOnlyACardInTheWindow)
{
    JumpTo(pilot, StarOf(DaredHome), WorldPlace{1, 0});
    // Read before the keys are tapped, because they end the visit and no world is loaded
    // afterwards.
    EXPECT_EQ(nextReport(), report("text.daredbase", 0));
    pilot.screenshot("site-key-cutters");
    pilot.tap(kSelect, 3);
    EXPECT_TRUE(pilot.waitUntil(IsFlyingInSystem));
    EXPECT_FALSE(PlanetIsLoaded());
}

TEST_F(StorySites, TheTenRainbowWorldsAreRecordedApart)
{
    wipeOutEveryRace(); // No patrol may interrupt.
    int found = 0;
    for (const STAR_DESC& star : HyperspaceStars()) {
        if (star.index != RainbowWorld)
            continue;
        JumpTo(pilot, star, kFirstPlanet);
        // Each world adds the next higher bit, so after three the value is 0b111 = 7, and after
        // ten it is 1023. This holds only if the stars are visited in the order of their bits.
        EXPECT_EQ(Story.rainbowWorldsFound, (1 << ++found) - 1);
        LeaveOrbit(pilot);
    }
    // Also makes sure that the loop has found its stars, since it would pass without a single one.
    EXPECT_EQ(found, 10);
}

TEST_F(StorySites, ARaceIsAtHomeUntilItIsGone)
{
    // The defaults suit most homes: 16 energy nodes on the first planet once the race has gone.
    // The Vudad leave none, and the Zedere live on a moon with one.
    const struct {
        SpecialSystem system;
        Race race;
        int nodesLeft = 16;
        WorldPlace place = kFirstPlanet;
    } homes[] = {{DazHome, Race::Daz},
                 {DovedHome, Race::Doved},
                 {RavuvuzidHome, Race::Ravuvuzid},
                 {RazurHome, Race::Razur},
                 {RorarHome, Race::Rorar},
                 {VavEzaZizHome, Race::VavEzaZiz},
                 {VerozHome, Race::Veroz},
                 {VidizirHome, Race::Vidizir},
                 {VudadHome, Race::Vudad, 0},
                 {ZedereHome, Race::Zedere, 1, kFirstMoon},
                 {ZivavHome, Race::Zivav},
                 {ZiviziHome, Race::Zivizi},
                 {ZuzHome, Race::Zuz}};
    Story.pollyTaken.set();
    // Foes wait at the choice of talk or battle, from which the next jump can leave.
    Story.dovedShipsGiven.set();
    Story.verozHostile.set();
    Story.razurHostile.set();
    Story.ziviziHostile.set();
    for (const auto& home : homes) {
        SCOPED_TRACE(static_cast<int>(home.race));
        ASSERT_NO_FATAL_FAILURE(beReceivedAt(home.system, home.place));
        // The helper has made sure that the queue is not empty, so its head can be read.
        EXPECT_EQ(GlobData.npc_ship_q.head->race, home.race);
        EXPECT_EQ(GlobData.npc_ship_q.head->crew_level, kEndlessFleet);
        EXPECT_EQ(EncounterFlags, kMetAtHome);
        TakeLeave(pilot);
        pilot.wait(2s);

        // The race is wiped out only after it has received the flagship, so the same jump is seen
        // to end both ways.
        WipeOut(home.race);
        JumpTo(pilot, StarOf(home.system), home.place);
        ASSERT_TRUE(PlanetIsLoaded());
        EXPECT_EQ(countEnergyNodes(), home.nodesLeft);
        LeaveOrbit(pilot);
    }
}

TEST_F(StorySites, TheVoiceSendsTheFlagshipToTheKalvex)
{
    WipeOut(Race::Doved);
    Story.playerCompelled.set();
    Story.battleFollows.set();
    GlobData.sis.fuel = 300;
    JumpTo(pilot, StarOf(DovedHome), kFirstPlanet);
    EXPECT_FALSE(playerInSolarSystem());
    // The log keeps its own units, so the position is converted before it is compared.
    EXPECT_EQ(LogToUniverse({GlobData.sis.log_x, GlobData.sis.log_y}), (POINT{5288, 4892}));
    EXPECT_EQ(GlobData.clock.date.month, 3);
    // The amount added varies from run to run, between 200 and 600 in steps of 100, on top of the
    // 300 set above.
    EXPECT_THAT(GlobData.sis.fuel, testing::AnyOf(500, 600, 700, 800, 900));
    ASSERT_FALSE(GlobData.encounter_q.empty());
    EXPECT_EQ(GlobData.encounter_q.head->race, Race::Kalvex);
}

TEST_F(StorySites, OnlyBeatingTheLastGuardsLeadsToTheFinalBattleAndTheEnding)
{
    // Turns down the battle and keeps the select key pressed. Whoever calls this must release the
    // key once the scene has changed, as both uses below do.
    const auto breakOff = [&] {
        Story.battleFollows.clear();
        pilot.tap(kDown);
        pilot.press(kSelect);
    };
    Story.guardsDismissed.set();
    ASSERT_NO_FATAL_FAILURE(beReceivedAt(VaZuder, kVaZuderPlace));
    EXPECT_EQ(CountLinks(GlobData.npc_ship_q), 6);
    EXPECT_TRUE(Story.fightingVaZuderGuards);
    breakOff();
    // With the guards still there, breaking off only leads back to flight in the system and ends
    // the fight's flag.
    ASSERT_TRUE(pilot.waitUntil(IsFlyingInSystem));
    pilot.release(kSelect);
    EXPECT_FALSE(Story.fightingVaZuderGuards);
    pilot.screenshot("system-va-zuder");

    ASSERT_NO_FATAL_FAILURE(beReceivedAt(VaZuder, kVaZuderPlace));
    // An empty queue stands for guards who have been beaten. The same keys as before now lead out
    // of the system and into the final battle.
    ReinitQueue(GlobData.npc_ship_q);
    breakOff();
    ASSERT_TRUE(pilot.waitUntil([] { return !playerInSolarSystem(); }));
    EXPECT_EQ(GameActivity.code(), ACT_FINAL_BATTLE);
    pilot.release(kSelect);

    instantVictory = true;
    // Taps until a conversation has begun, at most 100 times, so that a missing one fails the wait
    // below rather than looping for good.
    for (int taps = 0; taps < 100 && !Dialogue::isRunning(); ++taps)
        pilot.tap(kSelect); // The Polly's last word.
    ASSERT_TRUE(pilot.waitUntil([] { return GameActivity.is(ACT_VICTORY); }, 3min));

    std::set<std::string_view> speakers;
    // The set holds views and not copies, so the names must outlive the credits. One that is
    // already in it is not waited for again.
    const auto isNewSpeaker = [&] {
        return Dialogue::isRunning() && !speakers.contains(CommData.stem);
    };
    // Ends when three minutes pass without a new speaker, so the test always spends that time
    // after the last one. It also shows that the credits stay until the cancel below.
    while (pilot.waitUntil(isNewSpeaker, 3min)) {
        speakers.insert(CommData.stem);
        pilot.wait(3s);
        pilot.screenshot("outtake-" + std::string(CommData.stem));
    }
    EXPECT_EQ(speakers.size(), 15u);
    EXPECT_TRUE(GameActivity.is(ACT_VICTORY)) << "These credits do not leave by themselves.";
    pilot.tap(kCancel);
    EXPECT_TRUE(pilot.waitUntil([] { return !GameActivity.is(ACT_VICTORY); }, 5s));
}

} // namespace
} // namespace ovn
